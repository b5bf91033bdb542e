// Catalog data objects on a fresh company: articles and their photos,
// customers, the contacts directory, the commercial terms of documents and the
// feedlot's animals.
#include "EmpresaObjetosDatos.h"
#include "dataobjects/Vlddatosfijos.h"
#include "dataobjects/Vlddmanaco.h"
#include "dataobjects/Vlddmartfo.h"
#include "dataobjects/Vlddmartic.h"
#include "dataobjects/Vlddmcltes.h"
#include "dataobjects/Vlddmdirec.h"
#include "dataobjects/Vlddmengarete.h"
#include "dataobjects/Vlddmengregmovto.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

class Catalogos : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"ARTIC_", "ARTFO_", "UNIDA_", "FAMIL_", "IMPTO_", "CLIDE_", "DIVIS_",
                      "TIPAR_", "CLASI_", "CLAS2_", "CLAS3_", "CLAS4_", "CLAS5_", "CARAC_",
                      "CARA2_", "CARA3_", "CARA4_", "CARA5_", "CARA6_", "DSCTO_"});
    }
    // An article with its code, name and the columns given, the rest null.
    void articulo(const QString& codigo, const QString& nombre,
                  const QList<std::pair<QString, QVariant>>& valores = {})
    {
        cDMArtic a(*consulta);
        a.preparaInsert();
        for (const QString& c : cDMArtic::columnas()) a.ParamByName(c).setNull();
        a.ParamByName(QStringLiteral("CODIGO")).setString(codigo);
        a.ParamByName(QStringLiteral("NOMBRE")).setString(nombre);
        for (const auto& [c, v] : valores) a.ParamByName(c).set(v);
        a.ExecSQL();
    }
    QVariantMap articuloGuardado(const QString& codigo)
    {
        return fila(
            QStringLiteral("select * from %1 where Codigo = '%2'").arg(tabla("ARTIC_"), codigo));
    }
};

TEST_F(Catalogos, unArticuloSeLeeConLosNombresDeSusCodigos)
{
    EXPECT_EQ(cDMArtic::columnas().size(), 106);
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, UniEmbar) values "
                           "(1, 'Caja', 'CJ', 12)")
                .arg(tabla("UNIDA_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, UniEmbar) values "
                           "(2, 'Pieza', 'PZ', 1)")
                .arg(tabla("UNIDA_")));
    ejecuta(QStringLiteral("insert into %1 (CenCos, Depto, Nombre) values (5, 0, 'Abarrotes')")
                .arg(tabla("FAMIL_")));
    ejecuta(QStringLiteral("insert into %1 (CenCos, Depto, Nombre) values (5, 2, 'Enlatados')")
                .arg(tabla("FAMIL_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, ImptoN) values "
                           "(1, 'IVA', 'IVA', 16)")
                .arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, ImptoN) values "
                           "(3, 'ISR', 'ISR', 10)")
                .arg(tabla("CLIDE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (4, 'Tipo 4', 'T4')")
                .arg(tabla("CLAS3_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (4, 'Clasif 4', 'C4')")
                .arg(tabla("CLASI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (9, 'Rojo', 'R')")
                .arg(tabla("CARA6_")));
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, Nombre, Corto) values "
                           "(7, 0, 'Mayoreo', 'MAY')")
                .arg(tabla("DSCTO_")));
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, Nombre, Corto) values "
                           "(7, 1, 'Rango 1', 'R1')")
                .arg(tabla("DSCTO_")));
    articulo(QStringLiteral("A1"), QStringLiteral("Atún"),
             {{"UADQ", 1},
              {"UVTA", 2},
              {"LINEA", 5},
              {"SUBLINEA", 2},
              {"IMPTO1", 1},
              {"RETIMP2", 3},
              {"CLASIF3", 4},
              {"CARACTER6", 9},
              {"DESCTOPUB", 7},
              {"PRECIO", 25.5},
              {"DESCR", QStringLiteral("Lata de 140 g")}});
    articulo(QStringLiteral("A2"), QStringLiteral("Sin sublínea"), {{"LINEA", 5}, {"SUBLINEA", 0}});

    cDMArtic art(*consulta);
    ASSERT_TRUE(art.siExiste(QStringLiteral("A1")));
    auto c = [&](const char* n) { return art.FieldByName(QLatin1String(n)).asString(); };
    EXPECT_EQ(c("NOMBRE"), QStringLiteral("Atún"));
    EXPECT_EQ(c("UADQNOM"), QStringLiteral("Caja"));
    EXPECT_EQ(art.FieldByName(QStringLiteral("UADQEMB")).asInteger(), 12);
    EXPECT_EQ(c("UVTACOR"), QStringLiteral("PZ"));
    EXPECT_EQ(c("LINEANOM"), QStringLiteral("Abarrotes"));
    EXPECT_EQ(c("SLINEANOM"), QStringLiteral("Enlatados"));
    EXPECT_EQ(c("IMP1NOM"), QStringLiteral("IVA"));
    EXPECT_MONTO(art.FieldByName(QStringLiteral("IMP1TASA")).asDouble(), 16);
    EXPECT_TRUE(art.FieldByName(QStringLiteral("IMP2NOM")).isNull());
    EXPECT_EQ(c("RETIMP2NOMCOR"), QStringLiteral("ISR"));
    EXPECT_EQ(c("CLAS3NOM"), QStringLiteral("Tipo 4"));
    EXPECT_TRUE(art.FieldByName(QStringLiteral("CLAS1NOM")).isNull()) << "Clasif1 is null";
    EXPECT_EQ(c("CARA6COR"), QStringLiteral("R"));
    EXPECT_EQ(c("TBLDNOM"), QStringLiteral("Mayoreo"));
    EXPECT_EQ(c("DESCR"), QStringLiteral("Lata de 140 g"));

    ASSERT_TRUE(art.siExiste(QStringLiteral("A2")));
    EXPECT_TRUE(art.FieldByName(QStringLiteral("SLINEANOM")).isNull())
        << "sub-line 0 is the line's own row, never a sub-line";
    EXPECT_FALSE(art.siExiste(QStringLiteral("A3")));
    EXPECT_TRUE(art.GetActive());
    EXPECT_TRUE(art.IsEmpty());
}

