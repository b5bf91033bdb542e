#pragma once
// Loads the module packages beside the executable off the main thread, reporting each
// one to the login dialog on the main thread, and then the end of the loading.

#include <QString>
#include <QThread>
#include <functional>

class THModulos : public QThread {
    Q_OBJECT
public:
    using EventoModulo = std::function<void(THModulos* sender, const QString& modulo,
                                            const QString& mensaje, bool cargado)>;
    using EventoFin = std::function<void(THModulos* sender)>;

    THModulos();

    EventoModulo OnModuloActivado;
    EventoFin OnCargaFinalizada;
    QString modulo;
    bool cargado = false;
    QString mensaje;

    // The folder the packages are looked for in (the executable's by default).
    QString carpeta;
    // The package files in loading order.
    static QStringList archivos();
    // Frees the thread when it ends (the creator keeps no reference).
    void setFreeOnTerminate(bool si);

protected:
    void run() override;

private:
    void DoModuloActivado();
    void DoCargaFinalizada();
    void sincroniza(const std::function<void()>& f);
};
