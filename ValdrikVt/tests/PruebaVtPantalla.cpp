#include "PruebaVtPantalla.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void PruebaVtPantalla::SetUp()
{
    PruebaEmpresa::SetUp();
    // Users of these tests may work on other months and pick any date.
    derecho(QStringLiteral("Solo con Fecha de Hoy"), QStringLiteral("No"));
    derecho(QStringLiteral("Modificar Doctos otros meses"), QStringLiteral("Si"));
}

void PruebaVtPantalla::cliente(int codigo, const QString& nombre, double limite, int status)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Domicilio, RFC, Limite, Status, AgenteVtas) "
                           "values (:p0, 0, :p1, 'CALLE UNO', 'ABC-010101 XY1', :p2, :p3, 4)")
                .arg(tabla("CLIEN_")),
            {codigo, nombre, limite, status});
}

void PruebaVtPantalla::saldo(int cliente, const QString& factura, double importe, int fecVto)
{
    ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Fecha, FecVto, MNSaldo, Saldo) "
                           "values (:p0, :p1, 1, 20260101, :p2, :p3, :p3)")
                .arg(tabla("CCSDO_")),
            {cliente, factura, fecVto, importe});
}

void PruebaVtPantalla::derecho(const QString& clave, const QString& v)
{
    TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).WriteString(UsuarioActual, clave, v);
}
