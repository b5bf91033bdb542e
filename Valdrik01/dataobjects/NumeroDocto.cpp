#include "dataobjects/NumeroDocto.h"

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

#include <algorithm>

namespace numeracion {

namespace {

int maximoMasUno(UnidadTrabajo& u, const QString& sql, const QString& serie, int tipo, int noDocto)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(sql);
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(serie);
    if (q.hasParam(QStringLiteral("NODOCTO"))) q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    q.open();
    const int ultimo = q.eof() ? 0 : q.field(0).asInteger();
    q.close();
    return ultimo + 1;
}

// Runs inserta from `numero`; a duplicate key moves on to siguiente() (never below the
// number just refused).
int reserva(int numero, const std::function<int()>& siguiente, const std::function<void(int)>& inserta,
            int intentos)
{
    for (int intento = 1;; ++intento) {
        try {
            inserta(numero);
            return numero;
        } catch (const std::exception& e) {
            // The engine undid the refused statement; the unit goes on.
            if (!esClaveDuplicada(e) || intento >= intentos) throw;
        }
        numero = std::max(numero + 1, siguiente());
    }
}

}  // namespace

bool esClaveDuplicada(const std::exception& e)
{
    const auto* fb = dynamic_cast<const FbError*>(&e);
    return fb && (fb->contiene(fbcodigo::unique_key_violation) || fb->contiene(fbcodigo::no_dup));
}

int siguienteDocto(UnidadTrabajo& unidad, int tipo, const QString& serie)
{
    return maximoMasUno(unidad,
                        QStringLiteral("select max(NoDocto) from %1 where Tipo=:TIPO and Serie=:SERIE")
                            .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_"))),
                        serie, tipo, 0);
}

int siguienteLinea(UnidadTrabajo& unidad, int tipo, const QString& serie, int noDocto)
{
    return maximoMasUno(unidad,
                        QStringLiteral("select max(Linea) from %1 where Tipo=:TIPO and Serie=:SERIE "
                                       "and NoDocto=:NODOCTO")
                            .arg(unidad.contexto().tabla(QStringLiteral("MOVTO_"))),
                        serie, tipo, noDocto);
}

int reservaDocto(UnidadTrabajo& unidad, int tipo, const QString& serie, int propuesto,
                 const std::function<void(int)>& inserta, int intentos)
{
    const auto siguiente = [&] { return siguienteDocto(unidad, tipo, serie); };
    return reserva(propuesto > 0 ? propuesto : siguiente(), siguiente, inserta, intentos);
}

int reservaLinea(UnidadTrabajo& unidad, int tipo, const QString& serie, int noDocto,
                 const std::function<void(int)>& inserta, int intentos)
{
    const auto siguiente = [&] { return siguienteLinea(unidad, tipo, serie, noDocto); };
    return reserva(siguiente(), siguiente, inserta, intentos);
}

}  // namespace numeracion
