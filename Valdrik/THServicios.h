#pragma once
// The background services of an open company, one thread per run of one task:
//   200 uploads the queued usage statistics, 600 follows up the SAT mass downloads,
//   700 removes abandoned temporary documents, 400 has no work.
// Each run works on an attachment of its own to the company database (the connection
// of the main thread is never shared across threads), posts short progress texts to the
// main window's services panel and ends; the main window asks the running ones to stop
// and waits for them before it closes the company.
//
// Tasks 200 and 600 run on one workstation at a time: their lock row records the
// attachment that holds it and is taken with one conditional statement, so two
// workstations that try at once never both get it; a row whose attachment the server no
// longer lists is taken over.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <mutex>

class FbDatabase;
class cLog;

struct ParametrosServicio {
    QString baseDatos;        // "server:file" of the open company; empty: none open
    cLog* log = nullptr;      // the activity log of the central data module
    QString urlEstadisticas;  // the usage-statistics endpoint ("" switches the upload off)
    QString rfc;              // the company's tax id
    QString tablaDocto;       // physical names of the document tables
    QString tablaMovto;
};

class THServicios : public QThread {
    Q_OBJECT
public:
    THServicios(const QString& tarea, const ParametrosServicio& parametros);
    ~THServicios() override;

    std::function<void(QObject* sender, const QString& texto)> OnMensajeTexto;
    QString mensaje;
    QString tarea;
    // Where OnMensajeTexto runs (the main window's thread); without one it runs on the
    // thread that posts. Once the receiver is gone, texts are dropped.
    void setReceptor(QObject* r)
    {
        receptor_ = r;
        conReceptor_ = true;
    }

    // The thread's body; also callable directly (tests) on the calling thread.
    void Execute();

    void enviarEstadistica();
    bool enviarGrupo(const QString& cuerpo);
    void verificarDescargasMasivas();
    void verificarDocumentosTCANC();

    // Every text posted so far (tests and diagnosis).
    QStringList publicados() const;

    // The path the statistics are posted to, below the endpoint's address.
    static QString urlEnvio(const QString& base);

protected:
    void run() override { Execute(); }

private:
    void publica(const QString& texto);
    void muestraMensaje(const QString& texto);
    void registra(int tipo, const QString& titulo, int linea, const QString& datos);
    // Takes the lock row of a task with one conditional statement; true when this
    // attachment holds it afterwards.
    bool tomaCandado(const QString& insertaSql, const QString& tomaSql, QString* error);

    QPointer<QObject> receptor_;
    bool conReceptor_ = false;
    ParametrosServicio p_;
    FbDatabase* baseDatos = nullptr;  // the run's own attachment
    mutable std::mutex mutex_;
    QStringList publicados_;
};
