#pragma once
// "Guardar Configuración": names and stores a pivot grid's current layout for the calling
// screen, or deletes the ticked layouts of that screen. The caller fills DatosConfig and
// FormaConfig, shows it modally and rebuilds its menu when the result is OK.

#include "screens/Pantalla.h"

#include <memory>

class QBuffer;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

class TdGuardaConfig : public PantallaModal {
    Q_OBJECT
public:
    explicit TdGuardaConfig(QWidget* padre = nullptr);
    ~TdGuardaConfig() override;

    QBuffer* DatosConfig = nullptr;  // the caller's stream; an empty one of its own until set
    QString Query = QStringLiteral(" ");
    QString FormaConfig;

    Q_INVOKABLE void FormShow();
    Q_INVOKABLE void bGrabarClick();
    Q_INVOKABLE void cxEliminaClick();
    void CargaGridElimina();

    QLineEdit* cxNombre = nullptr;
    QComboBox* cxGrupo = nullptr;
    QPlainTextEdit* cxDescripcion = nullptr;
    QPlainTextEdit* cxQuery = nullptr;
    QTableWidget* DBGrid1 = nullptr;

protected:
    void alMostrar() override { FormShow(); }

private:
    std::unique_ptr<QBuffer> propio_;
};
