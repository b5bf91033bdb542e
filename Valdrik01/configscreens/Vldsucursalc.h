#pragma once
// The branches catalogue: the company's branches with their data and the settings the
// financing, pawnshop and vehicle-rental modules take from a branch. Opened modally; each
// save and deletion is committed at once and recorded in the document-change log.

#include "configscreens/logica/CatalogoSucursales.h"
#include "screens/Pantalla.h"

#include <QHash>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TdSucursalC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSucursalC(QWidget* padre = nullptr);
    ~TdSucursalC() override;

    QString tablaSucursales;  // physical table name; the settings' own when left empty

    Q_INVOKABLE void FormShow();
    Q_INVOKABLE void cxButton1Click();  // "Adicionar"
    Q_INVOKABLE void bGrabarClick();    // "Grabar"
    Q_INVOKABLE void cxButton2Click();  // "Borrar"
    void seleccionaFila(int fila);

    QWidget* editor(const QString& columna) const { return editores_.value(columna.toUpper()); }
    QTableWidget* lista() const { return lista_; }
    bool editando() const { return estado_ != Estado::Navegando; }

protected:
    void alMostrar() override { FormShow(); }

private:
    enum class Estado { Navegando, Editando, Insertando };
    void construye();
    void recarga(long seleccionar);
    void muestraRegistro(const sucursalesc::Registro& r);
    sucursalesc::Registro registroPantalla() const;
    void cambiaEstado(Estado e);
    void preparaAuxiliares();
    sucursalesc::Catalogo& catalogo();

    std::unique_ptr<sucursalesc::Catalogo> catalogo_;
    QTableWidget* lista_ = nullptr;
    QLabel* pie_ = nullptr;
    QTabWidget* modulos_ = nullptr;
    QPushButton* bGrabar_ = nullptr;
    QHash<QString, QWidget*> editores_;
    std::vector<sucursalesc::Registro> filas_;
    Estado estado_ = Estado::Navegando;
    long codigoAnterior_ = 0;
    bool cargando_ = false;
};
