#pragma once
// The company's branches (SUCUR_ table): the columns the catalogue edits, the next code,
// and additions, edits and deletions, each one unit of work, recorded in the
// document-change log with the branch's data.

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

class FbDatabase;

namespace sucursalesc {

enum class Tipo { Entero, Texto, Doble, Mayusculas, Hora, Casilla, Impuesto, Asistencia, TablaPagos, Formato };

struct Columna {
    QString nombre;   // as the table definition spells it
    QString titulo;
    QString lugar;    // "Detalle", "Configuraciones", "Dodive, Conceptos CxC", ...
    Tipo tipo;
};

using Registro = QHash<QString, QVariant>;  // by upper-cased column name

const std::vector<Columna>& columnas();

// The 29-line text of a branch's data written to the change log.
QString textoDatos(const Registro& r);

class Catalogo {
public:
    Catalogo(FbDatabase& db, const QString& tabla);

    std::vector<Registro> lista() const;  // ordered by code
    int siguienteCodigo() const;          // the largest code plus one
    bool existeCodigo(long codigo) const;
    Registro lee(long codigo, bool* existe = nullptr) const;
    // A new branch. False, with nothing written, when its code is already taken.
    bool inserta(const Registro& r, const QString& pantalla);
    // An edit, possibly changing the code (codigoAnterior names the row). FbError when the
    // database refuses it (another branch's code).
    void actualiza(long codigoAnterior, const Registro& r, const QString& pantalla);
    // Records the deletion with the stored data, then deletes the row.
    void elimina(long codigo, const QString& nombre, const QString& pantalla);
    // The change-log entry written when the user starts an addition.
    void registraInicio(const QString& pantalla);

    QString tabla() const { return tabla_; }

private:
    void registra(int accion, const QString& titulo, const QString& antes, const QString& despues,
                  const QString& pantalla);
    FbDatabase& db_;
    QString tabla_;
};

}  // namespace sucursalesc
