#include "pantallas/TdConSelCtas.h"

#include "cuentas/CatalogoCuentas.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {
CatalogoCuentas catalogo() { return CatalogoCuentas(*DMValdrik->IBBasesD1, instal); }
}  // namespace

TdConSelCtas::TdConSelCtas(QWidget* owner)
    : SelArbol(QStringLiteral("dConSelCtas"), QStringLiteral("Seleccione Cuenta"),
               {QStringLiteral("Cta. de Mayor"), QStringLiteral("SubCta"), QStringLiteral("SSubCta"),
                QStringLiteral("SSSubCta"), QStringLiteral("SubCta 5"), QStringLiteral("Descripción"),
                QStringLiteral("Desc. Extranjera")},
               false, owner)
{
    Tabla = instal.nombreTabla(QStringLiteral("CONCU_"));
    MapaTeclas* t = teclas();
    t->setTecla(cxNombre, Qt::Key_Return, [this] { cxDBTreeList1->setFocus(); });
    t->setTecla(cxNombre, Qt::Key_Escape, [this] { reject(); });
    t->setTecla(cxDBTreeList1, Qt::Key_Escape, [this] { cxNombre->setFocus(); });
    t->setTecla(cxDBTreeList1, Qt::Key_F9, [this] { cargaArbolCuenta(); });
    t->setTecla(cxDBTreeList1, Qt::Key_F8, [this] { cargaArbol(); });
}

void TdConSelCtas::cargaArbol()
{
    paraTimer();
    carga(CtaMayor, cxNombre->text());
}

void TdConSelCtas::cargaArbolCuenta()
{
    QTreeWidgetItem* item = cxDBTreeList1->currentItem();
    carga(item ? nivelesDe(item)[0] : 0, QString());
}

void TdConSelCtas::carga(int ctaMayor, const QString& filtro)
{
    std::vector<Nodo> nodos;
    try {
        for (const FilaCuenta& f : catalogo().listado(filtro, ctaMayor, Tabla)) {
            Nodo n;
            for (int i = 0; i < 5; ++i) n.nivel[i] = f.clave.nivel[i];
            n.nombre = f.nombre;
            n.segundo = f.nomExt;
            nodos.push_back(std::move(n));
        }
    } catch (const std::exception&) {
        nodos.clear();  // an unreadable listing leaves the tree empty, as an empty chart does
    }
    llena(nodos);
}

QString TdConSelCtas::nombreCompletoDe(const std::array<int, 5>& n)
{
    return dameNombreCompleto(n[0], n[1], n[2], n[3], n[4], 0, 0, 0, 0, 0);
}

void TdConSelCtas::tomaFila(const std::array<int, 5>& n, const QString& nombre)
{
    CtaMayor = n[0];
    SubCta = n[1];
    SSubCta = n[2];
    SSSubCta = n[3];
    SubCta05 = n[4];
    SubCta06 = SubCta07 = SubCta08 = SubCta09 = SubCta10 = 0;
    Nombre = nombre;
}

QString TdConSelCtas::dameNombreCompleto(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    try {
        return catalogo().nombreCompleto(ClaveCuenta{a, b, c, d, e, f, g, h, i, j}, Tabla);
    } catch (const std::exception&) {
        return QString();
    }
}

QString TdConSelCtas::dameNombreCuenta(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    try {
        return catalogo().nombreCuenta(ClaveCuenta{a, b, c, d, e, f, g, h, i, j}, Tabla);
    } catch (const std::exception&) {
        return QString();
    }
}
