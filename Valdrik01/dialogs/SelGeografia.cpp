#include "dialogs/SelGeografia.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "platform/db/FbDatabase.h"
#include "runtime/RegistroClases.h"

#include <QLabel>

namespace {

struct Nivel {
    const char* caption;
    const char* codigo;
    const char* orden;
    const char* condicion;  // the level's own keys; the parents' come bound
    const char* control;    // the maintenance screen's field of this level
};

const Nivel kNiveles[5] = {
    {"Seleccione País", "Pais", "Pais",
     "Estado=0 and Municipio=0 and Poblacion=0 and Colonia=0", "vPais"},
    {"Seleccione Estado", "Estado", "Pais",
     "Pais=:pais and Estado<>0 and Municipio=0 and Poblacion=0 and Colonia=0", "vEstado"},
    {"Seleccione Municipio", "Municipio", "Estado",
     "Pais=:pais and Estado=:estado and Municipio<>0 and Poblacion=0 and Colonia=0", "vMunicipio"},
    {"Seleccione Población/Ciudad", "Poblacion", "Poblacion",
     "Pais=:pais and Estado=:estado and Municipio=:municipio and Poblacion<>0 and Colonia=0",
     "vPoblacion"},
    {"Seleccione Colonia", "Colonia", "Colonia",
     "Pais=:pais and Estado=:estado and Municipio=:municipio and Poblacion=:poblacion and "
     "Colonia<>0",
     "vColonia"},
};

sel::Declaracion especNivel(int nivel)
{
    const Nivel& n = kNiveles[nivel];
    sel::Declaracion s;
    s.caption = QString::fromUtf8(n.caption);
    s.columnas = {{QString::fromLatin1(n.codigo).toUpper(), QStringLiteral("Código")},
                  {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")}};
    s.campoCodigo = QString::fromLatin1(n.codigo);
    s.sentencia = QStringLiteral("select %1, Nombre, Corto, Divisa FROM {tabla} \nWHERE 1=1 And %2 "
                                 "{cond} \nORDER BY {orden}")
                      .arg(QString::fromLatin1(n.codigo), QString::fromLatin1(n.condicion));
    s.envoltura = QStringLiteral("And (%1)");
    s.agregar = QStringLiteral("TdCountryC");
    if (nivel == 3) s.errorBusqueda = QStringLiteral("%1");  // the town look-up reports it
    if (nivel == 4) s.opciones |= sel::TimerHabilitaBuscar;
    return s;
}

}  // namespace

TdSelEPolitica::TdSelEPolitica(int nivel, QWidget* padre)
    : TdSelFrame(especNivel(nivel), padre), nivel_(nivel)
{
    orden = QString::fromLatin1(kNiveles[nivel].orden);
    static const char* const kEtiquetas[4] = {"txtNombre", "txtNombre2", "txtNombre3", "txtNombre4"};
    for (int i = 0; i < nivel; ++i) padres_.push_back(agregaEtiqueta(QString::fromLatin1(kEtiquetas[i])));
}

QString TdSelEPolitica::nombreEPolitica(FbQuery& q, int pais, int estado, int municipio,
                                        int poblacion, int colonia)
{
    static const QString kNoRegistrado = QStringLiteral("*** NO REGISTRADO ***");
    try {
        if (q.transaction().inTransaction()) q.transaction().commit();
        q.setSQL(QStringLiteral("select Nombre from %1 where Pais=:p and Estado=:e and "
                                "Municipio=:m and Poblacion=:t and Colonia=:c")
                     .arg(nombreTabla(QStringLiteral("CNTRY_"))));
        q.paramByName(QStringLiteral("p")).setInteger(pais);
        q.paramByName(QStringLiteral("e")).setInteger(estado);
        q.paramByName(QStringLiteral("m")).setInteger(municipio);
        q.paramByName(QStringLiteral("t")).setInteger(poblacion);
        q.paramByName(QStringLiteral("c")).setInteger(colonia);
        q.open();
        const QString n = q.eof() ? kNoRegistrado : q.fieldByName(QStringLiteral("NOMBRE")).asString();
        q.close();
        return n;
    } catch (const std::exception&) {
        return kNoRegistrado;  // an unreadable row reads as a missing one
    }
}

void TdSelEPolitica::alMostrarAntes()
{
    tabla = nombreTabla(QStringLiteral("CNTRY_"));
    if (padres_.empty()) return;
    FbTransaction tr(baseDatos(), FbTransaction::Modo::SoloLectura);
    FbQuery q(baseDatos(), &tr);
    const int claves[4] = {pais, estado, municipio, poblacion};
    for (size_t i = 0; i < padres_.size(); ++i) {
        int k[5] = {0, 0, 0, 0, 0};
        for (size_t j = 0; j <= i; ++j) k[j] = claves[j];
        padres_[i]->setText(nombreEPolitica(q, k[0], k[1], k[2], k[3], k[4]));
    }
}

void TdSelEPolitica::preparaSentencia(sel::Sentencia& s, bool)
{
    s.valor(QStringLiteral("pais"), pais);
    s.valor(QStringLiteral("estado"), estado);
    s.valor(QStringLiteral("municipio"), municipio);
    s.valor(QStringLiteral("poblacion"), poblacion);
}

void TdSelEPolitica::preparaMantenimiento(MantenimientoCatalogo& m)
{
    const int claves[4] = {pais, estado, municipio, poblacion};
    QVariantMap v;
    static const char* const kNombres[4] = {"pais", "estado", "municipio", "poblacion"};
    for (int i = 0; i < 4; ++i) v.insert(QString::fromLatin1(kNombres[i]), i < nivel_ ? claves[i] : 0);
    m.setClaves(v, QString::fromLatin1(kNiveles[nivel_].control));
}

VALDRIK_REGISTRA_SEL(TdSelPais);
VALDRIK_REGISTRA_SEL(TdSelEstado);
VALDRIK_REGISTRA_SEL(TdSelMunicipio);
VALDRIK_REGISTRA_SEL(TdSelPoblacion);
VALDRIK_REGISTRA_SEL(TdSelColonia);
