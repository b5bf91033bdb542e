#include "configscreens/logica/CorteImpresora.h"

#include "configscreens/logica/Conversiones.h"
#include "platform/raw/RawPort.h"
#include "runtime/Vldrutinas.h"

namespace corteimpresora {

QByteArray bytesPrueba(const QString& codigos)
{
    QByteArray b;
    b += "Texto de prueba\n\r";
    b += "3 lineas en blanco\n\r";
    b += "y codigo de corte";
    for (int i = 0; i < 3; ++i) b += " \n\r";
    const QString lista = codigos.trimmed();
    if (lista.isEmpty()) return b;
    for (int n = 0;; ++n) {
        const std::optional<QString> item = DameOpcion(lista, n);
        if (!item) break;
        b += static_cast<char>(static_cast<unsigned char>(conversion::enteroTexto(*item) & 0xff));
    }
    return b;
}

bool envia(const QString& codigos, const QString& archivoIni, QString* error,
           const QString& puerto)
{
    RawPort p;
    if (!p.abre(puerto, archivoIni, true)) {
        if (error) *error = p.error();
        return false;
    }
    const bool escrito = p.escribe(bytesPrueba(codigos));
    const QString errorEscritura = p.error();
    const bool cerrado = p.cierra();
    if (!escrito || !cerrado) {
        if (error) *error = escrito ? p.error() : errorEscritura;
        return false;
    }
    return true;
}

}  // namespace corteimpresora
