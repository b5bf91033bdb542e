// The rights step of the ribbon set-up: a right the user lacks greys out the items it
// governs. Administrators have every right. Every governed item is enabled first, since
// the window keeps what an earlier login of the run disabled.
#include "Cinta.h"
#include "DisenoCinta.h"
#include "TdMain03.h"

#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QAction>

void TdMain03::aplicaDerechos(TIniFirebird& ini)
{
    const auto& lecturas = diseno::lecturas();
    auto gobernados = [](const diseno::LecturaDerecho& l) {
        return QString::fromUtf8(l.items).split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    auto habilita = [this](const QString& nombre, bool si) {
        if (QAction* a = dxRibbon1->item(nombre)) a->setEnabled(si);
    };
    for (const diseno::LecturaDerecho& l : lecturas)
        for (const QString& n : gobernados(l)) habilita(n, true);
    habilita(QStringLiteral("dxBSIMenuOrdCompras"), true);
    habilita(QStringLiteral("dxBBVldPrn048"), true);
    habilita(QStringLiteral("dxBSIUtilerias"), true);
    dxRibbon1->setTabVisible(QStringLiteral("tabUtilerias"), true);
    if (Administrador != 0) return;

    bool reproceso78Negado = false;
    for (const diseno::LecturaDerecho& l : lecturas) {
        const QString valor = ini.ReadString(UsuarioActual, QString::fromUtf8(l.clave), QStringLiteral("No"));
        const bool negado = !valor.isEmpty() && valor.at(0).toUpper() == QLatin1Char('N');
        switch (l.numero) {
        case 34:  // "Utilerias": the whole tab goes
            if (negado) {
                habilita(QStringLiteral("dxBSIUtilerias"), false);
                dxRibbon1->setTabVisible(QStringLiteral("tabUtilerias"), false);
            }
            continue;
        case 56:  // "Activar Bloqueo de Clientes": no item, the blocking switch
            bloqueaClte = negado ? 0 : 1;
            continue;
        case 78:
            reproceso78Negado = negado;
            continue;
        case 79:  // either of the two reprocessing rights keeps the button
            if (negado && reproceso78Negado) habilita(QStringLiteral("dxBBReproceso"), false);
            continue;
        case 81:  // the report of orders comes back even when the orders menu is refused
            if (!negado) {
                habilita(QStringLiteral("dxBSIMenuOrdCompras"), true);
                habilita(QStringLiteral("dxBBVldPrn048"), true);
            }
            continue;
        default:
            break;
        }
        if (negado)
            for (const QString& n : gobernados(l)) habilita(n, false);
    }
}
