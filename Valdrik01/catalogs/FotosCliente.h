#pragma once
// The photos of a customer (CLIFO_), kept as a history by the date and time they were
// recorded. The current photo is the latest one; an entry without picture records that
// the photo was cleared. The customer screen, the quick capture and the photo dialog all
// show the same current photo from here.

#include <QByteArray>
#include <QList>
#include <QString>

class FbDatabase;

namespace fotoscliente {

struct Foto {
    int cliente = 0;
    QString nombreCliente;
    int fecha = 0;  // yyyymmdd
    int hora = 0;   // hhnnss
    QString nombre;  // the file's name, empty for a cleared photo
    QByteArray foto;  // null for a cleared photo
};

// The customer's photos, latest first. Raises FbError.
QList<Foto> lista(FbDatabase& db, int cliente);
// The picture of the latest entry; null when there is none or it was cleared.
QByteArray actual(FbDatabase& db, int cliente);
// Records a photo now (a null picture clears the photo). Raises FbError.
void graba(FbDatabase& db, int cliente, const QString& nombreArchivo, const QByteArray& foto);
// Removes one entry. Raises FbError.
void borra(FbDatabase& db, int cliente, int fecha, int hora);
// Only JPEG files are taken (by their extension, in any case).
bool esJpeg(const QString& ruta);

}  // namespace fotoscliente
