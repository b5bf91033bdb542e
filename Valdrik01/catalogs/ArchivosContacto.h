#pragma once
// The files kept for a contact of the directory, in the company's file store (owner
// kind 12, the contact's code as the document number). Descriptions are kept in capitals.

#include "dataobjects/AlmacenArchivos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class FbDatabase;

class ArchivosContacto {
public:
    static constexpr int kTipoContacto = 12;
    // The customers' files are kept the same way, under their own owner kind.
    static constexpr int kTipoCliente = 10;

    using Archivo = AlmacenArchivos::Archivo;

    explicit ArchivosContacto(FbDatabase& db, int tipoDueno = kTipoContacto);

    QList<Archivo> lista(int contacto);
    // Stores the file read from disk and links it; returns the file's code. Raises
    // FbError (nothing written) or the file's read error as FbError.
    int agrega(int contacto, const QString& ruta);
    // The same with the bytes at hand (the name is kept without its folder).
    int agrega(int contacto, const QString& nombre, const QByteArray& contenido);
    void cambiaDescripcion(int archivo, const QString& descripcion);
    // Removes the contact's link and, when no other owner links it, the stored file.
    void borra(int contacto, int archivo);
    QByteArray contenido(int archivo);

    // The file's copy for viewing: the stored name's base with the stored extension, in
    // the private folder; returns its path. Raises FbError when it cannot be written.
    QString escribeCopia(int archivo);
    // Writes the copy and hands it to the desktop's program for its kind.
    QString ver(int archivo);

    static QString carpetaPrivada();
    // The base name of a stored name, folders of either kind of slash dropped.
    static QString nombreBase(const QString& nombre);
    // How a copy is opened; tests replace it.
    static std::function<bool(const QString&)>& abridor();

private:
    AlmacenArchivos::Dueno dueno(int contacto) const;
    AlmacenArchivos almacen_;
    int tipo_;
};
