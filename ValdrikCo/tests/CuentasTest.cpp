// The chart of accounts: inheritance of the major account's attributes, refusals,
// branch copy and re-coding across the accounting tables.
#include "PruebaContab.h"

#include "comun/ErrorContable.h"

namespace {

class Cuentas : public PruebaContab {
protected:
    void SetUp() override
    {
        PruebaContab::SetUp();
        cuenta({1105}, "Clientes", 0, 0, 0, 1, 0);
        cuenta({1105, 1}, "Nacionales");
        cuenta({1105, 1, 3}, "Zona Norte");
        cuenta({1105, 2}, "Extranjeros");
        cuenta({1106}, "Deudores", 0, 0, 0);
        cuenta({1106, 1}, "Empleados");
    }
    Cuenta lee(const ClaveCuenta& c)
    {
        auto r = catalogo().lee(c);
        EXPECT_TRUE(r.has_value()) << c.texto().toStdString();
        return r.value_or(Cuenta{});
    }
    int filas(const char* codigo, const ClaveCuenta& c)
    {
        return entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CtaMayor = :p0 AND SubCta = :p1 AND SSubCta = :p2 "
                                     "AND SSSubCta = :p3 AND SubCta05 = :p4")
                          .arg(tabla(codigo)),
                      {c.nivel[0], c.nivel[1], c.nivel[2], c.nivel[3], c.nivel[4]});
    }
};

TEST_F(Cuentas, grabarUnaCuentaDeMayorPasaSusAtributosATodasSusSubcuentasYSoloAEllas)
{
    ejecuta(QStringLiteral("UPDATE %1 SET CEANNIO = 2025, CECTA01 = 'X' WHERE CtaMayor = 1105 AND SubCta = 0").arg(tabla("CONCU_")));
    Cuenta mayor = lee({1105});
    mayor.tipoCta = 1;
    mayor.naturaleza = 1;
    mayor.subTipo = 2;
    mayor.tomaCat = 2;
    mayor.cenCos = 1;
    catalogo().graba(mayor, false);

    for (const ClaveCuenta& c : {ClaveCuenta{1105, 1}, ClaveCuenta{1105, 1, 3}, ClaveCuenta{1105, 2}}) {
        const Cuenta s = lee(c);
        EXPECT_EQ(s.tipoCta, 1) << c.texto().toStdString();
        EXPECT_EQ(s.naturaleza, 1);
        EXPECT_EQ(s.subTipo, 2);
        EXPECT_EQ(s.tomaCat, 2);
        EXPECT_EQ(s.cenCos, 1);
    }
    EXPECT_EQ(lee({1106, 1}).tipoCta, 0);
    // every save clears the electronic-accounting send marks
    EXPECT_EQ(entero(QStringLiteral("SELECT CEANNIO FROM %1 WHERE CtaMayor = 1105 AND SubCta = 0").arg(tabla("CONCU_"))), 0);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CtaMayor = 1105 AND SubCta = 0 AND MUsuario = 'CONTA'")
                         .arg(tabla("CONCU_"))),
              1);
}

TEST_F(Cuentas, grabarUnaSubcuentaNoCambiaNingunaOtraFila)
{
    Cuenta s = lee({1105, 1});
    s.tipoCta = 4;  // not the screen's to change on a sub-account, but the save must stay local
    s.nombre = "Nacionales MN";
    catalogo().graba(s, false);
    EXPECT_EQ(lee({1105, 1}).nombre, "Nacionales MN");
    EXPECT_EQ(lee({1105, 2}).tipoCta, 0);
    EXPECT_EQ(lee({1105}).tipoCta, 0);
}

