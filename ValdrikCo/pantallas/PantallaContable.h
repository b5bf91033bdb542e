#pragma once
// What the package's screens share: the start of every MDI screen, the report of a failed
// operation, the key fields of the capture screens and their record navigator, and the
// small conversions and lists their forms use.

#include "platform/widgets/NavegadorClaves.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class EditBusqueda;
class GridDatos;
class MapaTeclas;
class QStandardItem;
class QStandardItemModel;
struct ClavePoliza;
class QDate;
class QLineEdit;
class QTableWidget;
class QWidget;

// The start of an MDI screen: its global reference, which names it only while it lives
// (the module form finds an open screen through it), its caption and first size, and the
// one column its groups are laid out in.
template <class T>
QVBoxLayout* preparaPantalla(T* pantalla, T*& global, const QString& titulo, QSize tamano)
{
    global = pantalla;
    QObject::connect(pantalla, &QObject::destroyed, [yo = pantalla, &global] {
        if (global == yo) global = nullptr;
    });
    pantalla->setWindowTitle(titulo);
    pantalla->resize(tamano);
    return new QVBoxLayout(pantalla);
}

// Shows why an operation of a screen failed: a refusal of the accounting rules as a
// warning, anything else (the database above all) as an error.
void reportaFallo(const std::exception& e);

// The whole number typed in a field; 0 when it holds none.
int enteroDe(const QLineEdit* campo);

// The keys and the enabling of the five key fields of a key-by-key capture screen:
// Enter goes on through alEnter(n); Esc on the first field closes the screen and on
// another steps back to the one before (with escDejaCero also leaving "0" in levels 2
// to 4); a level that holds 0 is disabled while the focus is elsewhere. The screen
// (filtro) watches the fields' focus through its own event filter.
void enlazaNiveles(QObject* filtro, MapaTeclas* teclas, const std::array<EditBusqueda*, 5>& niveles,
                   const std::function<void(int)>& alEnter, bool escDejaCero);

// A navigator over the keys of a catalog in key order: the keys are read again on every
// move (lee; an unreadable catalog moves nowhere) into claves, and the key reached is
// shown through muestra.
template <class Clave, class Lee, class Muestra>
void recorreClaves(NavegadorClaves* navegador, std::vector<Clave>& claves, Lee lee, Muestra muestra)
{
    navegador->cuenta = [&claves, lee] {
        try {
            claves = lee();
        } catch (const std::exception&) {
            claves.clear();
        }
        return static_cast<int>(claves.size());
    };
    navegador->muestra = [&claves, muestra](int i) { muestra(claves[i]); };
}

// A date as the accounting tables keep it (yyyymmdd).
int fechaEntera(const QDate& d);

// A read-only list of whole rows, one selected at a time, without row numbers.
QTableWidget* rejillaFilas(QWidget* padre, const QStringList& titulos);

// The journal-entry type field of the accounting screens: five characters in capitals,
// and the type selector on its button (or F9); the chosen code goes in unchanged.
void enlazaTipoPoliza(EditBusqueda* campo);

// The journal-entry number field: digits only, and the entry search on its button (or
// F9), which runs alPulsar.
void enlazaNumeroPoliza(EditBusqueda* campo, std::function<void()> alPulsar);

// The journal-entry search, opened on the key given (class, type, number and date as its
// first filters) or, without one, on its own defaults. The entry chosen, or none when the
// search was closed without choosing.
std::optional<ClavePoliza> buscaPoliza(QWidget* padre, const ClavePoliza* filtro);

// The journal-lines grid of the accounting screens over a model of its rows: the five
// account levels "I" to "V" under the band "Codificación Contable", then the concept,
// the charges and the credits (and the further columns given) in a band without
// caption. The footer counts the lines under "I" and sums charges and credits "#,0.00".
namespace renglonesgrid {
enum Columna { I, II, III, IV, V, Concepto, Cargos, Abonos, Extras };
}
GridDatos* gridRenglonesPoliza(QWidget* padre, QStandardItemModel* modelo, const QStringList& extras = {});
// A cell of "I" to "V": empty for level 0; a major account also counts as a line.
void ponNivelRenglon(QStandardItem* celda, int columna, int nivel);
// An amount cell: shown ",0.00;-,0.00", summed by its value.
void ponImporteRenglon(QStandardItem* celda, double valor);
