#pragma once
// The database and file configuration screen as data: its 23 panels and, on each, the
// name-part edits of the company tables (settings key, caption, component name, and the
// table code the picker lists when the component name does not spell it).

#include <QString>
#include <QStringList>
#include <vector>

namespace instalc {

enum class Base { Empresa, Insumos, Secundaria, Ninguna };

struct Edicion {
    QString clave;       // settings key (the first of claves)
    QStringList claves;  // every key the edit writes
    QString titulo;
    QString componente;  // the edit's object name
    QString prefijo;     // the picker's table prefix ("ARTIC_"); empty: no picker
    Base base = Base::Empresa;
};

struct Panel {
    QString item;    // navigation item
    QString titulo;
    std::vector<Edicion> ediciones;
};

const std::vector<Panel>& paneles();
// The picker prefix of a component by the screen's rule: the name from its third
// character (fourth for the supplies edits), "_", upper-cased.
QString prefijoDeComponente(const QString& componente, bool insumos = false);

}  // namespace instalc
