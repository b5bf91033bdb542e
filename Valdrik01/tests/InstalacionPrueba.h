#pragma once
// A fresh company for the installation-settings tests: a copy of the template database
// opened as the central data module's company connection, with its settings table, the
// session globals of a login, and a program INI (and installation key) in a folder of
// the test's own.

#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"
#include "PruebaBD.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class EmpresaInstalacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("Valdrik.INI"));
        qputenv("VALDRIK_INI", ini.toLocal8Bit());

        globales = {EmpresaActual, UsuarioActual, CiaNom, RFCFiscal, EmpDBServidor, EmpDBBaseDatos};
        administradorAntes = Administrador;
        EmpresaActual = QStringLiteral("EMP01");
        UsuarioActual = QStringLiteral("ANA");
        CiaNom = QStringLiteral("Compañía de Prueba");
        RFCFiscal = QStringLiteral("AAA010101AAA");
        EmpDBServidor = QStringLiteral("servidor.local/3050");
        EmpDBBaseDatos = QStringLiteral("/datos/emp01.fdb");
        Administrador = 0;

        archivo = prueba::copiaPlantilla();
        dm = std::make_unique<TDMValdrik>();
        dm->IBBasesD1->setDatabaseName(archivo);
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->open();
        DMValdrik = dm.get();
        TIniFirebird(EmpresaActual, &db(), QString()).verificarTabla();
    }

    void TearDown() override
    {
        DMValdrik = nullptr;
        if (dm) dm->IBBasesD1->close();
        dm.reset();
        EmpresaActual = globales[0];
        UsuarioActual = globales[1];
        CiaNom = globales[2];
        RFCFiscal = globales[3];
        EmpDBServidor = globales[4];
        EmpDBBaseDatos = globales[5];
        Administrador = administradorAntes;
        qunsetenv("VALDRIK_INI");
    }

    FbDatabase& db() { return *dm->IBBasesD1; }

    // A row of the store as another program would leave it, for the session's company
    // and the system name Graba writes under.
    void guarda(const QString& clave, const QString& valor, const QString& seccion = asCapitulo)
    {
        TIniFirebird(EmpresaActual, &db(), QString()).WriteString(seccion, clave, valor);
    }

    std::optional<QString> almacenado(const QString& clave, const QString& seccion = asCapitulo)
    {
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL("select VALOR from QZINI_QZINI where SISTEMA = :s and EMPRESA = :e "
                 "and SECCION = :c and IDENT = :i");
        q.paramByName("s").setString(TIniFirebird::sistemaPorOmision());
        q.paramByName("e").setString(EmpresaActual);
        q.paramByName("c").setString(seccion);
        q.paramByName("i").setString(clave);
        q.open();
        if (q.eof()) return std::nullopt;
        return q.fieldByName("VALOR").asString();
    }

    int filasAlmacenadas()
    {
        FbQuery q(db());
        q.setSQL("select count(*) as N from QZINI_QZINI");
        q.open();
        const int n = q.fieldByName("N").asInteger();
        db().defaultTransaction().commit();
        return n;
    }

    // What a login of the session's company reads.
    std::unique_ptr<Instalacion> leeNueva()
    {
        return std::make_unique<Instalacion>(EmpresaActual, &db(), QString());
    }

    QTemporaryDir dir;
    QString ini;
    QString archivo;
    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes mensajesCapturados;

private:
    std::vector<QString> globales;
    int administradorAntes = 0;
};
