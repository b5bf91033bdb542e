#pragma once
// A fresh company for the stock object and the stored procedures: a copy of the template
// database as the central data module's company connection, the installation settings
// read with their defaults, the activity log on, the tables the test names created by
// the company generator, and the procedures installed. Small builders write the rows a
// test needs and read back the figures it checks.

#include "dataobjects/Vlddmexist.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "schema/VldTablas01.h"
#include "schemaupgrade/InstalaProcedimientos.h"
#include "settings/Vldinsta.h"
#include "PruebaBD.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace dmprueba {

// The tables of stock and documents that every stock test needs.
inline QStringList tablasExistencias()
{
    return {"EXIST_", "DOLAR_", "ARTIC_", "UNIDA_", "DOCOR_", "MOVTO_", "DOCTO_"};
}

// One line of MOVTO_ with the figures the stock operations read.
struct Linea {
    int tipo = 100;
    QString serie = QStringLiteral(" ");
    int noDocto = 1;
    int linea = 1;
    QString codArt = QStringLiteral("ART1");
    int almacen = 1;
    int lote = 0;
    double cant1 = 0, cant2 = 0, mnMonto = 0, mnIDescto = 0, costoP = 0, flete = 0;
};

}  // namespace dmprueba

class EmpresaExist : public ::testing::Test {
protected:
    // The tables this fixture creates; a suite overrides it to add its own.
    virtual QStringList tablas() const { return dmprueba::tablasExistencias(); }
    // A suite of several workstations through the private server says so: the company
    // then lives in the server's folder and every attachment goes through the server.
    virtual bool porServidor() const { return false; }

    // One more attachment to the company, as another workstation would have.
    std::unique_ptr<FbDatabase> otraEstacion() const
    {
        return porServidor() ? prueba::conectaServidor(archivo) : prueba::abreLocal(archivo);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("VALDRIK_INI", dir.filePath(QStringLiteral("Valdrik.INI")).toLocal8Bit());
        empresaAntes = EmpresaActual;
        usuarioAntes = UsuarioActual;
        EmpresaActual = QStringLiteral("EMP01");
        UsuarioActual = QStringLiteral("ANA");

        dm = std::make_unique<TDMValdrik>();
        if (porServidor()) {
            // servidor() throws when the run's server did not start: the test fails, never
            // skips, so multi-workstation coverage cannot vanish silently.
            archivo = prueba::copiaPlantillaEnServidor();
            nombreBase = prueba::servidor() + QLatin1Char(':') + archivo;
            dm->IBBasesD1->setPassword(prueba::claveServidor());
        } else {
            archivo = prueba::copiaPlantilla();
            nombreBase = archivo;
        }
        dm->IBBasesD1->setDatabaseName(nombreBase);
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->open();
        DMValdrik = dm.get();
        TIniFirebird(EmpresaActual, &db(), QString()).verificarTabla();
        instal.asigarConexion(EmpresaActual, &db(), TIniFirebird::sistemaPorOmision());
        dm->logActividad->configura(&db(), 0, UsuarioActual, EmpresaActual,
                                    QStringLiteral("Valdrik"));
        {
            VldTablas01 g(db());
            for (const QString& codigo : tablas())
                if (!db().existeTabla(t(codigo))) g.agregaTablaGenerar(t(codigo));
            ASSERT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
        }
        // The template carries the procedures of this build (the verification installs
        // them); a database without them gets them here.
        for (const QString& p : procedimientos::inventarios())
            if (!db().existeProcedimiento(p)) {
                cDMExist(db()).cargaProcedures();
                break;
            }
        // What the template's own verification logged is not the test's.
        if (db().existeTabla(cLog::dameNomTabla()))
            ejecuta(QStringLiteral("delete from %1").arg(cLog::dameNomTabla()));
    }

    void TearDown() override
    {
        DMValdrik = nullptr;
        if (dm) dm->IBBasesD1->close();
        dm.reset();
        // Each case copies the whole template: the copy goes with the case.
        if (!archivo.isEmpty()) QFile::remove(archivo);
        EmpresaActual = empresaAntes;
        UsuarioActual = usuarioAntes;
        qunsetenv("VALDRIK_INI");
    }

    FbDatabase& db() { return *dm->IBBasesD1; }
    static QString t(const QString& codigo) { return instal.nombreTabla(codigo); }

