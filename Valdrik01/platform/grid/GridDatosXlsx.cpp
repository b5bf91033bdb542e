// The grid's export to a spreadsheet, written with libxlsxwriter: every row, the
// visible columns in the order shown, band captions merged over their columns, the
// column titles, the cells as their types (numbers and dates stay numbers and dates,
// with the column's format) and the footer summaries.

#include "platform/grid/GridDatos.h"

#include "platform/grid/ModeloCursor.h"
#include "platform/ui/Mensajes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QTableView>
#include <xlsxwriter.h>

namespace {

constexpr int kMaxFilas = 1048576;

class Libro {
public:
    explicit Libro(const QString& archivo)
        : ruta_(archivo.toLocal8Bit()), wb_(workbook_new(ruta_.constData()))
    {
        if (!wb_)
            throw ErrorExportacion(
                QStringLiteral("No se pudo crear la hoja de cálculo %1").arg(archivo));
    }
    ~Libro()
    {
        if (wb_) workbook_close(wb_);
    }
    lxw_workbook* wb() const { return wb_; }
    void cierra(const QString& archivo)
    {
        const lxw_error e = workbook_close(wb_);
        wb_ = nullptr;
        if (e != LXW_NO_ERROR)
            throw ErrorExportacion(QStringLiteral("No se pudo escribir la hoja de cálculo %1: %2")
                                       .arg(archivo, QString::fromUtf8(lxw_strerror(e))));
    }
    // One format per number format text (plus bold for titles and footers).
    lxw_format* formato(const QString& numero, bool negrita = false)
    {
        const QString clave = numero + (negrita ? QStringLiteral("|b") : QString());
        auto i = formatos_.find(clave);
        if (i != formatos_.end()) return i.value();
        lxw_format* f = workbook_add_format(wb_);
        if (!numero.isEmpty()) format_set_num_format(f, numero.toUtf8().constData());
        if (negrita) format_set_bold(f);
        formatos_.insert(clave, f);
        return f;
    }

private:
    QByteArray ruta_;
    lxw_workbook* wb_;
    QHash<QString, lxw_format*> formatos_;
};

lxw_datetime aFecha(const QDate& d, const QTime& t)
{
    lxw_datetime r{};
    if (d.isValid()) {
        r.year = d.year();
        r.month = d.month();
        r.day = d.day();
    }
    if (t.isValid()) {
        r.hour = t.hour();
        r.min = t.minute();
        r.sec = t.second() + t.msec() / 1000.0;
    }
    return r;
}

void escribeCelda(lxw_worksheet* ws, Libro& libro, int fila, int col, const QVariant& v,
                  const MascaraColumna& mascara)
{
    if (!v.isValid() || v.isNull()) return;
    const QString formato = mascara.formatoExcel();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        worksheet_write_number(ws, fila, col, v.toDouble(),
                               formato.isEmpty() ? nullptr : libro.formato(formato));
        return;
    case QMetaType::Bool: worksheet_write_boolean(ws, fila, col, v.toBool(), nullptr); return;
    case QMetaType::QDate: {
        lxw_datetime d = aFecha(v.toDate(), QTime());
        worksheet_write_datetime(
            ws, fila, col, &d,
            libro.formato(formato.isEmpty() ? QStringLiteral("dd/mm/yyyy") : formato));
        return;
    }
    case QMetaType::QTime: {
        lxw_datetime d = aFecha(QDate(), v.toTime());
        worksheet_write_datetime(
            ws, fila, col, &d,
            libro.formato(formato.isEmpty() ? QStringLiteral("hh:mm:ss") : formato));
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        if (!t.isValid()) return;
        lxw_datetime d = aFecha(t.date(), t.time());
        QString f = formato;
        if (f.isEmpty())
            f = t.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                        : QStringLiteral("dd/mm/yyyy hh:mm:ss");
        worksheet_write_datetime(ws, fila, col, &d, libro.formato(f));
        return;
    }
    case QMetaType::QByteArray:
        worksheet_write_string(ws, fila, col,
                               QString::fromLatin1(v.toByteArray()).toUtf8().constData(), nullptr);
        return;
    default: {
        const QString texto = v.toString();
        if (!texto.isEmpty())
            worksheet_write_string(ws, fila, col, texto.toUtf8().constData(), nullptr);
        return;
    }
    }
}

}  // namespace

