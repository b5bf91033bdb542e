#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QDateTime>

namespace {

// The series key of a document: trimmed, one blank for a document without series.
QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

// -1 is "every warehouse" / "every lot"; a value is bound as :ALMACEN / :LOTE.
QString condicionAlmacenLote(int almacen, int lote)
{
    QString c;
    if (almacen != -1) c += QStringLiteral(" and Almacen=:ALMACEN");
    if (lote != -1) c += QStringLiteral(" and Lote=:LOTE");
    return c;
}

}  // namespace

cPNombres::cPNombres(FbQuery& consulta) : instalacion(&instal), query(&consulta) {}

cPNombres::cPNombres(FbQuery& consulta, Instalacion& inst) : instalacion(&inst), query(&consulta) {}

cPNombres::cPNombres(UnidadTrabajo& unidad)
    : instalacion(&unidad.contexto().settings()),
      propia_(std::make_unique<FbQuery>(unidad.baseDatos(), &unidad.transaccion())),
      enUnidad_(true),
      unidad_(&unidad)
{
    query = propia_.get();
}

cPNombres::~cPNombres()
{
    try {
        confirma();
    } catch (const FbError&) {
        // the caller's transaction could not be committed; its destructor rolls it back
    }
}

const FbField& cPNombres::FieldByName(const QString& nombreCampo) const
{
    return query->fieldByName(nombreCampo);
}

void cPNombres::confirma()
{
    if (enUnidad_) {
        query->close();
        return;
    }
    FbTransaction& tr = query->transaction();
    if (tr.inTransaction()) tr.commit();
}

QString cPNombres::tabla(const QString& codigoTabla, bool insumos) const
{
    return instalacion->nombreTabla(codigoTabla,
                                    insumos ? BaseTablas::Insumos : BaseTablas::Empresa);
}

bool cPNombres::abreCon(const QString& sql, const std::function<void(FbQuery&)>& liga)
{
    confirma();
    try {
        query->setSQL(sql);
        liga(*query);
        query->open();
        return true;
    } catch (const FbError&) {
        query->close();
        return false;
    }
}

bool cPNombres::abre(const QString& sql,
                     const std::initializer_list<std::pair<QString, QVariant>>& valores)
{
    return abreCon(sql, [&](FbQuery& q) {
        for (const auto& [param, valor] : valores)
            if (q.hasParam(param)) q.paramByName(param).set(valor);
    });
}

