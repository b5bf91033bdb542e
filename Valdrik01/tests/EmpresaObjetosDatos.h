#pragma once
// A fresh company for the data-object tests: a copy of the template database
// opened as the central data module's company connection, the company's
// settings read (defaults for everything the test does not store), the activity
// log on, a program INI of the test's own, and the tables that a test names
// generated from their declarations. Helpers read rows back in a transaction of
// their own, so they see only what the objects committed.

#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "schema/VldTablas01.h"
#include "schemaupgrade/InstalaProcedimientos.h"
#include "settings/Vldinsta.h"

#include <QVariantMap>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Money and rates compared to the last cent fraction that matters.
#define EXPECT_MONTO(valor, esperado) EXPECT_NEAR((valor), (esperado), 1e-6)

class EmpresaObjetosDatos : public ::testing::Test {
protected:
    static inline const QString kEmpresa = QStringLiteral("EMPDATOS");

    void SetUp() override
    {
        ini = prueba::archivoNuevo(QStringLiteral("programa"))
                  .replace(QStringLiteral(".fdb"), QStringLiteral(".INI"));
        qputenv("VALDRIK_INI", ini.toLocal8Bit());
        globales = {EmpresaActual, UsuarioActual, SistemaActual};
        EmpresaActual = kEmpresa;
        UsuarioActual = QStringLiteral("ANA");
        SistemaActual = QStringLiteral("Valdrik");

        dm = std::make_unique<TDMValdrik>();
        DMValdrik = dm.get();
        dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->open();
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).verificarTabla();
        leeInstalacion();
        dm->logActividad->configura(dm->IBBasesD1, 0, UsuarioActual, kEmpresa, SistemaActual);
        consulta = std::make_unique<FbQuery>(*dm->IBBasesD1);
    }

    void TearDown() override
    {
        consulta.reset();
        if (dm) dm->logActividad->configura(nullptr, 0, QString(), QString(), QString());
        DMValdrik = nullptr;
        instal.baseDatos = nullptr;  // the connection goes with this test
        if (dm) dm->IBBasesD1->close();
        dm.reset();
        EmpresaActual = globales[0];
        UsuarioActual = globales[1];
        SistemaActual = globales[2];
        qunsetenv("VALDRIK_INI");
    }

    FbDatabase& db() { return *dm->IBBasesD1; }

    // The settings as opening the company reads them.
    void leeInstalacion()
    {
        instal.asigarConexion(kEmpresa, dm->IBBasesD1, TIniFirebird::sistemaPorOmision());
    }
    void guardaAjuste(const QString& clave, const QString& valor)
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(asCapitulo, clave, valor);
    }
    // A module option of the company in the program INI ("Contabilidad", ...).
    void enciendeModulo(const QString& modulo)
    {
        IniFile f(ini);
        f.WriteString(kEmpresa, modulo, QStringLiteral("Si"));
    }

    // The company tables of those codes, under their physical names.
    void generaTablas(std::initializer_list<const char*> codigos)
    {
        VldTablas01 g(db());
        for (const char* c : codigos) g.agregaTablaGenerar(tabla(c));
        ASSERT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    }
    static QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }

    // Installs procedures from their named texts, each one needing its tables
    // first.
    void instalaProcedimientos(const QStringList& nombres)
    {
        const auto r = procedimientos::instala(
            db(), nombres, [this](const QString& n) { return dm->textoNombrado(n); }, nullptr);
        // A procedure already installed from the same text is left as it is.
        QStringList hechos = r.instalados + r.alDia;
        QStringList esperados = nombres;
        hechos.sort();
        esperados.sort();
        ASSERT_EQ(hechos, esperados) << r.fallidos.join(',').toStdString();
    }

    // One statement committed on its own.
    void ejecuta(const QString& sql)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        q.execute();
        tr.commit();
    }
    // Every row of a select, each column by its upper-case name (committed data
    // only).
    QList<QVariantMap> filas(const QString& sql)
    {
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        q.open();
        QList<QVariantMap> l;
        for (; !q.eof(); q.next()) {
            QVariantMap m;
            for (int i = 0; i < q.fieldCount(); ++i) m.insert(q.fieldName(i), q.field(i).variant());
            l << m;
        }
        tr.commit();
        return l;
    }
    QVariantMap fila(const QString& sql)
    {
        const auto l = filas(sql);
        return l.isEmpty() ? QVariantMap() : l.first();
    }
    int cuenta(const QString& sql) { return fila(sql).first().toInt(); }

    // The activity-log entries written so far, oldest first.
    QList<QVariantMap> bitacora(const QString& condicion = QStringLiteral("1=1"))
    {
        if (!db().existeTabla(QStringLiteral("LOGG3_LOGGING"))) return {};
        return filas(
            QStringLiteral("select * from LOGG3_LOGGING where %1 order by FECHA").arg(condicion));
    }

    std::unique_ptr<TDMValdrik> dm;
    std::unique_ptr<FbQuery> consulta;  // the caller's query the objects are built on
    mensajes::CapturaMensajes mensajes;
    QString ini;
    QStringList globales;
};
