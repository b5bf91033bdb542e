#pragma once
// The fiscal years and periods of CONCE_: a fiscal year is its row with Periodo 0, its
// periods the rows with the same Codigo and Periodo 1, 2, ...

#include <QString>
#include <vector>

class FbDatabase;
class Instalacion;

struct FilaEjercicio {
    int codigo = 0;
    int periodo = 0;
    QString nombre;
    int fecIni = 0;  // yyyymmdd
    int fecFin = 0;
    int mes = 0;     // periods: 1 to 12, 0 when unset
};

class Ejercicios {
public:
    Ejercicios(FbDatabase& db, const Instalacion& inst);
    // periodo below 1: the fiscal years; otherwise the periods of the fiscal year.
    std::vector<FilaEjercicio> lista(int ejercicio, int periodo, const QString& filtro) const;
    // The periods of a year as the catalogue lists them.
    std::vector<FilaEjercicio> periodos(int ejercicio) const;
    // The year's (periodo 0) or the period's name; "*** NO REGISTRADO ***" when absent.
    QString dameNombreEjercicio(int ejercicio, int periodo) const;

    // A year row (periodo 0) or a period row. A new row whose code (year) or number
    // (period of its year) is taken is refused, and so are dates in the wrong order.
    void grabaEjercicio(const FilaEjercicio& fila, bool esNuevo);
    void grabaPeriodo(const FilaEjercicio& fila, int mes, bool esNuevo);
    // The year with all its periods.
    void borraEjercicio(int ejercicio);
    void borraPeriodo(int ejercicio, int periodo);
    // Replaces the year's periods by one per calendar month from its start month while
    // the start day of that month is before the year's end; returns how many.
    int generaPeriodos(int ejercicio);

    static QString nombreMes(int mes);  // "Enero" to "Diciembre", empty otherwise

private:
    FbDatabase& db_;
    const Instalacion& inst_;
};