int cPNombres::dameUltimoRenglon(int tipo, const QString& serieDocto, int numero)
{
    const QString sql = QStringLiteral("select max(Linea) as Ultimo from %1\n"
                                       "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                            .arg(tabla(QStringLiteral("MOVTO_")));
    const QString s = serieDocto.isEmpty() ? QStringLiteral(" ") : serieDocto;
    if (!abre(sql, {{QStringLiteral("TIPO"), tipo},
                    {QStringLiteral("SERIE"), s},
                    {QStringLiteral("NODOCTO"), numero}}) ||
        query->eof())
        return 0;
    return query->fieldByName(QStringLiteral("Ultimo")).asInteger();
}

bool cPNombres::remisionFacturada(const QString& serieRemision, int numero)
{
    serie.clear();
    noDocto = 0;
    FbTransaction propia(query->database(), FbTransaction::Modo::SoloLectura);
    FbTransaction& tr = enUnidad_ ? query->transaction() : propia;
    FbQuery q(query->database(), &tr);
    q.setSQL(QStringLiteral("select * from %1\n"
                            "where OriTipo=700 and OriSerie=:ORISERIE and OriNoDocto=:ORINODOCTO "
                            "and Tipo=600")
                 .arg(tabla(QStringLiteral("DOCOR_"))));
    q.paramByName(QStringLiteral("ORISERIE")).setString(claveSerie(serieRemision));
    q.paramByName(QStringLiteral("ORINODOCTO")).setInteger(numero);
    // A read that fails raises: taken for "not invoiced" it would let a delivery note be
    // invoiced twice.
    q.open();
    const bool hay = !q.eof();
    if (hay) {
        serie = q.fieldByName(QStringLiteral("Serie")).asString();
        noDocto = q.fieldByName(QStringLiteral("NoDocto")).asInteger();
    }
    q.close();
    if (!enUnidad_) propia.commit();
    return hay;
}

bool cPNombres::esKit(const QString& codArt)
{
    const QString sql =
        QStringLiteral("select count(*) as Cuantos from %1 p\n"
                       "where p.Codigo=:CODIGO and\n"
                       "      (select a.Paquete from %2 a where a.Codigo=:CODIGO)=1")
            .arg(tabla(QStringLiteral("PAQUE_")), tabla(QStringLiteral("ARTIC_")));
    bool kit = false;
    if (abre(sql, {{QStringLiteral("CODIGO"), codArt}}) && !query->eof())
        kit = query->fieldByName(QStringLiteral("Cuantos")).asInteger() != 0;
    confirma();
    return kit;
}

double cPNombres::dameExistencia(const QString& codArt, int almacen, int lote, bool insumos)
{
    const QString sql =
        QStringLiteral("select sum(SaldoUni1) as SaldoU1, sum(SaldoUni2) as SaldoU2,\n"
                       "       sum(SaldoImp) as SaldoImp\n"
                       "from %1\nwhere Codigo=:CODIGO%2")
            .arg(tabla(QStringLiteral("EXIST_"), insumos), condicionAlmacenLote(almacen, lote));
    if (!abre(sql, {{QStringLiteral("CODIGO"), codArt},
                    {QStringLiteral("ALMACEN"), almacen},
                    {QStringLiteral("LOTE"), lote}}) ||
        query->eof())
        return 0;
    const FbField& u1 = query->fieldByName(QStringLiteral("SaldoU1"));
    return u1.isNull() ? 0 : u1.asDouble();
}

void cPNombres::costosArticulo(const QString& codArt, bool insumos, double& ctoPro, double& ctoUlt,
                               double& ctoRep)
{
    ctoPro = ctoUlt = ctoRep = 0;
    const QString sql = QStringLiteral("select CtoPro, CtoUlt, CtoRep from %1 where Codigo=:CODIGO")
                            .arg(tabla(QStringLiteral("ARTIC_"), insumos));
    if (abre(sql, {{QStringLiteral("CODIGO"), codArt.trimmed().toUpper()}}) && !query->eof()) {
        ctoPro = query->fieldByName(QStringLiteral("CtoPro")).asDouble();
        ctoUlt = query->fieldByName(QStringLiteral("CtoUlt")).asDouble();
        ctoRep = query->fieldByName(QStringLiteral("CtoRep")).asDouble();
    }
    confirma();
}

double cPNombres::dameCostoP(const QString& codArt, bool insumos)
{
    dameExistencia(codArt, -1, -1, insumos);
    double costo = 0;
    try {
        if (query->active() && !query->eof()) {
            const double u1 = query->fieldByName(QStringLiteral("SaldoU1")).asDouble();
            if (u1 != 0) costo = query->fieldByName(QStringLiteral("SaldoImp")).asDouble() / u1;
        }
    } catch (const FbError&) {
        costo = 0;
    }
    if (costo != 0) return costo;
    double ctoPro, ctoUlt, ctoRep;
    costosArticulo(codArt, insumos, ctoPro, ctoUlt, ctoRep);
    return ctoPro != 0 ? ctoPro : ctoUlt;
}

double cPNombres::dameCostoP(const QString& codArt, int almacen, int lote, bool insumos)
{
    if (instalacion->restCostoGlobal != 0) return dameCostoP(codArt, insumos);
    const QString sql =
        QStringLiteral("select sum(coalesce(SaldoUni1, 0.0)) as SaldoU1,\n"
                       "       sum(coalesce(SaldoImp, 0.0)) as SaldoImp\n"
                       "from %1\nwhere Codigo=:CODIGO%2")
            .arg(tabla(QStringLiteral("EXIST_"), insumos), condicionAlmacenLote(almacen, lote));
    if (!abre(sql, {{QStringLiteral("CODIGO"), codArt},
                    {QStringLiteral("ALMACEN"), almacen},
                    {QStringLiteral("LOTE"), lote}}) ||
        query->eof())
        return dameCostoP(codArt, insumos);
    double costo = 0;
    const double u1 = query->fieldByName(QStringLiteral("SaldoU1")).asDouble();
    if (u1 != 0) costo = query->fieldByName(QStringLiteral("SaldoImp")).asDouble() / u1;
    return costo != 0 ? costo : dameCostoP(codArt, insumos);
}

double cPNombres::dameCostoU(const QString& codArt, bool insumos)
{
    double ctoPro, ctoUlt, ctoRep;
    costosArticulo(codArt, insumos, ctoPro, ctoUlt, ctoRep);
    if (ctoUlt != 0) return ctoUlt;
    return ctoPro != 0 ? ctoPro : ctoRep;
}

double cPNombres::dameImpto1(const QString& codArt)
{
    const QString sql = QStringLiteral("select i.ImptoN from %1 a\n"
                                       "left outer join %2 i on i.Codigo=a.Impto1\n"
                                       "where a.Codigo=:CODIGO")
                            .arg(tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("IMPTO_")));
    double tasa = 0;
    if (abre(sql, {{QStringLiteral("CODIGO"), codArt}}) && !query->eof())
        tasa = query->fieldByName(QStringLiteral("ImptoN")).asDouble();
    confirma();
    return tasa;
}

