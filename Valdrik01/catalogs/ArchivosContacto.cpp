#include "catalogs/ArchivosContacto.h"

ArchivosContacto::ArchivosContacto(FbDatabase& db, int tipoDueno) : almacen_(db), tipo_(tipoDueno) {}

AlmacenArchivos::Dueno ArchivosContacto::dueno(int contacto) const
{
    AlmacenArchivos::Dueno d;
    d.tipo = tipo_;
    d.noDocto = contacto;
    return d;
}

QList<ArchivosContacto::Archivo> ArchivosContacto::lista(int contacto) { return almacen_.lista(dueno(contacto)); }

int ArchivosContacto::agrega(int contacto, const QString& ruta) { return almacen_.agrega(dueno(contacto), ruta); }

int ArchivosContacto::agrega(int contacto, const QString& nombre, const QByteArray& contenido)
{
    return almacen_.agrega(dueno(contacto), nombre, contenido);
}

void ArchivosContacto::cambiaDescripcion(int archivo, const QString& descripcion)
{
    almacen_.describe(archivo, descripcion.toUpper());
}

void ArchivosContacto::borra(int contacto, int archivo) { almacen_.quita(dueno(contacto), archivo); }

QByteArray ArchivosContacto::contenido(int archivo) { return almacen_.contenido(archivo); }

QString ArchivosContacto::nombreBase(const QString& nombre) { return AlmacenArchivos::nombreBase(nombre); }

QString ArchivosContacto::carpetaPrivada() { return AlmacenArchivos::carpetaPrivada(); }

QString ArchivosContacto::escribeCopia(int archivo) { return almacen_.escribeCopia(archivo); }

std::function<bool(const QString&)>& ArchivosContacto::abridor() { return AlmacenArchivos::abridor(); }

QString ArchivosContacto::ver(int archivo) { return almacen_.ver(archivo); }
