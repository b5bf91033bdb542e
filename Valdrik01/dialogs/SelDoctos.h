#pragma once
// The multi-document look-up with which capture screens choose origin documents: the
// documents of one type narrowed by ranges of series, numbers, parties, sellers,
// warehouses and concepts, by dates and by whether another document already took them
// as origin, shown as a check list of fixed-width lines. The caller takes the checked
// lines and reads each one's series (characters 1 to 5) and number (from character 7).
//
// In other-company mode the dialog reads that company's database through a connection
// of its own, opened for the dialog and closed with it. In secondary mode it lists the
// documents of the type held in the other installation's database ("DBSecundaria"),
// which keeps only documents and lines: no ranges, origins or uses apply there, so the
// range group is hidden and every document of the type is listed.

#include "screens/Pantalla.h"

#include <QStringList>
#include <memory>

class EditBusqueda;
class FbDatabase;
class FechaNula;
class Instalacion;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class TdSelDoctos : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSelDoctos(QWidget* padre = nullptr);
    ~TdSelDoctos() override;

    qint32 tipo = 0;
    QString tablaCliPro;
    bool otraEmpresa = false;
    QString empresa;  // the other company's section in the program INI
    bool secundaria = false;  // the other installation's database instead of the company's

    // The company database the list reads (the data module's company connection until
    // set); the opener that works on another connection hands it here.
    void setBaseDatos(FbDatabase& db) { db_ = &db; }
    FbDatabase& baseDatos() const;

    void poneBusqueda();
    void habilitaLayouts();
    // The checked lines, in list order.
    QStringList seleccionados() const;
    // A line's series (the blank series " " when its five characters are blank) and
    // number; false for a line that is not one of this dialog's.
    static bool leeLinea(const QString& linea, QString& serie, int& noDocto);

    void marcaTodo(bool si);
    void EnterExecute();
    void EscExecute();

    EditBusqueda* cxSerie;
    EditBusqueda* cxNoDocto;
    EditBusqueda* cxCliPro;
    EditBusqueda* cxVendedor;
    EditBusqueda* cxAlmacen;
    EditBusqueda* cxConcepto;
    FechaNula* cxFecIni;
    FechaNula* cxFecFin;
    QCheckBox* cxUlt30Dias;
    QCheckBox* cxVivos;
    QPushButton* bBuscar;
    QListWidget* clLista;
    QPushButton* bTomar;
    QPushButton* bTodo;
    QPushButton* bDTodo;
    QLabel* etiquetaCliPro() const { return lCliPro_; }
    QLabel* etiquetaConcepto() const { return lConcepto_; }

protected:
    void alMostrar() override;
    void done(int resultado) override;

private:
    void alCambiarUlt30();
    QString tabla(const QString& codigo) const;
    // Opens a look-up by class name on one editor; its multiple choice replaces the text.
    void selecciona(EditBusqueda* campo, const QString& clase, const QString& tabla, int empresaDirectorio = -2);

    // The secondary database, connected through the data module when it is not yet.
    FbDatabase& baseSecundaria();
    // The statement of the secondary mode.
    QString sentenciaSecundaria() const;

    QWidget* rangos_;
    QLabel* lCliPro_;
    QLabel* lVendedor_;
    QLabel* lConcepto_;
    std::unique_ptr<Instalacion> otra_;
    std::unique_ptr<FbDatabase> dbOtra_;
    FbDatabase* db_ = nullptr;
};