TEST_F(Catalogos, lasBusquedasDeLaImportacionNormalizanElCodigo)
{
    articulo(QStringLiteral("ABC"), QStringLiteral("Uno"),
             {{"CODBARRA", QStringLiteral("7501")}, {"CODPROV", QStringLiteral("MOD-9")}});
    articulo(QStringLiteral(" "), QStringLiteral("Sin código"));
    cDMArtic art(*consulta);
    EXPECT_TRUE(art.existeCodArtic(QStringLiteral("  abc ")));
    EXPECT_EQ(art.getFieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("ABC"));
    EXPECT_EQ(art.getFieldByName(QStringLiteral("CODPROV")).asString(), QStringLiteral("MOD-9"));
    EXPECT_TRUE(art.existeCodArtic(QStringLiteral("   "))) << "a blank code is searched as \" \"";
    EXPECT_TRUE(art.existeCodBarra(QStringLiteral(" 7501 ")));
    EXPECT_EQ(art.getFieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("ABC"));
    EXPECT_FALSE(art.existeCodBarra(QStringLiteral("7502")));
    EXPECT_TRUE(art.existeCodModelo(QStringLiteral("mod-9")));
    EXPECT_FALSE(art.existeCodModelo(QStringLiteral("MOD-8")));
}

TEST_F(Catalogos, losCostosSoloSubenYElPrecioSeGuardaConSeisDecimales)
{
    articulo(QStringLiteral("C1"), QStringLiteral("Costos"),
             {{"CTOPRO", 8.0}, {"CTOULT", 9.0}, {"CTOREP", 7.0}, {"LINEA", 1}});
    cDMArtic art(*consulta);
    art.actualizaCostos(QStringLiteral(" c1"), 10, 5, 0);
    art.actualizaPrecioPub(QStringLiteral("c1 "), 12.3456789);
    art.actualizaLinea(QStringLiteral("C1"), 44);
    art.actualizaCostos(QStringLiteral("NOEXISTE"), 99, 99,
                        99);  // changes nothing

    const auto a = articuloGuardado(QStringLiteral("C1"));
    EXPECT_MONTO(a["CTOPRO"].toDouble(), 10);
    EXPECT_MONTO(a["CTOULT"].toDouble(), 9);
    EXPECT_MONTO(a["CTOREP"].toDouble(), 7);
    EXPECT_DOUBLE_EQ(a["PRECIO"].toDouble(), 12.345679);
    EXPECT_EQ(a["LINEA"].toInt(), 44);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARTIC_"))), 1);
}

// The screens read the list through the list query itself.
struct ArticConLista : cDMArtic {
    using cDMArtic::cDMArtic;
    QStringList codigos()
    {
        preparaListas();
        Open();
        QStringList l;
        for (FbQuery& q = consulta(Lista); !q.eof(); q.next())
            l << q.fieldByName(QStringLiteral("CODIGO")).asString();
        return l;
    }
};

