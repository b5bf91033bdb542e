#include "dialogs/SelSat.h"

#include "platform/db/FbDatabase.h"

using namespace sel;

namespace {

sel::Declaracion declaracionSat(const QString& codigoTabla)
{
    Declaracion s;
    s.caption = codigoTabla == QLatin1String("SATMP_")
                    ? QStringLiteral("Selección de Material Peligroso (SAT)")
                    : QStringLiteral("Selección de Clave de Producto o Servicio (SAT)");
    s.etiquetaBusqueda = QStringLiteral("Clave o Descripción:");
    s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Clave")},
                  {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")}};
    s.campoCodigo = QStringLiteral("CODIGO");
    // the table code is one of the two above, never the user's
    s.sentencia = QStringLiteral("select Codigo, Nombre from {t:%1} where 1=1 {cond} order by Codigo").arg(codigoTabla);
    s.buscadas = {QStringLiteral("Codigo"), QStringLiteral("Nombre")};
    s.opciones = CodigoTexto | MarcaAlBuscar | NavegaMarcando;
    s.errorBusqueda = QStringLiteral("No se pudo leer el catálogo del SAT: %1");
    s.ancho = 760;
    s.alto = 520;
    return s;
}

}  // namespace

TdSelSat::TdSelSat(const QString& codigoTabla, QWidget* padre) : TdSelFrame(declaracionSat(codigoTabla), padre)
{
    setBarraVisible(false);
}

std::optional<QString> TdSelSat::descripcion(FbDatabase& db, const QString& codigoTabla, const QString& clave)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Nombre from %1 where Codigo = :codigo").arg(nombreTabla(codigoTabla)));
    q.paramByName(QStringLiteral("codigo")).setString(clave.trimmed());
    q.open();
    std::optional<QString> nombre;
    if (!q.eof()) nombre = q.fieldByName(QStringLiteral("NOMBRE")).asString().trimmed();
    q.close();
    tr.commit();
    return nombre;
}

QString TdSelSat::nombreCatalogo(const QString& codigoTabla)
{
    return codigoTabla == QLatin1String("SATMP_") ? QStringLiteral("Catálogo de Materiales Peligrosos")
                                                  : QStringLiteral("Catálogo de Productos/Servicios");
}
