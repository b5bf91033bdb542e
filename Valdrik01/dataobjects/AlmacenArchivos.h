#pragma once
// The company's file store: files kept whole in ARCHI_ and tied to their owners by link
// rows of ARDO2_ (an owner is a document, a contact or an article: its kind in Tipo and
// its key in Serie, NoDocto and CodArt). A file and its link are written in one unit of
// work, the file's code reserved by its own insert; a file goes with its last link.
//
// A viewed file is written under its base name only, in a folder private to this
// process, whatever folder parts the stored name carries.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class FbDatabase;
class Instalacion;

class AlmacenArchivos {
public:
    // Who a file belongs to; unused key parts keep the blank series, 0 and a blank code.
    struct Dueno {
        int tipo = 0;
        QString serie = QStringLiteral(" ");
        int noDocto = 0;
        QString codArt = QStringLiteral(" ");
    };
    struct Archivo {
        int codigo = 0;
        int fecha = 0;  // yyyymmdd of the link
        int hora = 0;   // hhnnss
        QString usuario, nombre, extension, descripcion;
    };

    // On the company's table names (the global installation) or another installation's.
    explicit AlmacenArchivos(FbDatabase& db);
    AlmacenArchivos(FbDatabase& db, const Instalacion& instalacion);

    QList<Archivo> lista(const Dueno& dueno);
    // Stores the file read from disk and links it; returns the file's code. Raises
    // FbError (nothing written), also when the file cannot be read.
    int agrega(const Dueno& dueno, const QString& ruta);
    // The same with the bytes at hand (the name is kept without its folders).
    int agrega(const Dueno& dueno, const QString& nombre, const QByteArray& contenido);
    void describe(int archivo, const QString& descripcion);
    // Removes the owner's link; the stored file goes too when nothing else links it.
    // True when the stored file was removed.
    bool quita(const Dueno& dueno, int archivo);
    QByteArray contenido(int archivo);

    // The file's copy for viewing in the private folder; returns its path. Raises
    // FbError when it is not stored or cannot be written.
    QString escribeCopia(int archivo);
    // Writes the copy and hands it to the desktop's program for its kind.
    QString ver(int archivo);

    static QString carpetaPrivada();
    // The base name of a stored name, folders of either kind of slash dropped.
    static QString nombreBase(const QString& nombre);
    // How a copy is opened; tests replace it.
    static std::function<bool(const QString&)>& abridor();

private:
    FbDatabase& db_;
    QString archi_, ardo_;
};