TEST_F(Catalogos, laListaTomaElOrdenQueHabiaAlPrepararla)
{
    articulo(QStringLiteral("A1"), QStringLiteral("Zanahoria"));
    articulo(QStringLiteral("A2"), QStringLiteral("Apio"));
    ArticConLista porCodigo(*consulta);
    EXPECT_EQ(porCodigo.codigos(), (QStringList{"A1", "A2"}));
    porCodigo.ordenLista = QStringLiteral("Nombre");
    EXPECT_EQ(porCodigo.codigos(), (QStringList{"A1", "A2"})) << "set too late";

    ArticConLista porNombre(*consulta);
    porNombre.ordenLista = QStringLiteral("Nombre");
    EXPECT_EQ(porNombre.codigos(), (QStringList{"A2", "A1"}));

    ArticConLista invalido(*consulta);
    invalido.ordenLista = QStringLiteral("Nombre; delete from X");
    EXPECT_THROW(invalido.preparaListas(), FbError);
}

TEST_F(Catalogos, unaFotoSeGuardaSeCambiaYSeBorra)
{
    cDMArtFotos fotos(*consulta);
    const QByteArray imagen("\x89PNG\r\n\x1a\n\x00\x01\x02", 11);
    fotos.preparaInsert();
    fotos.ParamByName(QStringLiteral("CODART")).setString(QStringLiteral("A1"));
    fotos.ParamByName(QStringLiteral("FOTO")).setBytes(imagen);
    fotos.ParamByName(QStringLiteral("FNFOTO")).setString(QStringLiteral("/fotos/a1.png"));
    fotos.ExecSQL();
    ASSERT_TRUE(fotos.siExiste(QStringLiteral("A1")));
    EXPECT_EQ(fotos.FieldByName(QStringLiteral("FOTO")).asBytes(), imagen);
    EXPECT_EQ(fotos.FieldByName(QStringLiteral("FNFOTO")).asString(),
              QStringLiteral("/fotos/a1.png"));

    fotos.preparaUpdate();
    fotos.ParamByName(QStringLiteral("CODART")).setString(QStringLiteral("A1"));
    fotos.ParamByName(QStringLiteral("FOTO")).setBytes(QByteArray("otra"));
    fotos.ParamByName(QStringLiteral("FNFOTO")).setString(QStringLiteral("b.png"));
    fotos.ExecSQL();
    ASSERT_TRUE(fotos.siExiste(QStringLiteral("A1")));
    EXPECT_EQ(fotos.FieldByName(QStringLiteral("FNFOTO")).asString(), QStringLiteral("b.png"));

    fotos.preparaDelete();
    fotos.ParamByName(QStringLiteral("CODART")).setString(QStringLiteral("A1"));
    fotos.ExecSQL();
    EXPECT_FALSE(fotos.siExiste(QStringLiteral("A1")));
}

// --- customers, directory and commercial terms
// -------------------------------------------

class Partes : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"CLIEN_", "DIREC_", "DOCAC_", "CNTRY_", "TIPCL_", "CLACL_", "GIROS_",
                      "STATS_", "SUCUR_", "TIPDI_", "CLADI_", "PROFE_", "DEPEM_", "PUEEM_",
                      "PROVE_", "NACIO_"});
        // Mexico, Sonora, Hermosillo, the town of Hermosillo, and a row of all
        // zeros.
        lugar(0, 0, 0, 0, 0, "Sin lugar");
        lugar(1, 0, 0, 0, 0, "México");
        lugar(1, 26, 0, 0, 0, "Sonora");
        lugar(1, 26, 30, 0, 0, "Hermosillo");
        lugar(1, 26, 30, 1, 0, "Hermosillo Centro");
        lugar(1, 26, 30, 1, 5, "Colonia Centro");
    }
    void lugar(int pais, int estado, int municipio, int poblacion, int colonia, const char* n)
    {
        ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, "
                               "Nombre) values (%2, %3, %4, %5, %6, '%7')")
                    .arg(tabla("CNTRY_"))
                    .arg(pais)
                    .arg(estado)
                    .arg(municipio)
                    .arg(poblacion)
                    .arg(colonia)
                    .arg(QString::fromUtf8(n)));
    }
    template <class Objeto>
    void inserta(Objeto& o, int codigo, const QString& nombre,
                 const QList<std::pair<QString, QVariant>>& valores)
    {
        o.preparaInsert();
        for (const QString& c : Objeto::columnas()) o.ParamByName(c).setNull();
        o.ParamByName(QStringLiteral("CODIGO")).setInteger(codigo);
        o.ParamByName(QStringLiteral("NOMBRE")).setString(nombre);
        for (const auto& [c, v] : valores) o.ParamByName(c).set(v);
        o.ExecSQL();
    }
};