TEST_F(Cuentas, unaCuentaNuevaTomaTipoSubtipoNaturalezaYCatalogoDeSuMayorPeroNoElCentroDeCostos)
{
    ejecuta(QStringLiteral("UPDATE %1 SET TipoCta = 3, SubTipo = 1, Naturaleza = 1, tomaCat = 3, CenCos = 1 "
                           "WHERE CtaMayor = 1105 AND SubCta = 0").arg(tabla("CONCU_")));
    const Cuenta n = catalogo().nueva({1105, 7});
    EXPECT_EQ(n.tipoCta, 3);
    EXPECT_EQ(n.subTipo, 1);
    EXPECT_EQ(n.naturaleza, 1);
    EXPECT_EQ(n.tomaCat, 3);
    EXPECT_EQ(n.cenCos, 0);
    catalogo().graba(n, true);
    EXPECT_EQ(lee({1105, 7}).tipoCta, 3);
    EXPECT_EQ(filas("CONCU_", {1105, 7}), 1);
}

TEST_F(Cuentas, unaClaveRepetidaSeInformaYNoCambiaNada)
{
    Cuenta c = catalogo().nueva({1105, 2});
    c.nombre = "Otro nombre";
    try {
        catalogo().graba(c, true);
        FAIL() << "se aceptó una clave repetida";
    } catch (const ErrorContable& e) {
        EXPECT_EQ(e.mensaje(), "La cuenta 1105-2 ya existe en el catálogo.");
    }
    EXPECT_EQ(lee({1105, 2}).nombre, "Extranjeros");
}

TEST_F(Cuentas, borrarSeNiegaConSubnivelesYSeHaceEnUnaCuentaDeUltimoNivel)
{
    EXPECT_TRUE(catalogo().tieneSubNiveles({1105}));
    EXPECT_TRUE(catalogo().tieneSubNiveles({1105, 1}));
    EXPECT_TRUE(catalogo().esUltimoNivel({1105, 2}));
    try {
        catalogo().borra({1105, 1});
        FAIL() << "se borró una cuenta con subniveles";
    } catch (const ErrorContable& e) {
        EXPECT_EQ(e.mensaje(), "Esta cuenta tiene subniveles,\nVerifiquelo por favor, Gracias!");
    }
    EXPECT_EQ(filas("CONCU_", {1105, 1}), 1);
    catalogo().borra({1105, 1, 3});
    EXPECT_EQ(filas("CONCU_", {1105, 1, 3}), 0);
    EXPECT_EQ(filas("CONCU_", {1105, 1}), 1);
}

// --- branch copy

TEST_F(Cuentas, copiarUnaRamaCreaLasSubcuentasBajoElDestinoYCuentaLasOmitidas)
{
    cuenta({1102}, "Bancos");
    cuenta({1102, 2}, "Banco Uno");
    cuenta({1102, 2, 1}, "Cheques");
    cuenta({1102, 2, 2}, "Inversiones");
    cuenta({1102, 2, 2, 1}, "Plazo fijo");
    ejecuta(QStringLiteral("UPDATE %1 SET SubTipo = 2, AgrupaSAT = '102.01' WHERE CtaMayor = 1102").arg(tabla("CONCU_")));
    cuenta({1105, 6}, "Destino");
    cuenta({1105, 6, 2}, "Ya existente");

    const ResultadoCopia r = catalogo().copiaRama({1102, 2}, {1105, 6});
    EXPECT_EQ(r.copiadas, 2);
    ASSERT_EQ(r.omitidas.size(), 1);
    EXPECT_EQ(r.omitidas.front(), (ClaveCuenta{1105, 6, 2}));
    EXPECT_EQ(lee({1105, 6, 1}).nombre, "Cheques");
    EXPECT_EQ(lee({1105, 6, 2, 1}).nombre, "Plazo fijo");
    EXPECT_EQ(lee({1105, 6, 2}).nombre, "Ya existente");
    EXPECT_EQ(lee({1105, 6}).nombre, "Destino");
    EXPECT_EQ(lee({1105, 6, 1}).subTipo, 0);
    EXPECT_TRUE(lee({1105, 6, 1}).agrupaSAT.isEmpty());
}

TEST_F(Cuentas, copiarCuentasDeDistintoNivelSeNiegaSinCrearNada)
{
    const int antes = entero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla("CONCU_")));
    try {
        catalogo().copiaRama({1105, 1}, {1106});
        FAIL();
    } catch (const ErrorContable& e) {
        EXPECT_EQ(e.mensaje(), "Las Cuentas no Son del Mismo Nivel");
    }
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla("CONCU_"))), antes);
}

