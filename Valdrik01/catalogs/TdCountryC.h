#pragma once
// One row of the political structure (CNTRY_) at a time: the user types or looks up the
// five codes, the dialog shows the row, "Grabar" writes it (update when it exists,
// insert otherwise) and "Borrar" deletes that row only. Opened by the geography
// look-ups' "Agregar" with the parents' codes and the field of the level to add.

#include "dialogs/MantenimientoCatalogo.h"
#include "screens/Pantalla.h"

#include <array>

class EditBusqueda;
class EditNumerico;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdCountryC : public PantallaModal, public MantenimientoCatalogo {
    Q_OBJECT
public:
    explicit TdCountryC(QWidget* padre = nullptr);

    int pais = 0;
    int estado = 0;
    int municipio = 0;
    int poblacion = 0;

    QDialog* dialogo() override { return this; }
    void setTabla(const QString&) override {}
    void setClaves(const QVariantMap& claves, const QString& controlActivo) override;

    // The codes as the fields hold them: leading digits, 0 when none.
    int codigo(int nivel) const;
    // Reads the row of the five codes into the form; true when it exists.
    bool preparaSelect();
    void preparaAuxiliares();
    // The buttons; false when nothing was written.
    bool GrabarClick();
    bool BorrarClick();
    void EnterExecute();
    void EscExecute();
    // Looks a level up with its selection dialog and fills the form from the row chosen.
    void buscaNivel(int nivel);

    std::array<EditBusqueda*, 5> vCodigos;
    std::array<QLabel*, 5> lNombres;
    QLineEdit* vNombre;
    QLineEdit* vCorto;
    QLineEdit* vRefer;
    EditNumerico* vCodPos;
    QComboBox* vClaveSAT;
    QLineEdit* vClaveCNBV;
    EditNumerico* vPonderacion;
    EditNumerico* vPonderacionNac;
    QLineEdit* vClaveBuro;
    QLineEdit* vClaveCCE;
    QLineEdit* vClaveCartaPorte;
    QGroupBox* gFinancieras;
    QPushButton* bGrabar;
    QPushButton* bBorrar;

protected:
    void alMostrar() override;

private:
    void aplicaVisibilidad();
    void enterNivel(int nivel);
    void llena(const QVariantMap& fila, bool conPais);
    QVariantMap leeFila(int nivel, bool* existe);
    QString tabla() const;
    QString controlActivo_;
    QWidget* itemRefer_;
    QWidget* itemClaveSAT_;
    QWidget* itemCodPos_;
};