TEST_F(Partes, unClienteSeLeeConSuGeografiaYSusNombres)
{
    EXPECT_EQ(cDMClientes::columnas().size(), 95);
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, 'Mayorista')")
                .arg(tabla("TIPCL_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (8, 'Ana Agente')")
                .arg(tabla("DIREC_")));
    cDMClientes cli(*consulta);
    inserta(cli, 1, QStringLiteral("Matriz"), {{"TIPOREG", 1}});
    inserta(cli, 10, QStringLiteral("Sucursal Norte"),
            {{"TIPOREG", 1},
             {"PAIS", 1},
             {"ESTADO", 26},
             {"MUNICIPIO", 30},
             {"POBLACION", 1},
             {"COLONIA", 5},
             {"TIPO", 2},
             {"CABECERA", 1},
             {"AGENTECOBR", 8},
             {"CFDIRazonSocial", QStringLiteral("SUCURSAL NORTE SA")}});
    inserta(cli, 11, QStringLiteral("Sin país"), {{"TIPOREG", 1}, {"PAIS", 0}});

    ASSERT_TRUE(cli.siExiste(10));
    auto c = [&](const char* n) { return cli.FieldByName(QLatin1String(n)); };
    EXPECT_EQ(c("NOMPAIS").asString(), QStringLiteral("México"));
    EXPECT_EQ(c("NOMESTA").asString(), QStringLiteral("Sonora"));
    EXPECT_EQ(c("NOMMUNI").asString(), QStringLiteral("Hermosillo"));
    EXPECT_EQ(c("NOMPOBL").asString(), QStringLiteral("Hermosillo Centro"));
    EXPECT_EQ(c("NOMCOLO").asString(), QStringLiteral("Colonia Centro"));
    EXPECT_EQ(c("NOMTCLT").asString(), QStringLiteral("Mayorista"));
    EXPECT_EQ(c("NOMCABE").asString(), QStringLiteral("Matriz"));
    EXPECT_EQ(c("NOMAGCO").asString(), QStringLiteral("Ana Agente"));
    EXPECT_TRUE(c("NOMAGVT").isNull());
    EXPECT_EQ(c("CFDIRAZONSOCIAL").asString(), QStringLiteral("SUCURSAL NORTE SA"));

    ASSERT_TRUE(cli.siExiste(11));
    EXPECT_TRUE(c("NOMPAIS").isNull()) << "a customer without country gets no name";
    EXPECT_TRUE(c("NOMESTA").isNull());

    cli.deleteRecord(11);
    EXPECT_FALSE(cli.siExiste(11));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CLIEN_"))), 2);
}

