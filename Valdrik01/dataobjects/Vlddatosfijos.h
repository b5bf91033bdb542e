#pragma once
// Three of the SAT's published CFDI catalogs held in memory for the schema
// verification, which copies each one into its company table (SATAR_, SATMP_,
// SATRE_):
//  - dxMDSatCatArtic: product and service keys (c_ClaveProdServ) with their
//  segment,
//    family and class;
//  - dxMDMaterialPeligroso: hazardous materials of the bill of lading
//  (c_MaterialPeligroso);
//  - dxMDTipoRemolque: trailer sub-types of the bill of lading (c_SubTipoRem).
//
// The catalogs travel with the program as data files of the folder datos/sat
// beside the executable (VALDRIK_DATOS_SAT names another folder): UTF-8 text,
// one row per line, the fields separated by tabs, the first line naming the
// fields:
//   c_ClaveProdServ.txt      CODIGO NOMBRE SEGCOD SEGMENTO FAMILCOD FAMILIA
//   CLASECOD CLASE c_MaterialPeligroso.txt  CODIGO NOMBRE c_SubTipoRem.txt
//   CODIGO NOMBRE
// The module is made for one copy and freed right after it: the product catalog
// alone has over fifty thousand rows.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class TablaMemoria;
class FbDatabase;

class TdDMDatosFijos : public QObject {
public:
    // Loads the three catalogs; one whose file is missing or unreadable stays
    // empty and is named in faltantes().
    explicit TdDMDatosFijos(QObject* owner = nullptr);
    ~TdDMDatosFijos() override;

    static QString titulo()
    {
        return QStringLiteral("Forma para Datos Fijos de procesos del sistema");
    }
    // The folder the catalog files are read from.
    static QString carpetaDatos();

    TablaMemoria* dxMDSatCatArtic;
    TablaMemoria* dxMDMaterialPeligroso;
    TablaMemoria* dxMDTipoRemolque;

    // One message per catalog that could not be read.
    const QStringList& faltantes() const { return faltantes_; }
    // Whether the catalog of that table was read; why not, when it was not.
    bool cargada(const TablaMemoria* tabla) const;
    QString falta(const TablaMemoria* tabla) const;

private:
    void carga(TablaMemoria* tabla, const QString& archivo);
    void anota(const TablaMemoria* tabla, const QString& motivo);
    QStringList faltantes_;
    QHash<const TablaMemoria*, QString> motivos_;
    QList<const TablaMemoria*> cargadas_;
};

// The instance while one exists (made and freed by the copy routines).
extern TdDMDatosFijos* dDMDatosFijos;

namespace datosFijos {

// The refresh of one SAT catalog table of the company database: the catalog is
// merged into the table (see satcatalogs/Vlddatamodulo.h). A failure goes to the
// activity log and leaves the table as it was. Returns the rows written, -1 on failure.
int actualizaCatSATAR(FbDatabase& baseDatos);
int actualizaCatSATMP(FbDatabase& baseDatos);
int actualizaCatSATRE(FbDatabase& baseDatos);

}  // namespace datosFijos
