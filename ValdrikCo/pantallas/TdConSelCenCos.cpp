#include "pantallas/TdConSelCenCos.h"

#include "cencos/CentrosCostoContables.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {
CentrosCostoContables centros() { return CentrosCostoContables(*DMValdrik->IBBasesD1, instal); }
}  // namespace

TdConSelCenCos::TdConSelCenCos(QWidget* owner)
    : SelArbol(QStringLiteral("dConSelCenCos"), QStringLiteral("dConSelCenCos"),
               {QStringLiteral("Centro de Costos"), QStringLiteral("Departamento 1"), QStringLiteral("Departamento 2"),
                QStringLiteral("Departamento 3"), QStringLiteral("Departamento 4"), QStringLiteral("Nombre"),
                QStringLiteral("Corto")},
               true, owner)
{
    teclas()->setTecla(cxDBTreeList1, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
    teclas()->setTecla(cxNombre, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
}

void TdConSelCenCos::cargaArbol()
{
    paraTimer();
    std::vector<Nodo> nodos;
    try {
        for (const FilaCentroCosto& f : centros().listado(cxNombre->text(), CenCos))
            nodos.push_back({f.nivel, f.nombre, f.corto});
    } catch (const std::exception&) {
        nodos.clear();  // an unreadable tree stays empty
    }
    llena(nodos);
}

QString TdConSelCenCos::nombreCompletoDe(const std::array<int, 5>& nivel)
{
    try {
        return centros().nombreCompleto(nivel);
    } catch (const std::exception&) {
        return QString();
    }
}

void TdConSelCenCos::tomaFila(const std::array<int, 5>& n, const QString& nombre)
{
    CenCos = n[0];
    Depto01 = n[1];
    Depto02 = n[2];
    Depto03 = n[3];
    Depto04 = n[4];
    Depto05 = Depto06 = Depto07 = Depto08 = Depto09 = 0;
    Nombre = nombre;
}
