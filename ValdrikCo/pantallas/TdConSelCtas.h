#pragma once
// The account selector: a modal tree of the chart of accounts narrowed by a name search.
// The caller creates it, may set CtaMayor (the listing is then that major account) and
// Tabla (another table with the same level columns, Nombre and NomExt), shows it
// modally and, when the result is Ok (1), reads the ten levels and Nombre; levels 6 to 10
// are always 0 after a pick. Any other close leaves every member as the caller set it.
// dameNombreCompleto and dameNombreCuenta work without showing the dialog.

#include "screens/Pantalla.h"

class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class TdConSelCtas : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConSelCtas(QWidget* owner = nullptr);

    int CtaMayor = 0;
    int SubCta = 0;
    int SSubCta = 0;
    int SSSubCta = 0;
    int SubCta05 = 0;
    int SubCta06 = 0;
    int SubCta07 = 0;
    int SubCta08 = 0;
    int SubCta09 = 0;
    int SubCta10 = 0;
    QString Nombre = QStringLiteral(" ");
    QString Tabla;

    QString dameNombreCompleto(int ctaMayor, int subCta, int sSubCta, int ssSubCta, int subCta05, int subCta06,
                               int subCta07, int subCta08, int subCta09, int subCta10);
    QString dameNombreCuenta(int ctaMayor, int subCta, int sSubCta, int ssSubCta, int subCta05, int subCta06,
                             int subCta07, int subCta08, int subCta09, int subCta10);

    // The listing: the caller's major account (or all) with the typed name search.
    void cargaArbol();
    // The whole major account of the row under the cursor, without the search.
    void cargaArbolCuenta();
    // Picks the row under the cursor and closes with Ok; nothing when there is none.
    void elige();

    QLineEdit* cxNombre;
    QTreeWidget* cxDBTreeList1;
    QLabel* cxLNombres;

protected:
    void alMostrar() override;

private:
    void llena(int ctaMayor, const QString& filtro);
    void filaCambio(QTreeWidgetItem* item);
    QTimer* Timer1;
};
