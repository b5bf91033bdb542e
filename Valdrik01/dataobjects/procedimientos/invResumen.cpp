// The summary procedures of stock (EXIST_): each one adds a movement to some column groups
// of one article, warehouse and lot row, each group with its sign, and most of them create
// the row when it is missing. They differ only in that, so their texts are made here from
// one table instead of being written nine times.
//
// The texts are static SQL over the company's tables ("{EXIST_}" and "{DOLAR_}" are filled
// with the physical names when the procedure is installed): the engine compiles them once,
// not at every call. The file_dolar and file_exist parameters stay because every caller
// passes them; the procedures no longer read them.
#include "runtime/TextosNombrados.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace {

// A column group of a stock row: its two quantities and its amount, the date of its
// last movement and its dollar amount, or the sale value for the sold and laid-away
// groups.
struct Grupo {
    const char* uni1;
    const char* uni2;
    const char* importe;  // cost amount (mon)
    const char* fecha;    // nullptr: none
    const char* dolares;  // nullptr: none
    const char* venta;    // nullptr: none (vta)
};

const Grupo kSalIni{"SalIniUni1", "SalIniUni2", "SalIniImp", "SalIniFec", "DllSalIni", nullptr};
const Grupo kTotEnt{"TotEntUni1", "TotEntUni2", "TotEntImp", "TotEntFec", "DllTotEnt", nullptr};
const Grupo kTotSal{"TotSalUni1", "TotSalUni2", "TotSalImp", "TotSalFec", "DllTotSal", nullptr};
const Grupo kSaldo{"SaldoUni1", "SaldoUni2", "SaldoImp", "SaldoFec", "DllSaldo", nullptr};
const Grupo kVentas{"Ventas1", "Ventas2", "VentasC", nullptr, nullptr, "VentasV"};
const Grupo kRemision{"CantRem1", "CantRem2", nullptr, nullptr, nullptr, nullptr};
const Grupo kApartados{"Apartados1", "Apartados2", "ApartadosC", nullptr, nullptr, "ApartadosV"};

// Every group of the row, in the order of the row's columns.
const Grupo* const kFila[] = {&kSalIni, &kTotEnt, &kTotSal, &kSaldo,
                              &kVentas, &kRemision, &kApartados};

// The parameter lists callers use: A (date, no sale value), B (sale value, no date and
// no exchange rate), C (both).
enum class Forma { A, B, C };

struct Efecto {
    const Grupo* grupo;
    int signo;
};

struct Procedimiento {
    const char* nombre;
    Forma forma;
    bool creaRenglon;  // a missing row is created; otherwise it stays missing
    std::vector<Efecto> efectos;
};

const std::vector<Procedimiento>& procedimientos()
{
    static const std::vector<Procedimiento> l = {
        {"invSumaInv", Forma::A, true, {{&kTotEnt, 1}, {&kSaldo, 1}}},
        {"invRestaInv", Forma::A, true, {{&kTotSal, 1}, {&kSaldo, -1}}},
        {"invSumaSdo", Forma::A, true, {{&kSalIni, 1}, {&kSaldo, 1}}},
        {"invRestaSdo", Forma::A, true, {{&kSalIni, -1}, {&kSaldo, -1}}},
        {"invSumaVta", Forma::B, false, {{&kVentas, 1}}},
        {"invSumaRem", Forma::B, false, {{&kRemision, 1}}},
        {"invSumaApa", Forma::B, false, {{&kVentas, 1}, {&kApartados, 1}}},
        {"invSumaVtaInv", Forma::C, true, {{&kTotSal, 1}, {&kSaldo, -1}, {&kVentas, 1}}},
        {"invSumaRemInv", Forma::C, true, {{&kTotSal, 1}, {&kSaldo, -1}, {&kRemision, 1}}},
    };
    return l;
}