void cPNombres::copiaEtiquetas(int tipo, const QString& serieDocto, int numero, int oriTipo,
                               const QString& oriSerie, int oriNoDocto, const QString& codArt)
{
    // On the caller's query each reading and each label is kept on its own; inside a
    // unit of work they go with the unit (a row the engine refuses is undone alone).
    FbDatabase& db = query->database();
    FbTransaction trInserta(db), trMarca(db);
    FbQuery qInserta(db, enUnidad_ ? &query->transaction() : &trInserta);
    FbQuery qMarca(db, enUnidad_ ? &query->transaction() : &trMarca);

    const QString lecturas = tabla(QStringLiteral("RLECM_"));
    const QString etiquetas = tabla(QStringLiteral("RCORR_"));
    const QString articulo = codArt.trimmed();
    const QString sql =
        QStringLiteral("select m.Fecha, m.CodArt, m.NumFolio, m.EmpPeso, m.LctLote, m.LctFecha,\n"
                       "       m.LctHora, m.NumLector, m.Almacen, c.Status\n"
                       "from %1 m\n"
                       "left outer join %2 c on c.Tipo=1 and c.Fecha=m.Fecha and "
                       "c.CodArt=m.CodArt and c.NumFolio=m.NumFolio\n"
                       "where m.Tipo=:ORITIPO and m.Serie=:ORISERIE and m.NoDocto=:ORINODOCTO "
                       "and%3\n"
                       "      (m.Borrado<>1 or m.Borrado is null)")
            .arg(lecturas, etiquetas,
                 articulo.isEmpty() ? QString() : QStringLiteral(" m.CodArt=:CODART and"));
    confirma();
    try {
        query->setSQL(sql);
        query->paramByName(QStringLiteral("ORITIPO")).setInteger(oriTipo);
        query->paramByName(QStringLiteral("ORISERIE")).setString(claveSerie(oriSerie.toUpper()));
        query->paramByName(QStringLiteral("ORINODOCTO")).setInteger(oriNoDocto);
        if (!articulo.isEmpty()) query->paramByName(QStringLiteral("CODART")).setString(articulo);
        query->open();
    } catch (const FbError&) {
        query->close();
        return;
    }

    qInserta.setSQL(
        QStringLiteral(
            "insert into %1 (Tipo, Serie, NoDocto, Fecha, NumFolio, CodArt, EmpPeso, LctFecha,\n"
            "  NumLector, LctHora, LctLote, Almacen, Usuario, MUsuario, Status, MFecha, Borrado)\n"
            "values (:TIPO, :SERIE, :NODOCTO, :FECHA, :NUMFOLIO, :CODART, :EMPPESO, :LCTFECHA,\n"
            "  :NUMLECTOR, :LCTHORA, :LCTLOTE, :ALMACEN, :USUARIO, :USUARIO, 0, :MFECHA, 0)")
            .arg(lecturas));
    const bool entra = tipo == 100 || tipo == 200 || tipo == 800;
    qMarca.setSQL(QStringLiteral("update %1 set Vendido=%2, Status=%3\n"
                                 "where Tipo=1 and Fecha=:FECHA and CodArt=:CODART and "
                                 "NumFolio=:NUMFOLIO")
                      .arg(etiquetas, entra ? QStringLiteral("0") : QStringLiteral("1"),
                           entra ? QStringLiteral("0") : QStringLiteral(":STATUS")));
    const QString serieDestino = claveSerie(serieDocto.toUpper());

    for (; !query->eof(); query->next()) {
        auto campo = [this](const char* n) -> const FbField& {
            return query->fieldByName(QLatin1String(n));
        };
        try {
            qInserta.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
            qInserta.paramByName(QStringLiteral("SERIE")).setString(serieDestino);
            qInserta.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
            for (const char* n : {"FECHA", "NUMFOLIO", "CODART", "EMPPESO", "LCTFECHA", "NUMLECTOR",
                                  "LCTHORA", "LCTLOTE", "ALMACEN"})
                qInserta.paramByName(QLatin1String(n)).set(campo(n).variant());
            qInserta.paramByName(QStringLiteral("USUARIO")).setString(UsuarioActual.left(20));
            qInserta.paramByName(QStringLiteral("MFECHA"))
                .setDateTime(reloj::ahora());
            qInserta.execute();
            if (!enUnidad_) trInserta.commit();
        } catch (const FbError&) {
            trInserta.deshaceSinFallar();
        }
        try {
            qMarca.paramByName(QStringLiteral("FECHA")).set(campo("FECHA").variant());
            qMarca.paramByName(QStringLiteral("CODART")).set(campo("CODART").variant());
            qMarca.paramByName(QStringLiteral("NUMFOLIO")).set(campo("NUMFOLIO").variant());
            if (!entra) qMarca.paramByName(QStringLiteral("STATUS")).set(campo("STATUS").variant());
            qMarca.execute();
            if (!enUnidad_) trMarca.commit();
        } catch (const FbError&) {
            trMarca.deshaceSinFallar();
        }
    }
    confirma();
}

cPNombres::Escritura::Escritura(cPNombres& h) : unidad_(h.enUnidad_ ? h.unidad_ : nullptr)
{
    if (unidad_) {
        tr_ = &unidad_->transaccion();
    } else {
        propia_ = std::make_unique<FbTransaction>(h.query->database());
        tr_ = propia_.get();
    }
}

void cPNombres::Escritura::commit()
{
    if (!unidad_) tr_->commit();
}

void cPNombres::Escritura::deshaceSinFallar() noexcept
{
    if (!unidad_) {
        tr_->deshaceSinFallar();
        return;
    }
    try {
        UnidadTrabajo(*unidad_).deshace();
    } catch (...) {
        // marking the unit cannot fail in a way the writer could mend
    }
}