TEST_F(Cuentas, copiarUnaMayorSobreOtraYSobreSiMisma)
{
    const ResultadoCopia r = catalogo().copiaRama({1105}, {1106});
    EXPECT_EQ(r.copiadas, 2);  // 1106-2 and 1106-1-3; 1106-1 exists
    EXPECT_EQ(r.omitidas.size(), 1);
    EXPECT_EQ(lee({1106, 1, 3}).nombre, "Zona Norte");
    EXPECT_EQ(lee({1106, 1}).nombre, "Empleados");

    const ResultadoCopia propia = catalogo().copiaRama({1105}, {1105});
    EXPECT_EQ(propia.copiadas, 0);
    EXPECT_EQ(propia.omitidas.size(), 3);
}

// --- re-coding

class Recodificacion : public Cuentas {
protected:
    void SetUp() override
    {
        Cuentas::SetUp();
        ejecuta(QStringLiteral("INSERT INTO %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, CtaMayor, SubCta, SSubCta, "
                               "SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, TMovto, Importe) "
                               "VALUES (1, 20260105, 'DI', 1, 1, 1105, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100)")
                    .arg(tabla("CONP2_")));
        ejecuta(QStringLiteral("INSERT INTO %1 (Poliza, Fecha, Linea, CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, "
                               "SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, Importe) "
                               "VALUES ('P1', 20260105, 1, 1105, 1, 0, 0, 0, 0, 0, 0, 0, 0, 50)")
                    .arg(tabla("CONPD_")));
        ejecuta(QStringLiteral("INSERT INTO %1 (Ejercicio, CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, "
                               "SubCta07, SubCta08, SubCta09, SubCta10, Per01C) VALUES (1, 1105, 1, 0, 0, 0, 0, 0, 0, 0, 0, 100)")
                    .arg(tabla("CONSD_")));
        ejecuta(QStringLiteral("INSERT INTO %1 (Linea, CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, "
                               "SubCta08, SubCta09, SubCta10, Ejercicio, Periodo, Importe) "
                               "VALUES (1, 1105, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 900)")
                    .arg(tabla("COPRS_")));
        ejecuta(QStringLiteral("INSERT INTO %1 (CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, "
                               "SubCta08, SubCta09, SubCta10, Nombre) VALUES (1105, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'Camioneta')")
                    .arg(tabla("CONAF_")));
        // the account's own sub-account goes away so 1105-1 is a last-level account
        ejecuta(QStringLiteral("DELETE FROM %1 WHERE CtaMayor = 1105 AND SubCta = 1 AND SSubCta = 3").arg(tabla("CONCU_")));
    }
};

TEST_F(Recodificacion, lasLineasSaldosPresupuestosYActivosSeMuevenALaClaveNueva)
{
    const ResultadoRecodificacion r = catalogo().recodifica("1105-1", "1105-9");
    for (const char* t : {"CONCU_", "CONP2_", "CONPD_", "CONSD_", "COPRS_", "CONAF_"}) {
        EXPECT_EQ(filas(t, {1105, 9}), 1) << t;
        EXPECT_EQ(filas(t, {1105, 1}), 0) << t;
    }
    ASSERT_EQ(r.filasPorTabla.size(), 8);
    EXPECT_EQ(r.filasPorTabla.front().first, tabla("CONCU_"));
    EXPECT_EQ(r.filasPorTabla.front().second, 1);
    EXPECT_EQ(lee({1105, 9}).nombre, "Nacionales");
}

TEST_F(Recodificacion, unaClaveNuevaQueYaExisteSeNiegaSinCambiarNada)
{
    try {
        catalogo().recodifica("1105-1", "1105-2");
        FAIL() << "se recodificó sobre una cuenta existente";
    } catch (const ErrorContable& e) {
        EXPECT_EQ(e.mensaje(), "La cuenta 1105-2 ya existe en el catálogo; no se recodificó nada.");
    }
    for (const char* t : {"CONCU_", "CONP2_", "CONPD_", "CONSD_", "COPRS_", "CONAF_"}) EXPECT_EQ(filas(t, {1105, 1}), 1) << t;
    EXPECT_EQ(filas("CONP2_", {1105, 2}), 0);
}

