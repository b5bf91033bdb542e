#include "catalogs/TdSeriesC.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelDocumentos.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

TdSeriesC::TdSeriesC(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    FbDatabase& db = *DMValdrik->IBBasesD1;
    setWindowTitle(QStringLiteral("Mantto. a Series del Documento"));
    movse_ = instal.nombreTabla(QStringLiteral("MOVSE_"));
    serie_ = instal.nombreTabla(QStringLiteral("SERIE_"));
    tr_ = std::make_unique<FbTransaction>(db);
    datos_ = new ConjuntoDatos(db, tr_.get(), this);
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QToolBar(QStringLiteral("Accesos"), this);
    auto* toma = barra->addAction(QStringLiteral("Toma Series"));
    toma->setObjectName(QStringLiteral("dxBarButton1"));
    connect(toma, &QAction::triggered, this, [this] { abreSeleccion(false); });
    auto* una = barra->addAction(QStringLiteral("..."));
    una->setShortcut(Qt::Key_F9);
    connect(una, &QAction::triggered, this, [this] { abreSeleccion(true); });
    raiz->addWidget(barra);
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    auto* m = new ModeloConjunto(datos_, this);
    m->agregaColumna(QStringLiteral("NOSERIE"), QStringLiteral("No. de Serie"), MascaraColumna(), true);
    grid_->setModelo(m);
    grid_->setAjustarColumnas(true);
    raiz->addWidget(grid_, 1);

    datos_->beforeInsert = [this](ConjuntoDatos& c) {
        if (c.recordCount() >= cantidad) {
            mensajes::muestra(QStringLiteral("Series completas, gracias!"), QStringLiteral("SERIES COMPLETAS"));
            throw FbError(QString());
        }
    };
    datos_->beforePost = [](ConjuntoDatos& c) {
        c.fieldByName(QStringLiteral("NOSERIE")).setString(c.fieldByName(QStringLiteral("NOSERIE")).asString().trimmed().toUpper());
    };
    // The register follows in the same transaction; one commit makes both permanent.
    datos_->afterPost = [this](ConjuntoDatos& c) {
        registra(c.fieldByName(QStringLiteral("NOSERIE")).asString(), true);
        tr_->commit();
    };
    resize(420, 420);
}

TdSeriesC::~TdSeriesC() = default;

int TdSeriesC::requeridas(double cantidadLinea)
{
    const double entera = std::trunc(cantidadLinea);
    return entera < 1 ? 1 : static_cast<int>(entera);
}

bool TdSeriesC::esEntrada(int t) { return t == 100 || t == 200 || t == 800; }
bool TdSeriesC::esSalida(int t)
{
    return t == 300 || t == 500 || t == 550 || t == 600 || t == 700 || t == 4000;
}

QString TdSeriesC::serieDocto() const
{
    const QString s = serie.trimmed().toUpper();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

void TdSeriesC::alMostrar() { preparaDataSet(); }

void TdSeriesC::preparaDataSet()
{
    try {
        if (tr_->inTransaction()) tr_->commit();
        datos_->close();
        const QString donde = QStringLiteral("Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO and CodArt = :CODART");
        datos_->setSelectSQL(QStringLiteral("select Tipo, Serie, NoDocto, CodArt, NoSerie from %1 where Tipo = :tipo and "
                                            "Serie = :serie and NoDocto = :nodocto and CodArt = :codart order by NoSerie")
                                 .arg(movse_));
        datos_->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        datos_->paramByName(QStringLiteral("serie")).setString(serieDocto());
        datos_->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        datos_->paramByName(QStringLiteral("codart")).setString(codArt);
        datos_->setRefreshSQL(QStringLiteral("select Tipo, Serie, NoDocto, CodArt, NoSerie from %1 where %2 and NoSerie = :NOSERIE")
                                  .arg(movse_, donde));
        datos_->setInsertSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodArt, NoSerie) values (:TIPO, :SERIE, "
                                            ":NODOCTO, :CODART, :NOSERIE)")
                                 .arg(movse_));
        datos_->setModifySQL(QStringLiteral("update %1 set NoSerie = :NOSERIE where %2 and NoSerie = :OLD_NOSERIE").arg(movse_, donde));
        datos_->setDeleteSQL(QStringLiteral("delete from %1 where %2 and NoSerie = :OLD_NOSERIE").arg(movse_, donde));
        datos_->onNewRecord = [this](ConjuntoDatos& c) {
            c.fieldByName(QStringLiteral("TIPO")).setInteger(tipo);
            c.fieldByName(QStringLiteral("SERIE")).setString(serieDocto());
            c.fieldByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
            c.fieldByName(QStringLiteral("CODART")).setString(codArt);
        };
        datos_->open();
    } catch (const FbError&) {
        // the grid stays empty
    }
}