TEST_F(Partes, unaFallaAlPrepararElAltaDeClienteSeRegistraYNoSeLanza)
{
    ejecuta(QStringLiteral("alter table %1 drop CFDIRazonSocial").arg(tabla("CLIEN_")));
    cDMClientes cli(*consulta);
    EXPECT_NO_THROW(cli.preparaInsert());
    EXPECT_THROW(cli.ExecSQL(), FbError);
    const auto log = bitacora(QStringLiteral("PANTALLA = 'VldDMCltes'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0]["ERROR"].toString().startsWith(QStringLiteral("Error preparaInsert: ")));
    EXPECT_EQ(log[0]["CODLINEA"].toInt(), 253);
    EXPECT_EQ(log[0]["TIPOERROR"].toString(), QStringLiteral("ERROR"));
    EXPECT_NO_THROW(cli.preparaUpdate());
    EXPECT_EQ(bitacora(QStringLiteral("PANTALLA = 'VldDMCltes' and CODLINEA = 388")).size(), 1);
}

TEST_F(Partes, unContactoSeLeeConSuEmpresaComoClienteYComoProveedor)
{
    EXPECT_EQ(cDMDirectorio::columnas().size(), 71);
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (40, 1, "
                           "'Cliente Cuarenta')")
                .arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (40, 1, "
                           "'Proveedor Cuarenta')")
                .arg(tabla("PROVE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (3, 'Mexicana')")
                .arg(tabla("NACIO_")));
    cDMDirectorio dir(*consulta);
    inserta(dir, 1, QStringLiteral("Jefa"), {});
    inserta(dir, 2, QStringLiteral("Contacto"),
            {{"EMPRESA", 40},
             {"TRABJEFE", 1},
             {"PAIS", 1},
             {"ESTADO", 26},
             {"MUNICIPIO", 30},
             {"POBLACION", 1},
             {"NACIONALIDAD", 3},
             {"TRABAJAPARA", 40},
             {"RVEmpresa", QStringLiteral("EMP01")}});
    inserta(dir, 3, QStringLiteral("Sin país"), {{"PAIS", 0}, {"POBLACION", 7}});

    ASSERT_TRUE(dir.siExiste(2));
    auto c = [&](const char* n) { return dir.FieldByName(QLatin1String(n)); };
    EXPECT_EQ(c("NOMCLTE").asString(), QStringLiteral("Cliente Cuarenta"));
    EXPECT_EQ(c("NOMPROV").asString(), QStringLiteral("Proveedor Cuarenta"));
    EXPECT_EQ(c("TRABAJONOMBRE").asString(), QStringLiteral("Proveedor Cuarenta"));
    EXPECT_EQ(c("NOMJEFE").asString(), QStringLiteral("Jefa"));
    EXPECT_EQ(c("NOMNACION").asString(), QStringLiteral("Mexicana"));
    EXPECT_EQ(c("SPOBLACION").asString(), QStringLiteral("Hermosillo Centro, Sonora"));
    EXPECT_EQ(c("RVEMPRESA").asString(), QStringLiteral("EMP01"));

    ASSERT_TRUE(dir.siExiste(3));
    EXPECT_EQ(c("NOMPAIS").asString(), QStringLiteral("Sin lugar"))
        << "a contact with country 0 takes the row of zeros";
    EXPECT_TRUE(c("SPOBLACION").isNull()) << "its town has no row";
}

TEST_F(Partes, losTerminosComercialesSonDeUnTipoDeDocumento)
{
    cDMAnaCo orden(*consulta, 1000);
    cDMAnaCo requisicion(*consulta, 2000);
    for (cDMAnaCo* o : {&orden, &requisicion}) {
        o->preparaInsert();
        o->ParamByName(QStringLiteral("SERIE")).setString(QStringLiteral("A"));
        o->ParamByName(QStringLiteral("NODOCTO")).setInteger(5);
        o->ExecSQL();
    }
    auto f = fila(QStringLiteral("select * from %1 where Tipo = 1000").arg(tabla("DOCAC_")));
    EXPECT_EQ(f["SERIE"].toString(), QStringLiteral("A"));
    EXPECT_TRUE(f["CLIPRO"].isNull());
    EXPECT_TRUE(f["TCAMBIO"].isNull());

    orden.preparaUpdate();
    orden.ParamByName(QStringLiteral("SERIE")).setString(QStringLiteral("A"));
    orden.ParamByName(QStringLiteral("NODOCTO")).setInteger(5);
    orden.ParamByName(QStringLiteral("CLIPRO")).setInteger(21);
    orden.ParamByName(QStringLiteral("CONDPAG")).setString(QStringLiteral("30 días"));
    orden.ParamByName(QStringLiteral("FECREQ")).setInteger(20240215);
    orden.ParamByName(QStringLiteral("TCAMBIO")).setDouble(17.25);
    orden.ExecSQL();
    f = fila(QStringLiteral("select * from %1 where Tipo = 1000").arg(tabla("DOCAC_")));
    EXPECT_EQ(f["CLIPRO"].toInt(), 21);
    EXPECT_EQ(f["CONDPAG"].toString(), QStringLiteral("30 días"));
    EXPECT_MONTO(f["TCAMBIO"].toDouble(), 17.25);
    EXPECT_TRUE(
        fila(QStringLiteral("select * from %1 where Tipo = 2000").arg(tabla("DOCAC_")))["CLIPRO"]
            .isNull());

    requisicion.preparaSelect();
    requisicion.ParamByName(QStringLiteral("SERIE")).setString(QStringLiteral("A"));
    requisicion.ParamByName(QStringLiteral("NODOCTO")).setInteger(5);
    requisicion.Open();
    ASSERT_FALSE(requisicion.GetEof());
    EXPECT_EQ(requisicion.FieldByName(QStringLiteral("TIPO")).asInteger(), 2000);

    requisicion.preparaDelete();
    requisicion.ParamByName(QStringLiteral("SERIE")).setString(QStringLiteral("A"));
    requisicion.ParamByName(QStringLiteral("NODOCTO")).setInteger(5);
    requisicion.ExecSQL();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("DOCAC_"))), 1);
}

// --- feedlot animals
// -----------------------------------------------------------------

int hoy() { return 20260807; }

