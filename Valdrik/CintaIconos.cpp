#include "CintaIconos.h"

#include <QApplication>
#include <QStyle>

namespace cintaIconos {

namespace {

struct Regla {
    const char* palabras;  // '|'-separated fragments of the caption, lower case, no accents
    const char* icono;
};

// Subjects first: the icon says what the option works on.
const Regla kTemas[] = {
    {"acerca de", "help-about"},
    {"cerrar ventanas", "window-close"},
    {"minimizar", "window-minimize"},
    {"maximizar", "window-maximize"},
    {"barra lateral|barra hacia", "view-split-left-right"},
    {"ventanas activas", "document-multiple"},
    {"excel", "x-office-spreadsheet"},
    {"csv|txt|prn |importa|conv. de", "document-import"},
    {"envia|enviar|exporta", "document-export"},
    {"respaldo", "document-save"},
    {"ftp|internet|tiendas|ecommerce", "network-connect"},
    {"permisos", "document-encrypt"},
    {"usuario", "system-users"},
    {"grafic", "office-chart-bar"},
    {"etiqueta|codigo|cbb", "view-barcode"},
    {"cfd|comprobantes fiscales|xml|certificad|sat", "view-certificate"},
    {"precio|tipo de cambio|tipos de cambio", "view-currency-list"},
    {"cliente", "view-pim-contacts"},
    {"proveedor|directorio", "x-office-address-book"},
    {"banco|cheque", "view-bank"},
    {"caja|cobranza|abono|pago|recibo|cartera", "view-financial-list"},
    {"kardex|existencia|inventario|almacen|tarima", "package-x-generic"},
    {"calendario|fecha|programa|actividades|vacaciones", "view-calendar"},
    {"borrado|elimina|quita", "edit-delete"},
    {"trazabilidad|rastrea|embarque|ruta|traslado", "map-flat"},
};

// Kinds: the generic icon when no subject fits.
const Regla kClases[] = {
    {"relaci|reporte|resumen|diario|analisis|analitic|balanza|mayor|verificador|antiguedad|"
     "estado de cuenta|auxiliar|comparativo|listado|informe|impresion",
     "office-report"},
    {"consulta|busca", "edit-find"},
    {"configura|personaliza|generales|parametro|tipos de|tipo de|segmentos", "configure"},
    {"reaplica|regenera|generacion|genera |cierre|cierra|calculo|transfer|ajuste|recalcula|"
     "sincroniza|aplicacion|utileria|reordenar|copia|asigna|proceso|reproceso|costeo",
     "system-run"},
    {"catalogo|mantenimiento|mantto|articulos|productos|datos", "view-list-details"},
    {"factura|remisi|nota|pedido|cotiza|compra|devoluci|entrada|salida|poliza|orden|requisici|"
     "contrato|solicitud|traspaso|captura|recepcion|venta|documento|apartado|consigna",
     "x-office-document"},
};

constexpr const char* kMenu = "folder-documents";
constexpr const char* kOpcion = "document-properties";

QString normaliza(const QString& texto)
{
    QString s = texto.normalized(QString::NormalizationForm_D).toLower();
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c.category() != QChar::Mark_NonSpacing && c != QLatin1Char('&')) r.append(c);
    return r;
}

const char* busca(const QString& texto, const Regla* reglas, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (const QString& p : QString::fromLatin1(reglas[i].palabras).split(QLatin1Char('|')))
            if (texto.contains(p)) return reglas[i].icono;
    return nullptr;
}

const char* generico(const QString& texto, char tipo)
{
    if (const char* c = busca(texto, kClases, std::size(kClases))) return c;
    return tipo == 'S' ? kMenu : kOpcion;
}

}  // namespace

void instalaTema()
{
    if (QIcon::themeName() == QLatin1String(kTema)) return;
    QStringList rutas = QIcon::themeSearchPaths();
    if (!rutas.contains(QLatin1String(kCarpetaTemas))) rutas.prepend(QLatin1String(kCarpetaTemas));
    QIcon::setThemeSearchPaths(rutas);
    QIcon::setThemeName(QLatin1String(kTema));
}

QString nombreIcono(const QString& titulo, char tipo)
{
    const QString t = normaliza(titulo);
    if (const char* i = busca(t, kTemas, std::size(kTemas))) return QLatin1String(i);
    return QLatin1String(generico(t, tipo));
}

QIcon icono(const QString& titulo, char tipo)
{
    instalaTema();
    QIcon i = QIcon::fromTheme(nombreIcono(titulo, tipo));
    if (i.isNull()) i = QIcon::fromTheme(QLatin1String(generico(normaliza(titulo), tipo)));
    if (i.isNull() && qApp) i = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return i;
}

}  // namespace cintaIconos