TEST_F(Recodificacion, unaFallaEnLaUltimaTablaDeshaceTodasLasAnteriores)
{
    // Both the old and the new key have a bank account: the last table refuses the move.
    for (int sub : {1, 9})
        ejecuta(QStringLiteral("INSERT INTO %1 (CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, "
                               "SubCta08, SubCta09, SubCta10, Nombre) VALUES (1105, :p0, 0, 0, 0, 0, 0, 0, 0, 0, 'Banco')")
                    .arg(tabla("CONBA_")),
                {sub});
    EXPECT_THROW(catalogo().recodifica("1105-1", "1105-9"), ErrorContable);
    for (const char* t : {"CONCU_", "CONP2_", "CONPD_", "CONSD_", "COPRS_", "CONAF_"}) {
        EXPECT_EQ(filas(t, {1105, 1}), 1) << t;
        EXPECT_EQ(filas(t, {1105, 9}), 0) << t;
    }
}

TEST_F(Recodificacion, lasCuentasQueJuntariaVariasFilasDelCatalogoSeNiegan)
{
    for (const QString& lista : {QStringLiteral("1105"), QStringLiteral("1105-1,1105-2")})
        EXPECT_THROW(catalogo().recodifica(lista, "1107"), ErrorContable) << lista.toStdString();
    EXPECT_EQ(filas("CONP2_", {1105, 1}), 1);
    EXPECT_EQ(filas("CONCU_", {1107}), 0);
}

TEST_F(Recodificacion, entradasVaciasONoValidas)
{
    struct Caso {
        const char* cuentas;
        const char* nueva;
        const char* mensaje;
    } casos[] = {
        {"1105-1", "  ", "Ingrese el Numero de Cuenta"},
        {" ", "1105-9", "Seleccione la Cuenta que Desea Modificar"},
        {"1105-1", "abc", "El número de cuenta nuevo no es válido."},
    };
    for (const Caso& c : casos) {
        try {
            catalogo().recodifica(c.cuentas, c.nueva);
            ADD_FAILURE() << c.cuentas;
        } catch (const ErrorContable& e) {
            EXPECT_EQ(e.mensaje(), QString::fromUtf8(c.mensaje));
        }
    }
}

TEST(ClaveCuentaTexto, separaYEscribeLosNiveles)
{
    EXPECT_EQ(ClaveCuenta::deTexto("1102-2").texto(), "1102-2");
    EXPECT_EQ(ClaveCuenta::deTexto("1102-x-3").nivel[1], 0);
    EXPECT_EQ(ClaveCuenta::deTexto("1-2-3-4-5-6").nivel[5], 0);
    EXPECT_EQ((ClaveCuenta{1102, 2, 7}).padre(), (ClaveCuenta{1102, 2}));
    const auto l = CatalogoCuentas::separaLista("1102-2,1103");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].second, 2);
    EXPECT_EQ(l[1].second, 1);
}

}  // namespace

namespace {

TEST_F(Cuentas, subtiposPorListaOPorRangoSoloEnLasCuentasDelTipoElegido)
{
    cuenta({5000}, "Gastos generales", 4);
    cuenta({5000, 1}, "Renta", 4);
    cuenta({5999}, "Otros gastos", 4);
    cuenta({6000}, "Fuera del rango", 4);
    cuenta({5500}, "Ingreso en el rango", 3);
    EXPECT_EQ(catalogo().aplicaSubTipos("5000:5999", 4, 1), 3);
    EXPECT_EQ(lee({5000, 1}).subTipo, 1);
    EXPECT_EQ(lee({6000}).subTipo, 0);
    EXPECT_EQ(lee({5500}).subTipo, 0);
    // a list; an item written by the selector counts by its major account
    EXPECT_EQ(catalogo().aplicaSubTipos("1105-1,1106", 0, 2), 6);
    EXPECT_EQ(lee({1105, 1, 3}).subTipo, 2);
    EXPECT_THROW(catalogo().aplicaSubTipos(" ", 0, 1), ErrorContable);
}

}  // namespace
