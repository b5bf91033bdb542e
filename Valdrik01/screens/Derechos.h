#pragma once
// The user's rights as the screens read them: one row per right in the settings store
// of the current company, section = the user's name, key = the right's caption, value
// "No" when there is no row. Each screen says which rule a right follows (most are
// refused when the value begins with N; some need a value beginning with S, or exactly
// "Si"); administrators hold every right.
//
// A screen declares the rights it keeps in flags and they are read each time it is
// shown, with one settings-store reader for all of them.

#include <QString>
#include <vector>

class Derechos {
public:
    // The rules the rights follow: refused when the value begins with N; granted when it
    // begins with S; only the exact "Si"; refused only by the exact "No".
    enum class Regla { NoEmpiezaConN, EmpiezaConS, EsSi, NoEsNo };

    void declara(const QString& clave, bool* destino, Regla regla = Regla::NoEmpiezaConN);
    // Reads every declared right. When the store cannot be read the rights are refused
    // (administrators keep theirs) and the failure is reported once.
    void leeTodos();

    // The stored value of one right for the user of the session ("No" when missing or
    // when no company is open).
    static QString valor(const QString& clave);
    static bool cumple(const QString& valor, Regla regla);
    // The rule alone, administrators not considered.
    static bool cumpleRegla(const QString& valor, Regla regla);
    static bool permitido(const QString& clave, Regla regla = Regla::NoEmpiezaConN);
    // The one check of a right by its key: the stored value against its rule; an
    // administrator passes only where adminPasa says so (a few switches are the user's own
    // choice even for administrators). An unreadable store refuses and is reported.
    static bool derecho(const QString& clave, Regla regla, bool adminPasa = true);

private:
    struct Declarado {
        QString clave;
        bool* destino;
        Regla regla;
    };
    std::vector<Declarado> declarados_;
};
