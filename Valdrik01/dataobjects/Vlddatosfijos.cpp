#include "dataobjects/Vlddatosfijos.h"

#include "platform/db/FbDatabase.h"
#include "platform/memtable/TablaMemoria.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "satcatalogs/Vlddatamodulo.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>

TdDMDatosFijos* dDMDatosFijos = nullptr;

namespace {

void columnas(TablaMemoria* t, const QList<std::pair<const char*, int>>& campos)
{
    for (const auto& [nombre, tamano] : campos)
        t->agregaColumna(QLatin1String(nombre), tamano < 0 ? TipoCampo::Entero : TipoCampo::Texto,
                         tamano < 0 ? 0 : tamano);
}

}  // namespace

TdDMDatosFijos::TdDMDatosFijos(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dDMDatosFijos"));
    dxMDSatCatArtic = new TablaMemoria(this);
    dxMDSatCatArtic->setObjectName(QStringLiteral("dxMDSatCatArtic"));
    columnas(dxMDSatCatArtic, {{"CODIGO", 20},
                               {"NOMBRE", 255},
                               {"SEGCOD", -1},
                               {"SEGMENTO", 255},
                               {"FAMILCOD", -1},
                               {"FAMILIA", 255},
                               {"CLASECOD", -1},
                               {"CLASE", 255}});
    dxMDMaterialPeligroso = new TablaMemoria(this);
    dxMDMaterialPeligroso->setObjectName(QStringLiteral("dxMDMaterialPeligroso"));
    columnas(dxMDMaterialPeligroso, {{"CODIGO", 20}, {"NOMBRE", 512}});
    dxMDTipoRemolque = new TablaMemoria(this);
    dxMDTipoRemolque->setObjectName(QStringLiteral("dxMDTipoRemolque"));
    columnas(dxMDTipoRemolque, {{"CODIGO", 20}, {"NOMBRE", 512}});

    carga(dxMDSatCatArtic, QStringLiteral("c_ClaveProdServ.txt"));
    carga(dxMDMaterialPeligroso, QStringLiteral("c_MaterialPeligroso.txt"));
    carga(dxMDTipoRemolque, QStringLiteral("c_SubTipoRem.txt"));
}

TdDMDatosFijos::~TdDMDatosFijos()
{
    if (dDMDatosFijos == this) dDMDatosFijos = nullptr;
}

QString TdDMDatosFijos::carpetaDatos()
{
    const QString otra = qEnvironmentVariable("VALDRIK_DATOS_SAT");
    if (!otra.isEmpty()) return otra;
    const QString base =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return base + QStringLiteral("/datos/sat");
}

bool TdDMDatosFijos::cargada(const TablaMemoria* tabla) const { return cargadas_.contains(tabla); }

QString TdDMDatosFijos::falta(const TablaMemoria* tabla) const { return motivos_.value(tabla); }

void TdDMDatosFijos::anota(const TablaMemoria* tabla, const QString& motivo)
{
    faltantes_ << motivo;
    motivos_.insert(tabla, motivo);
}

void TdDMDatosFijos::carga(TablaMemoria* tabla, const QString& archivo)
{
    tabla->open();
    const QString ruta = QDir(carpetaDatos()).filePath(archivo);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        anota(tabla, QStringLiteral("No se encontró el catálogo del SAT %1.").arg(ruta));
        return;
    }
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lineas.isEmpty()) {
        anota(tabla, QStringLiteral("El catálogo del SAT %1 está vacío.").arg(ruta));
        return;
    }
    // The header names the fields; each one must be a column of the table.
    const QStringList encabezado = lineas.first().trimmed().split(QLatin1Char('\t'));
    QList<int> destino;
    for (const QString& campo : encabezado) {
        const int c = tabla->indiceColumna(campo.trimmed());
        if (c < 0) {
            anota(tabla, QStringLiteral("El catálogo del SAT %1 tiene un campo desconocido: %2.")
                             .arg(ruta, campo));
            return;
        }
        destino << c;
    }
    try {
        for (int i = 1; i < lineas.size(); ++i) {
            QString linea = lineas[i];
            if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
            if (linea.isEmpty()) continue;
            const QStringList valores = linea.split(QLatin1Char('\t'));
            tabla->append();
            for (int k = 0; k < destino.size() && k < valores.size(); ++k) {
                const QString& v = valores[k];
                CampoMemoria campo = tabla->fieldByName(tabla->columna(destino[k]).nombre);
                if (campo.tipo() == TipoCampo::Entero && v.trimmed().isEmpty())
                    campo.setNull();
                else
                    campo.set(v);
            }
            tabla->post();
        }
    } catch (const ErrorTablaMemoria& e) {
        tabla->close();
        tabla->open();
        anota(tabla,
              QStringLiteral("El catálogo del SAT %1 no se pudo leer: %2").arg(ruta, e.mensaje()));
        return;
    }
    tabla->first();
    cargadas_ << tabla;
}

namespace datosFijos {

namespace {

// The copies are the SAT catalog seeding's merge. Headless: a failure goes to the
// activity log and the table stays as it was.
int copia(FbDatabase& baseDatos, const char* codigo)
{
    try {
        return catalogosSat::siembra(baseDatos, QLatin1String(codigo)).escritas;
    } catch (const catalogosSat::ErrorCatalogoSat& e) {
        ContextoDatos::de(baseDatos).registra(e.mensaje(), QStringLiteral("VldDatosFijos"), 2,
                                              QLatin1String(codigo));
        return -1;
    }
}

}  // namespace

int actualizaCatSATAR(FbDatabase& baseDatos) { return copia(baseDatos, "SATAR_"); }

int actualizaCatSATMP(FbDatabase& baseDatos) { return copia(baseDatos, "SATMP_"); }

int actualizaCatSATRE(FbDatabase& baseDatos) { return copia(baseDatos, "SATRE_"); }

}  // namespace datosFijos
