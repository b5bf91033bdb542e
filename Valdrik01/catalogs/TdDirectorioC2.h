#pragma once
// The contacts directory: one contact at a time, found by its code, with its address,
// classification, job, fiscal, web, addenda, feedlot, foreign-trade, route-sales and
// licence data and its attached files. Saves and deletions go through
// DirectorioContactos, one transaction each; a failure is shown and nothing is written.

#include "platform/widgets/EditBusqueda.h"
#include "screens/Pantalla.h"

#include <QMap>
#include <QVariantMap>
#include <memory>

class ArchivosContacto;
class DirectorioContactos;
class FbQuery;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class GridDatos;
class QStandardItemModel;
class cPNombres;

class TdDirectorioC2 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdDirectorioC2(QWidget* padre = nullptr);
    ~TdDirectorioC2() override;

    // Set by a calling screen before showing it.
    bool esAlta = false;
    bool esModificacion = false;
    int codigoEmpresa = 0;
    int codigoContacto = 0;
    int tipoContacto = 0;

    bool presentaDatos();
    // False when nothing was saved (refused or failed; the failure was shown).
    bool grabaDatos();
    bool borraDatos();
    void nuevoClick();
    void navega(int adonde);  // 0 first, 1 prior, 2 next, 3 last
    void EnterExecute();
    void EscExecute();
    void preparaQryArchivos();
    bool agregaArchivo(const QString& ruta);
    bool verArchivo();
    bool borraArchivo();

    QString estado() const;
    QLineEdit* campo(const QString& columna) const { return campos_.value(columna); }
    QLabel* etiqueta(const QString& columna) const { return etiquetas_.value(columna); }
    QTabWidget* pestanas() const { return tabs_; }
    QListWidget* listaDirectorios() const { return dirWeb_; }
    QListWidget* listaDerechos() const { return derWeb_; }
    QPlainTextEdit* observaciones() const { return observ_; }
    QCheckBox* principal() const { return principal_; }
    QPushButton* bGrabar() const { return grabar_; }
    GridDatos* archivos() const { return archivos_; }
    QStandardItemModel* modeloArchivos() const { return modeloArch_; }
    int codigoCargado() const { return cargado_; }
    // The ellipsis of a code field (by column), nullptr for a field without a selection.
    QToolButton* botonBusqueda(const QString& columna) const;

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* agregaCampo(QWidget* pagina, const QString& columna, const QString& objeto, const QString& titulo,
                           bool conNombre = false);
    void ponEstado(const QString& s);
    void cambio();
    void limpia();
    void llena(const QVariantMap& fila);
    QVariantMap valores() const;
    void ponNombre(const QString& columna);
    // The selection of a code field, and where the cursor goes once a row was chosen.
    std::optional<EditBusqueda::Eleccion> eligeCampo(const QString& columna);
    void trasElegir(const QString& columna);
    int entero(const QString& columna) const;
    void llenaListas();

    std::unique_ptr<DirectorioContactos> dir_;
    std::unique_ptr<ArchivosContacto> arch_;
    std::unique_ptr<FbQuery> qNombres_;
    std::unique_ptr<cPNombres> nombres_;
    QMap<QString, QLineEdit*> campos_;
    QMap<QString, QLabel*> etiquetas_;
    QList<QWidget*> orden_;
    QTabWidget* tabs_;
    QLabel* sbEstado_;
    QDateEdit* fecAlta_;
    QDateEdit* fecLicencia_;
    QCheckBox* principal_;
    QPlainTextEdit* observ_;
    QListWidget* dirWeb_;
    QListWidget* derWeb_;
    QComboBox* rvEmpresa_;
    GridDatos* archivos_;
    QStandardItemModel* modeloArch_;
    QPushButton* grabar_;
    QPushButton* borrar_;
    QPushButton* otro_;
    QPushButton* verArch_;
    QPushButton* borrarArch_;
    QList<int> lista_;
    int cargado_ = -1;
    bool nuevo_ = false;
    bool cargando_ = false;
};
