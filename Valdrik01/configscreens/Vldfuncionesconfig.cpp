#include "configscreens/Vldfuncionesconfig.h"

#include "configscreens/logica/ConfigGuardadas.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridPivote.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QBuffer>
#include <QMenu>

FuncionesConfig::FuncionesConfig() = default;

FuncionesConfig::FuncionesConfig(GridPivote* pivot) : Pivot(pivot) {}

void FuncionesConfig::cargaMenus(QMenu* reportes, const QString& forma)
{
    if (!reportes) return;
    for (QAction* a : reportes->actions()) {
        if (QMenu* sub = a->menu()) sub->deleteLater();
        reportes->removeAction(a);
        a->deleteLater();
    }
    if (!DMValdrik || !DMValdrik->IBBasesD1) return;
    std::vector<ConfigGuardada> filas;
    try {
        AlmacenConfig almacen(*DMValdrik->IBBasesD1, instal.nombreTabla(QStringLiteral("CONFI_")));
        filas = almacen.lista(forma);
    } catch (const std::exception&) {
        return;  // the menu stays empty, as it always did
    }
    int n = 1;
    QString grupo;
    QMenu* actual = nullptr;
    for (const ConfigGuardada& c : filas) {
        FormaMenu = c.forma.trimmed();
        const QString g = c.grupo.trimmed();
        // A row without a group read before any group still gets a sub-menu of its own.
        if (!actual || g != grupo) {
            grupo = g;
            actual = reportes->addMenu(g);
            actual->setObjectName(QStringLiteral("cat%1").arg(n));
        }
        QAction* a = actual->addAction(c.nombre.trimmed());
        a->setObjectName(QStringLiteral("btn%1").arg(n));
        a->setData(c.codigo);
        connect(a, &QAction::triggered, this, [this, a] { menuClick(a); });
        ++n;
    }
}

void FuncionesConfig::menuClick(QAction* entrada)
{
    if (!entrada || !Pivot || !DMValdrik || !DMValdrik->IBBasesD1) return;
    try {
        AlmacenConfig almacen(*DMValdrik->IBBasesD1, instal.nombreTabla(QStringLiteral("CONFI_")));
        bool existe = false;
        QByteArray datos = almacen.datos(FormaMenu, entrada->data().toInt(), &existe);
        if (!existe || datos.isEmpty()) {
            mensajes::advierte(QStringLiteral("La configuración \"%1\" ya no existe.").arg(entrada->text()));
            return;
        }
        QBuffer flujo(&datos);
        flujo.open(QIODevice::ReadOnly);
        Pivot->restauraDisposicion(flujo);
        Pivot->expandeTodo();
    } catch (const ErrorDisposicion& e) {
        mensajes::error(e.mensaje());
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
    }
}
