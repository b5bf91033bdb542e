#include "dialogs/SelComun.h"

#include "platform/grid/MascaraColumna.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

namespace sel {

QString tablaDe(const QString& codigo)
{
    try {
        return instal.nombreTabla(codigo);
    } catch (const std::exception&) {
        return QString();
    }
}

Declaracion especGiros(const QString& busqueda, const QString& lista)
{
    Declaracion s;
    s.caption = QStringLiteral("Seleccione");
    s.captionTitulo = QStringLiteral("Selección de %1");
    s.etiquetaBusqueda = QStringLiteral("Nombre:");
    s.nombreBuscador = QStringLiteral("cxBuscar");
    s.nombreTomar = QStringLiteral("cxTomar");
    s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                  {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
    s.campoCodigo = QStringLiteral("CODIGO");
    s.sentencia = busqueda;
    s.sentenciaLista = lista;
    s.primera = Primera::Lista;
    s.opciones = MarcaPrimero | BuscarSigueSiVacio | NavegaMarcando | TimerHabilitaBuscar | OcultaAlAgregar;
    s.errorLista = QStringLiteral("Error: %1");
    s.errorBusqueda = QStringLiteral("%1");
    return s;
}

QString fechaCorta(const QVariant& v)
{
    return MascaraColumna::fechaEntera().texto(v);
}

}  // namespace sel
