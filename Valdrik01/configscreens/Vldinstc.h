#pragma once
// "Configuración de Bases de Datos y Archivos": where the company database is, the name
// part of every company table, the supplies and secondary databases and the payroll INI.
// It edits members of the settings object and has the object write itself, with
// verificaArchivos set so the next opening of the company verifies the schema.
//
// The main window disconnects the company while this screen is open, so the screen
// works on an attachment of its own to the company database.

#include "screens/Pantalla.h"

#include <QHash>
#include <memory>

class FbDatabase;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;

class TdInstalC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdInstalC(QWidget* padre = nullptr);
    ~TdInstalC() override;

    Q_INVOKABLE void FormShow();
    Q_INVOKABLE void muestraPanel(const QString& item);
    QString panelActual() const;
    Q_INVOKABLE void poneDataBase();
    Q_INVOKABLE void grabaDatos();
    Q_INVOKABLE void cxButton1Click() { grabaDatos(); }
    void vAccesoClick();
    // The table pickers; each returns the picked name part, empty when cancelled.
    QString tomaArchivo(const QString& prefijo);
    QString tomaArchivoI(const QString& prefijo);
    QString tomaArchivoS(const QString& prefijo);
    bool conectaInsumos(const QString& ruta);
    bool conectaSecundaria(const QString& ruta);
    // The picker button of a name edit (by the edit's component name).
    void botonSelector(const QString& componente);

    QLineEdit* edicion(const QString& componente) const { return ediciones_.value(componente); }
    // Tests choose what the picker answers instead of showing it: given the prefix and
    // the database listed, the full table name chosen (empty: cancelled).
    std::function<QString(const QString&, FbDatabase*)> selectorPrueba;

protected:
    void alMostrar() override { FormShow(); }

private:
    void construye();
    FbDatabase* baseEmpresa();
    QString tomaEn(FbDatabase* db, const QString& prefijo);
    bool conecta(std::unique_ptr<FbDatabase>& db, const QString& ruta);

    QListWidget* navegacion_ = nullptr;
    QStackedWidget* detalle_ = nullptr;
    QHash<QString, QWidget*> paneles_;
    QHash<QString, QLineEdit*> ediciones_;
    QButtonGroup* vAcceso_ = nullptr;
    QGroupBox* grupos_[3] = {};
    QComboBox* vProtocolo_ = nullptr;
    std::unique_ptr<FbDatabase> propia_;  // the company, when the main window closed it
    std::unique_ptr<FbDatabase> IBDBInsumos;
    std::unique_ptr<FbDatabase> IBDBSecundaria;
};
