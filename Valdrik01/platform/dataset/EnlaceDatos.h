#pragma once
// Editors bound to the fields of an editable dataset (the screens' data-aware
// editors). Each bound editor shows its field of the current row and follows every
// move and change of the dataset. A change the user makes puts the dataset into edit
// when it is not (only with auto-edit on: without it the editors are read-only until
// the screen itself starts an edit) and writes the field; nothing is written to the
// database before the dataset's post.
//
// Values: line editors write their text (an empty text writes null unless the field
// holds text), numeric editors their value, date editors yyyymmdd integers (0 when
// empty) or a timestamp, check boxes 1/0, choosers the index chosen.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "platform/grid/MascaraColumna.h"

class ConjuntoDatos;
class EditNumerico;
class FechaNula;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class EnlaceDatos : public QObject {
    Q_OBJECT
public:
    enum class FormaFecha { Entera, FechaHora };

    explicit EnlaceDatos(ConjuntoDatos* conjunto, QObject* padre = nullptr);
    ConjuntoDatos* conjunto() const { return c_; }

    void enlaza(QLineEdit* editor, const QString& campo);
    void enlaza(EditNumerico* editor, const QString& campo);
    void enlaza(FechaNula* editor, const QString& campo, FormaFecha forma = FormaFecha::Entera);
    void enlaza(QCheckBox* editor, const QString& campo);
    void enlaza(QComboBox* editor, const QString& campo);
    void enlaza(QPlainTextEdit* editor, const QString& campo);
    // Display only, through an optional mask.
    void enlaza(QLabel* etiqueta, const QString& campo,
                const MascaraColumna& mascara = MascaraColumna());
    // Keeps a bound editor read-only whatever the dataset's state.
    void setSoloLectura(QWidget* editor, bool si);

    // The message shown when a change cannot start an edit (the dataset's own reason
    // when empty).
    void setMensajeRechazo(const QString& texto, const QString& titulo = QString());

    // Shows every bound editor's field again.
    void muestra();

signals:
    // A change typed by the user could not be written; the editor shows the field again.
    void rechazado(QWidget* editor);

private:
    struct Enlace {
        QPointer<QWidget> editor;
        QString campo;
        std::function<void()> muestra;
        std::function<void(bool)> soloLectura;
        bool forzado = false;
    };

    void agrega(QWidget* editor, const QString& campo, std::function<void()> muestra,
                std::function<void(bool)> soloLectura = {});
    // Writes a value typed by the user; false when it was refused.
    bool escribe(QWidget* editor, const QString& campo, const QVariant& valor);
    void muestraCampo(int indice);
    void ajustaSoloLectura();
    QVariant valorCampo(const QString& campo) const;

    QPointer<ConjuntoDatos> c_;
    std::vector<Enlace> enlaces_;
    QString mensajeRechazo_;
    QString tituloRechazo_;
    QWidget* escribiendo_ = nullptr;
    bool mostrando_ = false;
};
