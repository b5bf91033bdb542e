#pragma once
// Installs the stored procedures of a company database from the named texts of the
// central data module. Each procedure is replaced in place (CREATE OR ALTER): a
// procedure is never missing, not even for a moment, and one whose new text the server
// refuses keeps its previous text. Each installed procedure carries, as its comment,
// the fingerprint of the statement that installed it, so a procedure whose text did not
// change is not compiled again.

#include <QString>
#include <QStringList>
#include <functional>

class FbDatabase;
class cLog;

namespace procedimientos {

// The procedures of stock application, journal entries and reports, in creation order
// (each one after those it calls).
const QStringList& inventarios();
// The receivables procedures, in creation order.
const QStringList& cartera();

// The statement that installs a procedure from its template: "%s" takes the name, each
// "{CODE_}" the physical name of that company table (static SQL compiled once), and the
// leading create (or recreate) becomes CREATE OR ALTER. Empty when the text is not one
// procedure statement or names a table the company settings do not know.
QString sentencia(const QString& nombre, const QString& plantilla);

struct Resultado {
    QStringList instalados;
    QStringList alDia;     // already installed from the same text
    QStringList sinTexto;  // no named text for them: nothing to install
    QStringList fallidos;  // the server refused them; each one is in the activity log
};

// Installs the named procedures whose text changed, all in one transaction; when the
// server refuses that transaction each one is installed in a transaction of its own, and
// a refused one is written to the log (kind 2: the server's text, the statement as data)
// while the next one follows.
Resultado instala(FbDatabase& baseDatos, const QStringList& nombres,
                  const std::function<QString(const QString&)>& texto, cLog* log);

}  // namespace procedimientos
