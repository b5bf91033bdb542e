#pragma once
// Carrying a fiscal year into the next: the opening entry of the destination year, with
// one line per balance account that moved in the origin year and one line that carries
// the year's result to the account the user names. The check of the settings runs
// first (it may ask to replace the destination year's opening entries); the generation
// then replaces them, writes and applies the new entry in one transaction, after proving
// that its charges equal its credits.

#include "polizas/Polizas.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class FbDatabase;
class Instalacion;

struct OpcionesTraspaso {
    std::array<int, 10> cuenta{};  // the result account's ten levels
    int origen = 0;
    int destino = 0;
    QString tipo;  // trimmed; one blank when empty
    bool sobreEscribir = false;
    bool cuentasOrden = false;
    QString concepto;
    QString observ;

    // "1101-2-3": up to ten levels; a level that is not a number reads as 0.
    static std::array<int, 10> cuentaDeTexto(const QString& texto);
};

// A refused check: the line for the message list and the box to show.
struct RechazoTraspaso {
    QString linea;
    QString mensaje;
    QString titulo;
};

class TraspasoEjercicio {
public:
    using Avisa = std::function<void(const QString&)>;

    TraspasoEjercicio(FbDatabase& db, Instalacion& inst);

    // The checks of the run, in order; the first refusal, or none. `cuentaVacia` tells an
    // account text left empty from an account of level 0.
    std::optional<RechazoTraspaso> valida(const OpcionesTraspaso& op, bool cuentaVacia) const;
    // Opening entries already dated in the destination year (any type and number).
    std::vector<ClavePoliza> aperturasExistentes(int destino) const;
    // First and last date of a year (0, 0 when it is not registered).
    std::pair<int, int> fechasEjercicio(int ejercicio) const;

    // The generation, in one transaction on this object's attachment: removes every
    // opening entry of the destination year when `reemplaza` (their balances taken out),
    // then numbers, writes and applies the new one. Returns its key. Nothing is kept when
    // it fails or `cancelado` answers true.
    ClavePoliza genera(const OpcionesTraspaso& op, bool reemplaza, const Avisa& avisa,
                       const std::function<bool()>& cancelado = {});

private:
    QString tabla(const char* codigo) const;
    FbDatabase& db_;
    Instalacion& inst_;
};
