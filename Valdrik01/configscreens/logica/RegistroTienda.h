#pragma once
// Registration of the company's online store with the online-store service: the
// company's tax id, its branch number towards the service and the store's name, POSTed
// as JSON to "<base>/valdrik/v1/registro". Only an answer of the 2xx family counts as
// registered; anything else comes back with the reason for the user.

#include <QByteArray>
#include <QString>

namespace tiendaenlinea {

// Where the service's base address is kept: the program INI of the workstation,
// section "E-Commerce", key "urlServicio" (shared with the sales package's store link).
QString urlServicio(const QString& archivoIni);

// The company's branch number towards the service (key ftsIdSucursal of its section of
// the program INI). When it has none, its position (from 1) among the keys of the
// section "Empresas" is stored and returned; 0 when the company is not listed.
int dameNoSucursal(const QString& archivoIni, const QString& empresa);

// The JSON body, members in the service's order.
QByteArray cuerpo(const QString& rfc, int sucursal, const QString& nombreTienda);

struct Resultado {
    bool registrado = false;
    QString mensaje;  // why it was not registered; empty when it was
};

Resultado registra(const QString& urlBase, const QString& rfc, int sucursal,
                   const QString& nombreTienda, int ms = 30000);

}  // namespace tiendaenlinea
