#include "configscreens/logica/ImportaIni.h"

#include "platform/crypto/CifradoGcm.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/VldinstaAjustes.h"

#include <QFileInfo>
#include <QSet>

ErrorImportacion::ErrorImportacion(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

namespace importaini {

bool esClaveSecreta(const QString& clave)
{
    static const QSet<QString> secretas = [] {
        QSet<QString> s;
        for (const ajustes::Ajuste& a : ajustes::tabla())
            if (a.secreto) s.insert(QString::fromLatin1(a.clave).toLower());
        return s;
    }();
    return secretas.contains(clave.trimmed().toLower());
}

Resultado importa(const QString& archivo, FbDatabase& db, const QString& empresa,
                  const std::function<bool(int, int)>& avance)
{
    const QFileInfo info(archivo);
    if (archivo.trimmed().isEmpty() || !info.isFile())
        throw ErrorImportacion(
            QStringLiteral("No existe el archivo INI indicado: \"%1\". No se importó nada.")
                .arg(archivo));
    if (!info.isReadable())
        throw ErrorImportacion(
            QStringLiteral("No se puede leer el archivo INI \"%1\". No se importó nada.")
                .arg(archivo));

    IniFile ini(archivo);
    QStringList secciones;
    ini.ReadSections(secciones);
    Resultado r;
    QByteArray clave;  // the installation key, read once when a secret shows up

    try {
        // The whole file is one unit: a cancelled or failed import leaves the settings as
        // they were.
        UnidadTrabajo unidad(db);
        FbQuery q(db, &unidad.transaccion());
        q.setSQL(QStringLiteral(
            "update or insert into QZINI_QZINI (SISTEMA, EMPRESA, SECCION, IDENT, VALOR)\n"
            "values (:sistema, :empresa, :seccion, :ident, :valor)\n"
            "matching (SISTEMA, EMPRESA, SECCION, IDENT)"));
        const QString sistema = TIniFirebird::sistemaPorOmision();
        for (const QString& seccion : secciones) {
            QStringList claves;
            ini.ReadSection(seccion, claves);
            for (const QString& k : claves) {
                QString valor = ini.ReadString(seccion, k, QStringLiteral(" "));
                if (esClaveSecreta(k) && !valor.isEmpty() && !cifrado::estaCifrado(valor)) {
                    if (clave.isEmpty())
                        clave = cifrado::claveDeArchivo(archivoClaveInstalacion(), true);
                    valor = cifrado::cifra(clave, valor, k.toUtf8());
                }
                q.paramByName(QStringLiteral("sistema")).setString(sistema);
                q.paramByName(QStringLiteral("empresa")).setString(empresa);
                q.paramByName(QStringLiteral("seccion")).setString(seccion);
                q.paramByName(QStringLiteral("ident")).setString(k);
                q.paramByName(QStringLiteral("valor")).setString(valor);
                unidad.ejecuta([&q] { q.execute(); });
                ++r.claves;
            }
            ++r.secciones;
            if (avance && !avance(r.secciones, static_cast<int>(secciones.size())))
                throw ErrorImportacion(
                    QStringLiteral("Importación cancelada. No se importó nada."));
        }
        unidad.commit();
    } catch (const FbError& e) {
        throw ErrorImportacion(
            QStringLiteral("No se importó el archivo INI; la configuración quedó como estaba: %1")
                .arg(e.mensaje()));
    } catch (const cifrado::ErrorCifrado& e) {
        throw ErrorImportacion(
            QStringLiteral("No se importó el archivo INI; la configuración quedó como estaba: %1")
                .arg(e.mensaje()));
    }
    return r;
}

}  // namespace importaini
