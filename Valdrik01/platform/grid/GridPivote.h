#pragma once
// A pivot grid: rows of named fields summed by the values of the fields placed in rows
// and columns. The user moves a field between areas from the header's menu; the whole
// arrangement (areas, order within each area, sort direction, expansion) is written to
// a stream and restored from one, so screens can keep named layouts of it.
//
// The stream is this widget's own (a tagged JSON text). Restoring only rearranges the
// fields the grid already has: an unknown field is ignored, and a stream that cannot be
// read leaves the arrangement as it was.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <stdexcept>
#include <vector>

class QIODevice;
class QStandardItemModel;
class QTableView;

class ErrorDisposicion : public std::runtime_error {
public:
    explicit ErrorDisposicion(const QString& m) : std::runtime_error(m.toStdString()), m_(m) {}
    QString mensaje() const { return m_; }

private:
    QString m_;
};

class GridPivote : public QWidget {
    Q_OBJECT
public:
    enum class Area { Fila, Columna, Filtro, Datos, Oculto };
    struct Campo {
        QString nombre;
        QString titulo;
        Area area = Area::Oculto;
        int indice = 0;          // order within its area
        bool descendente = false;
        bool expandido = false;
    };

    explicit GridPivote(QWidget* padre = nullptr);

    void agregaCampo(const QString& nombre, const QString& titulo, Area area, int indice = 0);
    void setDatos(std::vector<std::vector<QVariant>> filas);  // one value per field, in order
    const std::vector<Campo>& campos() const { return campos_; }
    const Campo* campo(const QString& nombre) const;
    void setArea(const QString& nombre, Area area, int indice);
    void setDescendente(const QString& nombre, bool descendente);

    void guardaDisposicion(QIODevice& flujo) const;
    // ErrorDisposicion when the stream cannot be read (nothing changed then).
    void restauraDisposicion(QIODevice& flujo);
    void expandeTodo();

    // The computed table as shown: header texts and cells.
    QStringList encabezados() const;
    QString celda(int fila, int columna) const;
    int filas() const;
    QTableView* vista() const { return vista_; }

signals:
    void disposicionCambiada();

private:
    void recalcula();
    std::vector<int> enArea(Area a) const;
    void menuCampos(const QPoint& p);

    std::vector<Campo> campos_;
    std::vector<std::vector<QVariant>> datos_;
    QTableView* vista_;
    QStandardItemModel* modelo_;
};