void GridDatos::exportaXlsx(const QString& archivo, const QString& hoja)
{
    if (!modelo_) throw ErrorExportacion(QStringLiteral("La rejilla no tiene datos que exportar"));
    leeTodo();
    const QHeaderView* h = vista_->horizontalHeader();
    std::vector<int> columnas;  // model columns in the order shown
    for (int visual = 0; visual < h->count(); ++visual) {
        const int c = h->logicalIndex(visual);
        if (c >= 0 && c < modelo_->columnCount() && !h->isSectionHidden(c)) columnas.push_back(c);
    }
    const int filas = modelo_->rowCount();
    const int extra = (bandas_.empty() ? 0 : 1) + 1 + (resumenes_.empty() ? 0 : 1);
    if (filas + extra > kMaxFilas)
        throw ErrorExportacion(
            QStringLiteral("La rejilla tiene %1 renglones: una hoja de cálculo admite %2")
                .arg(filas)
                .arg(kMaxFilas - extra));

    Libro libro(archivo);
    QByteArray nombre = hoja.left(31).toUtf8();
    if (nombre.isEmpty()
        || workbook_validate_sheet_name(libro.wb(), nombre.constData()) != LXW_NO_ERROR)
        nombre = "Hoja1";
    lxw_worksheet* ws = workbook_add_worksheet(libro.wb(), nombre.constData());
    if (!ws) throw ErrorExportacion(QStringLiteral("No se pudo crear la hoja %1").arg(hoja));

    std::vector<MascaraColumna> mascaras;
    for (int c : columnas) mascaras.push_back(mascaraDeColumna(*modelo_, c));
    int fila = 0;
    if (!bandas_.empty()) {
        lxw_format* f = libro.formato(QString(), true);
        format_set_align(f, LXW_ALIGN_CENTER);
        for (const Banda& b : bandas_) {
            int desde = INT_MAX, hasta = -1;
            for (int c : b.columnas) {
                const auto it = std::find(columnas.begin(), columnas.end(), c);
                if (it == columnas.end()) continue;
                const int pos = static_cast<int>(it - columnas.begin());
                desde = std::min(desde, pos);
                hasta = std::max(hasta, pos);
            }
            if (hasta < 0) continue;
            const QByteArray t = b.titulo.toUtf8();
            if (desde == hasta)
                worksheet_write_string(ws, fila, desde, t.constData(), f);
            else
                worksheet_merge_range(ws, fila, desde, fila, hasta, t.constData(), f);
        }
        ++fila;
    }
    for (size_t k = 0; k < columnas.size(); ++k) {
        const QString titulo = modelo_->headerData(columnas[k], Qt::Horizontal).toString();
        worksheet_write_string(ws, fila, static_cast<lxw_col_t>(k), titulo.toUtf8().constData(),
                               libro.formato(QString(), true));
        const double ancho = std::clamp(h->sectionSize(columnas[k]) / 7.0, 6.0, 80.0);
        worksheet_set_column(ws, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k), ancho,
                             nullptr);
    }
    ++fila;
    for (int f = 0; f < filas; ++f, ++fila)
        for (size_t k = 0; k < columnas.size(); ++k) {
            const QVariant v = modelo_->data(modelo_->index(f, columnas[k]), rolgrid::Valor);
            const QVariant celda = mascaras[k].vacia() ? v : mascaras[k].valorCelda(v);
            escribeCelda(ws, libro, fila, static_cast<int>(k), celda, mascaras[k]);
        }
    if (!resumenes_.empty()) {
        calculaResumenes();
        for (size_t r = 0; r < resumenes_.size(); ++r) {
            const auto it = std::find(columnas.begin(), columnas.end(), resumenes_[r].columna);
            if (it == columnas.end()) continue;
            QString formato = resumenes_[r].formato;
            if (resumenes_[r].tipo == Resumen::Cuenta && formato.isEmpty())
                formato = QStringLiteral("0");
            const MascaraColumna m = formato.isEmpty()
                                         ? mascaraDeColumna(*modelo_, resumenes_[r].columna)
                                         : MascaraColumna::numero(formato);
            const QString fx = m.clase() == MascaraColumna::Clase::Numero
                                   ? m.formatoExcel()
                                   : QStringLiteral("#,##0.00");
            worksheet_write_number(ws, fila, static_cast<lxw_col_t>(it - columnas.begin()),
                                   valores_[r], libro.formato(fx, true));
        }
    }
    libro.cierra(archivo);
}

bool GridDatos::exportaHojaCalculo(const QString& titulo, const QString& nombreArchivo)
{
    const QString filtro = QStringLiteral("Libro de Excel (*.xlsx)");
    QString archivo;
    if (const SelectorArchivo& s = selector(); s)
        archivo = s(this, titulo, nombreArchivo, filtro);
    else
        archivo = QFileDialog::getSaveFileName(this, titulo, nombreArchivo, filtro);
    if (archivo.isEmpty()) return false;
    const QString sufijo = QFileInfo(archivo).suffix().toLower();
    if (sufijo == QLatin1String("xls"))
        archivo += u'x';
    else if (sufijo != QLatin1String("xlsx"))
        archivo += QStringLiteral(".xlsx");
    try {
        exportaXlsx(archivo);
    } catch (const ErrorExportacion& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    return true;
}