int TdSeriesC::fechaDocto()
{
    FbQuery q(datos_->database(), tr_.get());
    q.setSQL(QStringLiteral("select Fecha from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                 .arg(instal.nombreTabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(serieDocto());
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    q.open();
    return q.eof() ? 0 : q.field(0).asInteger();
}

void TdSeriesC::registra(const QString& noSerie, bool alta)
{
    const bool entrada = esEntrada(tipo), salida = esSalida(tipo);
    FbDatabase& db = datos_->database();
    FbQuery e(db, tr_.get());
    e.setSQL(QStringLiteral("select count(*) from %1 where CodArt = :codart and Serie = :serie").arg(serie_));
    e.paramByName(QStringLiteral("codart")).setString(codArt);
    e.paramByName(QStringLiteral("serie")).setString(noSerie);
    e.open();
    const bool existe = e.field(0).asInteger() > 0;
    const QString p = entrada ? QStringLiteral("Ent") : QStringLiteral("Sal");
    const QString otro = entrada ? QStringLiteral("EntProv") : QStringLiteral("SalClte");
    FbQuery q(db, tr_.get());
    if (!alta) {
        if (!existe || (!entrada && !salida)) return;
        q.setSQL(QStringLiteral("update %1 set %2Tipo = 0, %2Serie = '', %2NoDocto = 0, %2Fecha = 0, %3 = 0 "
                                "where CodArt = :codart and Serie = :serie")
                     .arg(serie_, p, otro));
    } else if (existe) {
        if (!entrada && !salida) return;
        q.setSQL(QStringLiteral("update %1 set %2Tipo = :tipo, %2Serie = :serdoc, %2NoDocto = :nodocto, %2Fecha = :fecha, "
                                "%3 = 0 where CodArt = :codart and Serie = :serie")
                     .arg(serie_, p, otro));
    } else if (entrada || salida) {
        q.setSQL(QStringLiteral("insert into %1 (CodArt, Serie, %2Tipo, %2Serie, %2NoDocto, %2Fecha, %3, FecBaja, VenceGar, "
                                "RazonBaja, Status) values (:codart, :serie, :tipo, :serdoc, :nodocto, :fecha, 0, 0, 0, 0, 0)")
                     .arg(serie_, p, otro));
    } else {
        q.setSQL(QStringLiteral("insert into %1 (CodArt, Serie, FecBaja, VenceGar, RazonBaja, Status) values (:codart, "
                                ":serie, 0, 0, 0, 0)")
                     .arg(serie_));
    }
    q.paramByName(QStringLiteral("codart")).setString(codArt);
    q.paramByName(QStringLiteral("serie")).setString(noSerie);
    if (alta && (entrada || salida)) {
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serdoc")).setString(serieDocto());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.paramByName(QStringLiteral("fecha")).setInteger(fechaDocto());
    }
    q.execute();
}

bool TdSeriesC::agrega(const QString& noSerie)
{
    try {
        datos_->append();
    } catch (const FbError&) {
        return false;  // complete: already said
    }
    try {
        datos_->fieldByName(QStringLiteral("NOSERIE")).setString(noSerie);
        datos_->post();
        return true;
    } catch (const FbError& e) {
        tr_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        // what the engine refused stays typed for correction, unless it was posted
        if (!datos_->editando()) preparaDataSet();
        return false;
    }
}

bool TdSeriesC::borraActual()
{
    if (!datos_->active() || datos_->isEmpty()) return false;
    if (mensajes::muestra(QStringLiteral("Está seguro de ELIMINAR renglón?"), QStringLiteral("Borrado Permanente"),
                          mensajes::Tipo::Error, mensajes::Botones::SiNo)
        != mensajes::Si)
        return false;
    const QString noSerie = datos_->fieldByName(QStringLiteral("NOSERIE")).asString().trimmed().toUpper();
    try {
        registra(noSerie, false);
        datos_->remove();
        tr_->commit();
        return true;
    } catch (const FbError& e) {
        tr_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        preparaDataSet();
        return false;
    }
}

int TdSeriesC::tomaSeries(const QString& lista)
{
    int tomadas = 0;
    for (const QString& item : lista.split(u',', Qt::SkipEmptyParts)) {
        if (datos_->recordCount() >= cantidad) break;
        datos_->append();
        datos_->fieldByName(QStringLiteral("NOSERIE")).setString(item.trimmed().toUpper());
        try {
            datos_->post();
        } catch (const FbError&) {
            tr_->deshaceSinFallar();
            if (datos_->editando()) datos_->cancel();
            mensajes::muestra(QStringLiteral("Error Al Insertar, revice por favor!"), QStringLiteral("Error"),
                              mensajes::Tipo::Error);
            preparaDataSet();
            break;
        }
        ++tomadas;
    }
    return tomadas;
}

void TdSeriesC::abreSeleccion(bool soloUna)
{
    TdSelSeries s(this);
    s.articulo = codArt;
    s.tipo = tipo;
    if (s.exec() != 1 || s.seleccion.trimmed().isEmpty()) return;
    if (!soloUna) {
        tomaSeries(s.seleccion);
        return;
    }
    try {
        if (!datos_->editando()) datos_->edit();
        datos_->fieldByName(QStringLiteral("NOSERIE")).setString(s.seleccion.section(u',', 0, 0).trimmed().toUpper());
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

bool TdSeriesC::puedeCerrar()
{
    const int faltan = cantidad - (datos_->active() ? datos_->recordCount() : 0);
    if (faltan <= 0) return true;
    return mensajes::muestra(QStringLiteral("Faltan %1 Serie(s), está seguro de salir?").arg(faltan),
                             QStringLiteral("Saliendo..."), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo)
           == mensajes::Si;
}

void TdSeriesC::closeEvent(QCloseEvent* e)
{
    if (!puedeCerrar()) {
        e->ignore();
        return;
    }
    try {
        if (datos_->editando()) datos_->post();
        if (tr_->inTransaction()) tr_->commit();
    } catch (const FbError& er) {
        tr_->deshaceSinFallar();
        mensajes::error(er.mensaje());
    }
    PantallaModal::closeEvent(e);
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdSeriesC);