class Engorda : public EmpresaObjetosDatos {
protected:
    reloj::RelojFijo dia_{QDate(2026, 8, 7)};
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"EREGI_", "EREMV_", "ERAZA_", "ECLRE_", "ELOTE_", "ERECE_", "EGRLT_",
                      "PROVE_", "DIREC_", "CLIEN_"});
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (5, 1, "
                               "'Ganadera del Sur')")
                    .arg(tabla("PROVE_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (5, 'Juan Dueño')")
                    .arg(tabla("DIREC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (3, 'Rancho Tres')")
                    .arg(tabla("DIREC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'Angus')")
                    .arg(tabla("ERAZA_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (4, 'Novillo')")
                    .arg(tabla("ECLRE_")));
        ejecuta(QStringLiteral("insert into %1 (Clave, Proveedor, PorMaquila) values "
                               "('R1', 5, 0)")
                    .arg(tabla("ERECE_")));
        ejecuta(QStringLiteral("insert into %1 (Granja, Lote, Ganancia, Status, FechaApertura) "
                               "values (3, 7, 1.2, 1, 20240101)")
                    .arg(tabla("ELOTE_")));
        ejecuta(QStringLiteral("insert into %1 (Granja, LoteIni, LoteFin) values (3, 1, 10)")
                    .arg(tabla("EGRLT_")));
        ejecuta(QStringLiteral("insert into %1 (Clave, Arete, Siniga, Sexo, Raza, Cant1, Granja, "
                               "Lote, FechaApertura, DadoDeBaja, Fecha, NoGuia, ClasifA, "
                               "FechaInyeccion, Productor) values ('R1', 'A100', 'MX-1', 2, 1, "
                               "1, 3, 7, 20240101, 0, 20231230, 'G-9', '4', 20240102, 17)")
                    .arg(tabla("EREGI_")));
    }
    void movimiento(int tMovto, int linea, int fecha, int hora, int lote, int apertura,
                    double cant1, int borrado = 0)
    {
        ejecuta(QStringLiteral("insert into %1 (Clave, Arete, TMovto, Linea, Fecha, Hora, Granja, "
                               "Lote, FechaApertura, Cant1, Borrado) values ('R1', 'A100', %2, "
                               "%3, %4, %5, 3, %6, %7, %8, %9)")
                    .arg(tabla("EREMV_"))
                    .arg(tMovto)
                    .arg(linea)
                    .arg(fecha)
                    .arg(hora)
                    .arg(lote)
                    .arg(apertura)
                    .arg(cant1)
                    .arg(borrado));
    }
};

// Reception weight 250; into lot 7 on the 1st at 300; weighed 330 on the 11th.
TEST_F(Engorda, losDatosDelAreteSalenDeSuRegistroYSusPesadas)
{
    movimiento(101, 1, 20231230, 80000, 0, 0, 260,
               1);  // deleted: not the reception weight
    movimiento(101, 2, 20231230, 90000, 0, 0, 250);
    movimiento(100, 1, 20240101, 70000, 7, 20240101, 0);
    movimiento(104, 1, 20240101, 80000, 7, 20240101, 300);
    movimiento(101, 3, 20240111, 100000, 7, 20240101, 330);

    cDMEngArete a(*consulta);
    ASSERT_TRUE(a.poneDatosArete(QStringLiteral("R1"), QStringLiteral("A100"), false));
    EXPECT_EQ(a.procedencia, QStringLiteral("Ganadera del Sur"));
    EXPECT_EQ(a.raza, QStringLiteral("Angus"));
    EXPECT_EQ(a.clasificacion, QStringLiteral("Novillo"));
    EXPECT_EQ(a.clasifA, 4);
    EXPECT_EQ(a.siniga, QStringLiteral("MX-1"));
    EXPECT_EQ(a.sexo, 2);
    EXPECT_EQ(a.fecAlta, 20231230);
    EXPECT_EQ(a.granja, 3);
    EXPECT_EQ(a.lote, 7);
    EXPECT_EQ(a.fechaApertura, 20240101);
    EXPECT_EQ(a.fecEntLote, 20240101);
    EXPECT_MONTO(a.pesoEntLote, 300);
    EXPECT_EQ(a.fecUltPeso, 20240111);
    EXPECT_MONTO(a.pesoAnt, 330);
    EXPECT_MONTO(a.ganancia, 30.0 / 11);
    const int dias = static_cast<int>(QDate(2024, 1, 1).daysTo(QDate(2026, 8, 7)));
    EXPECT_EQ(a.diasLote, dias);
    EXPECT_MONTO(a.pesoEst, 30.0 / 11 * dias + 300);
    EXPECT_MONTO(a.pesoRecepcion, 250);
    EXPECT_EQ(a.noGuia, QStringLiteral("G-9"));
    EXPECT_EQ(a.fechaInyeccion, 20240102);
    EXPECT_EQ(a.productor, 17);

    // Contract feeding: the origin is the owner in the directory.
    ejecuta(QStringLiteral("update %1 set PorMaquila = 1").arg(tabla("ERECE_")));
    ASSERT_TRUE(a.poneDatosArete(QStringLiteral("A100"), false));
    EXPECT_EQ(a.procedencia, QStringLiteral("Juan Dueño"));
    EXPECT_EQ(a.clave, QStringLiteral("R1"));
}

TEST_F(Engorda, sinPesadasEnElLoteSeUsaLaFechaDeRegistroYLaGananciaDelLote)
{
    movimiento(104, 1, 20240101, 80000, 7, 20240101, 350);
    movimiento(101, 2, 20240105, 80000, 7, 20240101, 350.005);
    cDMEngArete a(*consulta);
    ASSERT_TRUE(a.poneDatosArete(QStringLiteral("R1"), QStringLiteral("A100"), false));
    EXPECT_MONTO(a.ganancia, 1.2) << "a difference within a cent takes the lot's gain";
    EXPECT_EQ(a.fecEntLote, 20231230) << "no entry movement: the registration date";

    ejecuta(QStringLiteral("delete from %1").arg(tabla("EREMV_")));
    ASSERT_TRUE(a.poneDatosArete(QStringLiteral("R1"), QStringLiteral("A100"), false));
    EXPECT_EQ(a.fecUltPeso, 20231230);
    EXPECT_MONTO(a.pesoRecepcion, 0);
}

TEST_F(Engorda, unaBusquedaRestringidaDiceDondeEstaRealmenteElAnimal)
{
    cDMEngArete a(*consulta);
    a.granja = 3;
    a.lote = 8;
    a.fechaApertura = 20240101;
    EXPECT_FALSE(a.poneDatosArete(QStringLiteral("R1"), QStringLiteral("A100"), true));
    EXPECT_EQ(a.lote, 7);
    EXPECT_EQ(a.granja, 3);
    EXPECT_TRUE(a.poneDatosArete(QStringLiteral("R1"), QStringLiteral("A100"), true));

    // Written off: neither form finds it.
    cDMEngArete baja(*consulta);
    baja.preparaDelete();
    baja.ParamByName(QStringLiteral("CLAVE")).setString(QStringLiteral("R1"));
    baja.ParamByName(QStringLiteral("ARETE")).setString(QStringLiteral("A100"));
    baja.ParamByName(QStringLiteral("MUSUARIO")).setString(QStringLiteral("ANA"));
    baja.ExecSQL();
    EXPECT_FALSE(a.poneDatosArete(QStringLiteral("A100"), false));
    EXPECT_EQ(a.granja, 0);
    EXPECT_EQ(a.fechaApertura, 0);
    EXPECT_FALSE(a.poneDatosArete(QStringLiteral("R1"), QStringLiteral("A100"), false));
    EXPECT_EQ(a.raza, QStringLiteral("*** NO REGISTRADO ***"));
    EXPECT_EQ(a.procedencia, QStringLiteral("*** NO REGISTRADO ***"));
    EXPECT_EQ(a.fecAlta, hoy());
    EXPECT_EQ(a.fecEntLote, hoy());
}

struct CasoValida {
    const char* nombre;
    int granja;
    int lote;
    const char* clave;
    const char* arete;
    int cliente;
    const char* mensaje;  // empty: every check passes
};
void PrintTo(const CasoValida& c, std::ostream* os) { *os << c.nombre; }

class ValidaVenta : public Engorda, public ::testing::WithParamInterface<CasoValida> {};

TEST_P(ValidaVenta, laPrimeraRevisionQueFallaDaSuMensaje)
{
    const CasoValida& c = GetParam();
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (9, 1, 'Rastro')")
                .arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (Granja, Lote, Status) values (3, 2, 0)")
                .arg(tabla("ELOTE_")));
    ejecuta(QStringLiteral("insert into %1 (Granja, Lote, Status) values (3, 12, 1)")
                .arg(tabla("ELOTE_")));
    cDMEngRegMovto m(*consulta);
    m.mensaje = QStringLiteral("antes");
    const bool ok = m.validaDatos(c.granja, c.lote, QString::fromLatin1(c.clave),
                                  QString::fromLatin1(c.arete), c.cliente);
    EXPECT_EQ(ok, *c.mensaje == 0);
    EXPECT_EQ(m.mensaje, *c.mensaje ? QString::fromUtf8(c.mensaje) : QStringLiteral("antes"));
}

