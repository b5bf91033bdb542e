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
};

class Ejercicios {
public:
    Ejercicios(FbDatabase& db, const Instalacion& inst);
    // periodo below 1: the fiscal years; otherwise the periods of the fiscal year.
    std::vector<FilaEjercicio> lista(int ejercicio, int periodo, const QString& filtro) const;

private:
    FbDatabase& db_;
    const Instalacion& inst_;
};
