#pragma once
// The files attached to an article, in the company's file store (AlmacenArchivos, link
// kind 13 with the article's code). Removing the article's link removes the stored file
// when nothing else links to it.
//
// "Ver" writes the file into a folder of the user's own under the system's temporary
// folder, under its stored name stripped of anything that could name another folder.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class FbDatabase;
class FbQuery;
class FbTransaction;
class GridDatos;
class ModeloConsulta;
class QPushButton;

namespace archivos {

constexpr int kTipoArticulo = 13;

// Stores the file's content and links it to the article; returns the stored number.
// Throws FbError (nothing written), also when the file cannot be read.
int agrega(FbDatabase& db, const QString& codArt, const QString& ruta);
// Replaces a stored file's description.
void describe(FbDatabase& db, int codigo, const QString& descripcion);
// Removes the article's link; the stored file goes too when no other link names it.
// True when the stored file was removed.
bool quita(FbDatabase& db, const QString& codArt, int codigo);
// A stored name made safe to be a file name in one folder: no folder separators, no
// leading dots, the extension replaced by the stored one.
QString nombreSeguro(const QString& nomArch, const QString& extension);
// Writes the stored file into the user's temporary folder; returns the path written.
// Throws std::runtime_error when it cannot be written.
QString escribeTemporal(FbDatabase& db, int codigo);

}  // namespace archivos

class PaginaArchivosArticulo : public QWidget {
    Q_OBJECT
public:
    explicit PaginaArchivosArticulo(QWidget* padre = nullptr);
    ~PaginaArchivosArticulo() override;

    // Lists the files of the article (its code trimmed).
    void prepara(const QString& codArt);
    void agregarClick();
    void verClick();
    void borrarClick();

    // How the page asks for a file and how it opens one (tests replace them).
    using Selector = std::function<QString(QWidget*)>;
    using Abridor = std::function<void(const QString& ruta)>;
    static void setSelector(Selector s);
    static void setAbridor(Abridor a);

    GridDatos* grid() const { return grid_; }
    ModeloConsulta* modelo() const { return modelo_; }
    QPushButton* bAgregar;
    QPushButton* bVer;
    QPushButton* bBorrar;

private:
    void ajustaBotones();
    QString codArt_;
    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> q_;
    ModeloConsulta* modelo_;
    GridDatos* grid_;
};
