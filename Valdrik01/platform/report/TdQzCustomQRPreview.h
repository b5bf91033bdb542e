#pragma once
// The report preview window every report opens: page navigation, zoom, printer set-up,
// printing, export to PDF, spreadsheet and RTF, and sending the PDF by e-mail.
//
// The window holds the pages of the run, not the report, so the caller may free the
// report once a non-modal preview returns; printing from the window prints those pages.
// The window exists while the report is laid out for it, so a layout's handlers can find
// it (abiertas) and hide its buttons by name: "dxBBPrint" ("Imprimir"), "dxBBPrintSetup"
// ("Configurar Impresora"), "dxBBExportPDF" ("PDF"), "dxBBExportXLS" ("XLS"),
// "dxBBExportRtf" ("RTF") and "dxBBEmailPDF" ("Enviar Correo").

#include "platform/report/PaginaReporte.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;
class VistaPagina;

class TdQzCustomQRPreview : public QDialog {
    Q_OBJECT
public:
    explicit TdQzCustomQRPreview(QWidget* padre = nullptr);
    ~TdQzCustomQRPreview() override;

    // Opens a window, lays the report out with it open, and shows the pages: modal returns
    // when the user closes it, non-modal at once (the window then frees itself on close).
    // A failing layout closes the window and its error goes on to the caller.
    static void muestra(const std::function<Documento()>& prepara, bool modal);
    // The preview windows open now.
    static QList<TdQzCustomQRPreview*> abiertas();

    void setDocumento(Documento documento);
    const Documento& documento() const { return documento_; }

    // --- navigation (pages numbered from 0) and zoom (1 = actual size)
    int indicePagina() const { return indice_; }
    void irAPagina(int indice);
    void primeraPagina() { irAPagina(0); }
    void anteriorPagina() { irAPagina(indice_ - 1); }
    void siguientePagina() { irAPagina(indice_ + 1); }
    void ultimaPagina() { irAPagina(documento_.numeroPaginas() - 1); }
    double zoom() const { return zoom_; }
    void setZoom(double factor);
    void ajustaAncho();
    void paginaCompleta();

    QToolButton* boton(const QString& nombre) const;
    void ocultaBoton(const QString& nombre);

    // --- what the buttons do once they have a file name; throw ErrorReporte
    void exportaPDF(const QString& ruta);
    void exportaHoja(const QString& ruta);
    void exportaRtf(const QString& ruta);
    // Prints the pages on the window's printer (the default one until set up).
    void imprime();
    QPrinter& impresora();

    // The mail code installs how a PDF is sent; without it the e-mail button is disabled.
    using EnvioCorreo =
        std::function<void(const QString& rutaPdf, const QString& titulo, QWidget* padre)>;
    static void setEnvioCorreo(EnvioCorreo envio);
    // Tests replace the save-file dialog (an empty answer is a cancel).
    using EligeArchivo = std::function<QString(
        QWidget* padre, const QString& titulo, const QString& sugerido, const QString& filtro)>;
    static void setEligeArchivo(EligeArchivo elige);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    QToolButton* agregaBoton(const QString& nombre, const QString& texto, const QString& ayuda);
    void actualiza();
    QString pideArchivo(const QString& titulo, const QString& extension, const QString& filtro);
    void guarda(const QString& titulo, const QString& extension, const QString& filtro,
        void (TdQzCustomQRPreview::*exporta)(const QString&));
    void configuraImpresora();
    void imprimeConMensaje();
    void enviaCorreo();

    Documento documento_;
    int indice_ = 0;
    double zoom_ = 1.0;
    QScrollArea* area_ = nullptr;
    VistaPagina* vista_ = nullptr;
    QLabel* lPagina_ = nullptr;
    QLabel* lZoom_ = nullptr;
    std::unique_ptr<QPrinter> impresora_;
    bool cerrada_ = false;
};