INSTANTIATE_TEST_SUITE_P(
    Engorda, ValidaVenta,
    ::testing::Values(CasoValida{"todo_bien", 3, 7, "R1", "A100", 9, ""},
                      CasoValida{"cliente_cero_no_se_revisa", 3, 7, "R1", "A100", 0, ""},
                      CasoValida{"cliente", 3, 7, "R1", "A100", 8,
                                 "Atención, no se han encontrado coincidencias para el "
                                 "cliente, verifique."},
                      CasoValida{"rancho", 4, 7, "R1", "A100", 0,
                                 "Atención, no se han encontrado coincidencias para el "
                                 "Rancho, verifique."},
                      CasoValida{"lote_cerrado_antes_que_el_arete", 3, 2, "R1", "B1", 0,
                                 "Atención, no se han encontrado coincidencias para el lote "
                                 "o se encuentra "
                                 "cerrado, verifique."},
                      CasoValida{"fuera_de_rango", 3, 12, "R1", "A100", 0,
                                 "Atención, el lote indicado no se encuentra dentro del "
                                 "rango configurado "
                                 "para el rancho, verifique."},
                      CasoValida{"reciba", 3, 7, "R2", "A100", 0,
                                 "Atención, no se han encontrado coincidencias para la clave "
                                 "de reciba, "
                                 "verifique."},
                      CasoValida{"arete", 3, 7, "R1", "B1", 0,
                                 "Atención, no se han encontrado coincidencias para el "
                                 "Arete, verifique."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Engorda, losMovimientosSeBorranUnoOTodosSinPerderseLosDemas)
{
    cDMEngRegMovto m(*consulta);
    m.preparaInsert();
    m.ParamByName(QStringLiteral("CLAVE")).setString(QStringLiteral("R1"));
    m.ParamByName(QStringLiteral("ARETE")).setString(QStringLiteral("A100"));
    m.ParamByName(QStringLiteral("TMOVTO")).setInteger(300);
    m.ParamByName(QStringLiteral("FECHA")).setInteger(20240110);
    m.ParamByName(QStringLiteral("OBSERV")).setString(QStringLiteral("Alimento"));
    for (int linea : {1, 2, 3}) {
        m.ParamByName(QStringLiteral("LINEA")).setInteger(linea);
        m.ExecSQL();
    }
    m.ParamByName(QStringLiteral("TMOVTO")).setInteger(301);
    m.ExecSQL();
    auto borrados = [&](int tMovto) {
        return cuenta(QStringLiteral("select count(*) from %1 where TMovto = %2 and Borrado = 1")
                          .arg(tabla("EREMV_"))
                          .arg(tMovto));
    };
    EXPECT_FALSE(
        fila(QStringLiteral("select MFECHA from %1").arg(tabla("EREMV_")))["MFECHA"].isNull());

    // Deleting all of one type, then one movement with the other statement.
    m.preparaDeleteMovtos();
    m.ParamByName(QStringLiteral("CLAVE")).setString(QStringLiteral("R1"));
    m.ParamByName(QStringLiteral("ARETE")).setString(QStringLiteral("A100"));
    m.ParamByName(QStringLiteral("TMOVTO")).setInteger(300);
    m.ParamByName(QStringLiteral("MUSUARIO")).setString(QStringLiteral("ANA"));
    m.ExecSQL();
    EXPECT_EQ(borrados(300), 3);
    EXPECT_EQ(borrados(301), 0);

    ejecuta(QStringLiteral("insert into %1 (Clave, Arete, TMovto, Linea) values ('R1', 'A100', "
                           "301, 2)")
                .arg(tabla("EREMV_")));
    m.preparaDelete();
    m.ParamByName(QStringLiteral("CLAVE")).setString(QStringLiteral("R1"));
    m.ParamByName(QStringLiteral("ARETE")).setString(QStringLiteral("A100"));
    m.ParamByName(QStringLiteral("TMOVTO")).setInteger(301);
    m.ParamByName(QStringLiteral("LINEA")).setInteger(3);
    m.ParamByName(QStringLiteral("MUSUARIO")).setString(QStringLiteral("ANA"));
    m.ExecSQL();
    EXPECT_EQ(borrados(301), 1) << "only the one movement of the two";

    EXPECT_EQ(m.dameFechaAperturaLote(3, 7), 20240101);
    EXPECT_EQ(m.dameFechaAperturaLote(3, 99), 19801231);
}

// --- fixed SAT catalogs
// --------------------------------------------------------------

class CatalogosSat : public EmpresaObjetosDatos {};

TEST_F(CatalogosSat, cadaCopiaMezclaElCatalogoEnSuTabla)
{
    // The template company holds the catalogs; a user's row and a missing code.
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('ZZ9', 'Propio')")
                .arg(tabla("SATRE_")));
    ejecuta(QStringLiteral("delete from %1 where Codigo = 'CTR002'").arg(tabla("SATRE_")));
    EXPECT_EQ(datosFijos::actualizaCatSATRE(db()), 1) << "only the missing code is written";
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("SATRE_"))), 32);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'ZZ9'")
                         .arg(tabla("SATRE_"))),
              1);
    EXPECT_EQ(datosFijos::actualizaCatSATAR(db()), 0);
    EXPECT_EQ(datosFijos::actualizaCatSATMP(db()), 0);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(CatalogosSat, sinElArchivoDelCatalogoLaTablaSeConserva)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    qputenv("VALDRIK_DATOS_SAT", carpeta.path().toLocal8Bit());
    ejecuta(QStringLiteral("delete from %1 where Codigo <> 'CTR001'").arg(tabla("SATRE_")));
    {
        TdDMDatosFijos modulo;
        EXPECT_EQ(modulo.faltantes().size(), 3);
        EXPECT_TRUE(modulo.dxMDTipoRemolque->isEmpty());
    }
    EXPECT_EQ(datosFijos::actualizaCatSATRE(db()), -1);
    qunsetenv("VALDRIK_DATOS_SAT");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("SATRE_"))), 1);
    // The refresh runs headless (at login): the reason goes to the activity log.
    EXPECT_TRUE(mensajes.textos().isEmpty());
    const auto log = bitacora(QStringLiteral("PANTALLA = 'VldDatosFijos'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0]["ERROR"].toString().contains(QStringLiteral("manifiesto")));
    EXPECT_EQ(log[0]["DATOS"].toString().trimmed(), QStringLiteral("SATRE_"));
}

}  // namespace
