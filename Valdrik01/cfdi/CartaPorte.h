#pragma once
// The bill-of-lading complement (road transport, one origin, one destination, one driver)
// in its version 3.1, the one the SAT takes for new documents, and 3.0 and 2.0, kept to
// regenerate documents first issued with them.

#include "cfdi/Importe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

struct _xmlNode;
struct _xmlNs;

namespace cfdi {

struct DomicilioCartaPorte {
    QString calle, codigoPostal, pais, estado, municipio, localidad;
};

struct UbicacionCartaPorte {
    QString rfc, nombre;
    QDateTime fechaHora;
    DomicilioCartaPorte domicilio;
};

struct MercanciaCartaPorte {
    QString bienesTransp, descripcion, claveUnidad;
    Importe cantidad, pesoEnKg;
    QString materialPeligroso;     // "Sí", "No", or empty when it does not apply
    QString cveMaterialPeligroso;  // with "Sí"
    QString embalaje, descripEmbalaje;
};

struct RemolqueCartaPorte {
    QString subTipoRem, placa;
};

struct CartaPorte {
    int version = 31;    // 31, 30 or 20
    QString idCCP;       // the 33 characters after "CCC" (3.0 and 3.1)
    Importe distancia;   // kilometres
    UbicacionCartaPorte origen, destino;
    std::vector<MercanciaCartaPorte> mercancias;
    QString permSCT, numPermisoSCT;
    QString configVehicular, placaVM;
    int anioModeloVM = 0;
    Importe pesoBrutoVehicular;
    QString aseguraRespCivil, polizaRespCivil, aseguraMedAmbiente, polizaMedAmbiente, aseguraCarga, polizaCarga;
    std::vector<RemolqueCartaPorte> remolques;
    struct {
        QString rfc, numLicencia, nombre;
        DomicilioCartaPorte domicilio;
    } operador;

    bool hayMaterialPeligroso() const;
};

// A new identifier body: a random UUID in capitals without its first three characters.
QString nuevoIdCCP();
// What the SAT would refuse in the complement, in Spanish (empty: nothing).
QStringList verificaCartaPorte(const CartaPorte& cp);
// The prefix, namespace and schema of the version.
const char* prefijoCartaPorte(const CartaPorte& cp);
const char* nsCartaPorte(const CartaPorte& cp);
const char* xsdCartaPorte(const CartaPorte& cp);
// Writes "CartaPorte" under the CFDI's Complemento element, in the namespace given.
void escribeCartaPorte(_xmlNode* complemento, _xmlNs* ns, const CartaPorte& cp);

}  // namespace cfdi