    // Runs one statement with parameters given in order (:p1, :p2 ...) and commits.
    void ejecuta(const QString& sql, std::initializer_list<QVariant> valores = {})
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        int i = 1;
        for (const QVariant& v : valores) q.paramByName(QStringLiteral("p%1").arg(i++)).set(v);
        q.execute();
        tr.commit();
    }

    // The first row of a select, column name (upper case) -> value; empty without rows.
    // Selectable procedures may write, so the transaction writes and is committed.
    QMap<QString, QVariant> fila(const QString& sql, std::initializer_list<QVariant> valores = {})
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        int i = 1;
        for (const QVariant& v : valores) q.paramByName(QStringLiteral("p%1").arg(i++)).set(v);
        q.open();
        QMap<QString, QVariant> r;
        if (!q.eof())
            for (int c = 0; c < q.fieldCount(); ++c) r[q.fieldName(c)] = q.field(c).variant();
        tr.commit();
        return r;
    }

    // Every row of a select, in its order.
    QList<QMap<QString, QVariant>> filas(const QString& sql,
                                         std::initializer_list<QVariant> valores = {})
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        int i = 1;
        for (const QVariant& v : valores) q.paramByName(QStringLiteral("p%1").arg(i++)).set(v);
        q.open();
        QList<QMap<QString, QVariant>> r;
        for (; !q.eof(); q.next()) {
            QMap<QString, QVariant> f;
            for (int c = 0; c < q.fieldCount(); ++c) f[q.fieldName(c)] = q.field(c).variant();
            r << f;
        }
        tr.commit();
        return r;
    }

    // --- builders
    void articulo(const QString& codigo, double ctoPro = 0, double ctoUlt = 0, double ctoRep = 0,
                  int uAdq = 0, int uVta = 0)
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UAdq, UVta, CtoPro, CtoUlt, "
                               "CtoRep) values (:p1, :p2, :p3, :p4, :p5, :p6, :p7)")
                    .arg(t("ARTIC_")),
                {codigo, QStringLiteral("Artículo ") + codigo, uAdq, uVta, ctoPro, ctoUlt, ctoRep});
    }
    void unidad(int codigo, double uniEmbar)
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UniEmbar) values (:p1, :p2, :p3)")
                    .arg(t("UNIDA_")),
                {codigo, QStringLiteral("U%1").arg(codigo), uniEmbar});
    }
    void tipoCambio(int fecha, double tCambioV)
    {
        ejecuta(
            QStringLiteral("insert into %1 (Fecha, TCambioV) values (:p1, :p2)").arg(t("DOLAR_")),
            {fecha, tCambioV});
    }
    void documento(int tipo, const QString& serie, int noDocto, int fecha, int cliPro = 0)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) "
                               "values (:p1, :p2, :p3, :p4, :p5)")
                    .arg(t("DOCTO_")),
                {tipo, serie, noDocto, fecha, cliPro});
    }
    void linea(const dmprueba::Linea& l)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Lote, "
                               "Cant1, Cant2, MNMonto, MNIDescto, CostoP, Flete) values (:p1, :p2, "
                               ":p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13)")
                    .arg(t("MOVTO_")),
                {l.tipo, l.serie, l.noDocto, l.linea, l.codArt, l.almacen, l.lote, l.cant1, l.cant2,
                 l.mnMonto, l.mnIDescto, l.costoP, l.flete});
    }
    // The document `tipo serie noDocto` names the other one as its origin.
    void origen(int tipo, const QString& serie, int noDocto, int oriTipo, const QString& oriSerie,
                int oriNoDocto)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, "
                               "OriNoDocto) values (:p1, :p2, :p3, :p4, :p5, :p6)")
                    .arg(t("DOCOR_")),
                {tipo, serie, noDocto, oriTipo, oriSerie, oriNoDocto});
    }

    // The stock row of an article, warehouse and lot (empty when there is none).
    QMap<QString, QVariant> existencia(const QString& codigo, int almacen = 1, int lote = 0)
    {
        return fila(QStringLiteral("select * from %1 where Codigo = :p1 and Almacen = :p2 "
                                   "and Lote = :p3")
                        .arg(t("EXIST_")),
                    {codigo, almacen, lote});
    }
    // The error entries of the activity log, message and data.
    QList<QMap<QString, QVariant>> errores()
    {
        if (!db().existeTabla(cLog::dameNomTabla())) return {};
        return filas(
            QStringLiteral("select ERROR, PANTALLA, CODLINEA, DATOS, TIPO, SERIE, NODOCTO "
                           "from LOGG3_LOGGING where TIPOERROR = 'ERROR' order by FECHA"));
    }

    QTemporaryDir dir;
    QString archivo;
    QString nombreBase;  // the attachment name: the file, or "server:file"
    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes mensajesCapturados;

private:
    QString empresaAntes, usuarioAntes;
};

// Money and quantities as the database returns them (dialect 1 keeps them as doubles).
#define EXPECT_CERCA(valor, esperado) EXPECT_NEAR((valor).toDouble(), (esperado), 0.005)
