#pragma once
// The animals of the feedlot (EREGI_): each one known by the intake key of the
// reception that brought it in and its ear tag. poneDatosArete loads into the
// members everything the feedlot screens show of one animal: breed,
// classification, origin, registration, its farm, lot and lot opening, its
// weights, daily gain, days in the lot and the weight estimated for today.
//
// The look-ups run on the list query and leave the current statement kind
// alone; keys, tags and numbers are bound as parameters.

#include "runtime/cDMGeneral.h"

#include <QString>

class cDMEngArete : public cDMGeneral {
public:
    explicit cDMEngArete(FbQuery& consulta);
    // In the caller's unit of work.
    explicit cDMEngArete(UnidadTrabajo& unidad);

    void preparaInsert();  // CLAVE and ARETE
    void preparaUpdate();  // FECHA of CLAVE and ARETE
    // Writes the registration off (DadoDeBaja 1) with MUSUARIO and the moment.
    void preparaDelete();

    // The newest active registration of the tag under any intake key; false
    // (farm, lot and opening 0) when there is none.
    bool poneDatosArete(const QString& arete, bool restringido);
    // The animal of that key and tag. Restricted, only a registration in the
    // farm, lot and opening held in the members counts; when it is elsewhere the
    // answer is false and the members then hold where it really is.
    bool poneDatosArete(const QString& clave, const QString& arete, bool restringido);

    QString clave;
    QString arete;
    QString procedencia;
    QString raza;
    QString clasificacion;
    QString siniga;
    int fecAlta = 0;
    int sexo = 0;  // 1 female, 2 male
    int fecUltPeso = 0;
    double pesoAnt = 0;
    double pesoEntLote = 0;
    int fecEntLote = 0;
    double ganancia = 0;
    double pesoEst = 0;
    int diasLote = 0;
    int granja = 0;
    int lote = 0;
    int fechaApertura = 0;
    double pesoRecepcion = 0;
    double cant1 = 0;
    int clasifA = 0;
    QString noGuia;
    QString dictamen;
    QString comparativa2da;
    int fechaInyeccion = 0;
    int productor = 0;

private:
    // Opens the list query on the statement; a failure to open raises.
    bool abre(const QString& sql, const QString& claveArg, const QString& areteArg);
    const FbField& campo(const char* nombre) const;
    void terminaConsulta();
};
