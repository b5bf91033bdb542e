#pragma once
// Base of the module form of every package. The form is never shown: it is the door
// through which the main program and the other packages reach a package by name,
// opening its screens (muestraForma<Screen>) and running its batch processes
// (proceso<Name>), both Q_INVOKABLE methods without arguments found by their names.

#include <QObject>
#include <QString>

class TdBaseModuloForm : public QObject {
    Q_OBJECT
public:
    explicit TdBaseModuloForm(QObject* owner = nullptr);
    ~TdBaseModuloForm() override;

    // Invokes "muestraForma" + nombre; nothing when the class has no such method.
    // An exception of the invoked method reaches the caller. True when one ran.
    bool showForma(const QString& nombre);
    // Invokes "proceso" + nombre synchronously; nothing when there is none.
    bool ejecutaProceso(const QString& nombre);

    // Exchange fields between a caller and the processes it runs by name; nothing in
    // the base reads or writes them, and they keep their values between calls.
    QString resultadoLista;
    QString texto1;
    int folioFinal = 0;
    int noAprobacion = 0;
    int anoAprobacion = 0;
    int tipo = 0;
    QString serie;
    int noDocto = 0;
    int fecha = 0;
    int formato = 0;
    bool regenerar = false;
    QString mensaje;
    QString archivoXML;
    QString archivoPDF;
    QString archivoPDFCliente;
    QString textoExtra1;
    QString textoExtra2;

private:
    bool invocaConPrefijo(const char* prefijo, const QString& nombre);
};
