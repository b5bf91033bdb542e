#pragma once
// The account selector: a modal tree of the chart of accounts narrowed by a name search.
// The caller creates it, may set CtaMayor (the listing is then that major account) and
// Tabla (another table with the same level columns, Nombre and NomExt), shows it
// modally and, when the result is Ok (1), reads the ten levels and Nombre; levels 6 to 10
// are always 0 after a pick. Any other close leaves every member as the caller set it.
// dameNombreCompleto and dameNombreCuenta work without showing the dialog.

#include "pantallas/SelArbol.h"

class TdConSelCtas : public SelArbol {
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
    void cargaArbol() override;
    // The whole major account of the row under the cursor, without the search.
    void cargaArbolCuenta();

protected:
    QString nombreCompletoDe(const std::array<int, 5>& nivel) override;
    void tomaFila(const std::array<int, 5>& nivel, const QString& nombre) override;

private:
    void carga(int ctaMayor, const QString& filtro);
};