// The value a group's column takes in an update (added to what it holds) or in a new
// row, for one movement.
QStringList asignaciones(const Efecto& e)
{
    const Grupo& g = *e.grupo;
    const QString op = e.signo < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    QStringList a;
    auto suma = [&](const char* columna, const char* valor) {
        if (columna)
            a << QStringLiteral("%1 = coalesce(%1, 0)%2:%3").arg(QLatin1String(columna), op,
                                                                QLatin1String(valor));
    };
    suma(g.uni1, "cant1");
    suma(g.uni2, "cant2");
    suma(g.importe, "mon");
    if (g.fecha) a << QStringLiteral("%1 = :fec").arg(QLatin1String(g.fecha));
    suma(g.dolares, "d");
    suma(g.venta, "vta");
    return a;
}

QString texto(const Procedimiento& p)
{
    const bool tipoCambio = p.forma != Forma::B;
    QString s = QStringLiteral(
        "create procedure %s (\n"
        "  cod varchar(20), alm integer, lote integer,\n"
        "  cant1 numeric(15,2), cant2 numeric(15,2), mon numeric(15,2),");
    if (p.forma != Forma::A) s += QStringLiteral(" vta numeric(15,2),");
    s += QStringLiteral("\n  ");
    if (tipoCambio) s += QStringLiteral("fec integer, file_dolar varchar(80), ");
    s += QStringLiteral("file_exist varchar(80))\nas\n");
    if (tipoCambio)
        s += QStringLiteral("declare variable tc numeric(15,4);\n"
                            "declare variable d double precision;\n");
    s += QStringLiteral("begin\n"
                        "  cant1 = coalesce(cant1, 0);\n"
                        "  cant2 = coalesce(cant2, 0);\n"
                        "  mon = coalesce(mon, 0);\n");
    if (p.forma != Forma::A) s += QStringLiteral("  vta = coalesce(vta, 0);\n");
    if (tipoCambio)
        s += QStringLiteral("  tc = null;\n"
                            "  select tcambiov from {DOLAR_} where fecha = :fec into :tc;\n"
                            "  if (tc is null or tc = 0) then tc = 1.0;\n"
                            "  d = mon / tc;\n");
    QStringList sets;
    for (const Efecto& e : p.efectos) sets << asignaciones(e);
    s += QStringLiteral("  update {EXIST_} set\n    %1\n"
                        "  where Codigo = :cod and Almacen = :alm and Lote = :lote;\n")
             .arg(sets.join(QStringLiteral(",\n    ")));
    if (p.creaRenglon) {
        // The new row holds the movement in its groups and 0 everywhere else.
        QStringList columnas{QStringLiteral("Codigo"), QStringLiteral("Almacen"),
                             QStringLiteral("Lote")};
        QStringList valores{QStringLiteral(":cod"), QStringLiteral(":alm"), QStringLiteral(":lote")};
        for (const Grupo* g : kFila) {
            int signo = 0;
            for (const Efecto& e : p.efectos)
                if (e.grupo == g) signo = e.signo;
            // A date is the movement's date whatever the sign.
            auto valor = [&](const char* columna, const char* v, bool conSigno = true) {
                if (!columna) return;
                columnas << QLatin1String(columna);
                if (signo == 0)
                    valores << QStringLiteral("0");
                else
                    valores << (signo < 0 && conSigno ? QStringLiteral("-:") : QStringLiteral(":")) +
                                   QLatin1String(v);
            };
            valor(g->uni1, "cant1");
            valor(g->uni2, "cant2");
            valor(g->importe, "mon");
            valor(g->fecha, "fec", false);
            valor(g->dolares, "d");
            valor(g->venta, "vta");
        }
        s += QStringLiteral("  if (row_count = 0) then\n"
                            "    insert into {EXIST_} (%1)\n"
                            "    values (%2);\n")
                 .arg(columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    }
    s += QStringLiteral("end");
    return s;
}

const bool registrados = [] {
    for (const Procedimiento& p : procedimientos())
        textosNombrados::registra(p.nombre, texto(p).toUtf8().constData());
    return true;
}();

}  // namespace
