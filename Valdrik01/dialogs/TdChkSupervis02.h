#pragma once
// A point-of-sale supervisor authorises one operation with the credential card: the
// scanned 12-digit code (the supervisor's code in its first six digits, the credential
// number in the last six), the supervisor's access key and a comment. The supervisor must
// be active and enabled for today and this hour. After more than three wrong keys the
// dialog closes refused.
//
// Days enabled (DIAS): the weekday digits 1 (Monday) to 7 (Sunday) it holds, blank for
// every day. Hours (HORARIO): "HH:MM-HH:MM", blank for any hour.

#include "screens/Pantalla.h"

class FbDatabase;
class Instalacion;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TdChkSupervis02 : public PantallaModal {
    Q_OBJECT
    Q_PROPERTY(QString accion MEMBER accion)
    Q_PROPERTY(QString supervisor MEMBER supervisor)
    Q_PROPERTY(QString comentarios MEMBER comentarios)
public:
    TdChkSupervis02(FbDatabase& db, const Instalacion& instalacion, QWidget* padre = nullptr);

    QString accion;       // in: what is being authorised
    QString supervisor;   // out: "code-name"
    QString comentarios;  // out

    void bAceptarClick();

    QLabel* lbAccion;
    QLineEdit* cxCodigo;
    QLineEdit* cxClave;
    QPlainTextEdit* cxComentarios;
    QPushButton* bAceptar;
    QPushButton* bCancelar;
    int intentos() const { return intentos_; }

    // Whether a supervisor's days and hours let it authorise at that moment.
    static bool habilitado(const QString& dias, const QString& horario, const QDateTime& momento);

protected:
    void alMostrar() override;

private:
    FbDatabase& db_;
    QString tabla_;
    int intentos_ = 0;
};
