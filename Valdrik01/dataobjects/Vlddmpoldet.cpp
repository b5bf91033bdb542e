#include "dataobjects/Vlddmpoldet.h"

#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

#include <QStringList>

namespace {

constexpr int kLargo = 254;  // characters read of a part, a level or a share

const char* const kNiveles[10] = {"CTAMAYOR", "SUBCTA",   "SSUBCTA",  "SSSUBCTA", "SUBCTA05",
                                  "SUBCTA06", "SUBCTA07", "SUBCTA08", "SUBCTA09", "SUBCTA10"};

// The leading whole number of a text: blanks, then an optional sign, then
// digits; 0 when no digit comes first.
int enteroInicial(const QString& texto)
{
    int i = 0;
    const int n = texto.size();
    while (i < n && texto[i].isSpace()) ++i;
    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    long long v = 0;
    while (i < n && texto[i].isDigit() && v < 1000000000000LL) v = v * 10 + texto[i++].digitValue();
    if (v > 2147483647LL) v = 2147483647LL;
    return static_cast<int>(negativo ? -v : v);
}

// The leading decimal number of a text, 0 when there is none.
double decimalInicial(const QString& texto)
{
    const QString t = texto.trimmed();
    int fin = 0;
    if (fin < t.size() && (t[fin] == '+' || t[fin] == '-')) ++fin;
    bool punto = false;
    while (fin < t.size() && (t[fin].isDigit() || (t[fin] == '.' && !punto))) {
        if (t[fin] == '.') punto = true;
        ++fin;
    }
    bool ok = false;
    const double v = t.left(fin).toDouble(&ok);
    return ok ? v : 0;
}

struct Parte {
    std::array<int, 10> niveles{};
    double importe = 0;
};

// The lines of one account text for one amount.
std::vector<Parte> leeCuentas(const QString& cuentas, double importe)
{
    std::vector<Parte> partes;
    double anterior = importe;
    for (const QString& textoParte : cuentas.split(QLatin1Char(';'))) {
        const QString parte = textoParte.left(kLargo);
        if (parte.trimmed().isEmpty()) continue;
        Parte p;
        const int barra = parte.indexOf(QLatin1Char('/'));
        const QString cuenta = barra < 0 ? parte : parte.left(barra);
        const QStringList niveles = cuenta.split(QLatin1Char('-'));
        for (int i = 0; i < 10 && i < niveles.size(); ++i) {
            QString nivel = niveles[i].left(kLargo).trimmed();
            if (i == 0 && (nivel.startsWith('&') || nivel.startsWith('*'))) nivel.remove(0, 1);
            p.niveles[i] = enteroInicial(nivel);
        }
        if (barra < 0) {
            p.importe = importe;
        } else {
            const QString participacion = parte.mid(barra + 1).left(kLargo).trimmed();
            p.importe = participacion.startsWith('%')
                            ? importe * decimalInicial(participacion.mid(1)) * 0.01
                            : anterior;
        }
        anterior = p.importe;
        partes.push_back(p);
    }
    return partes;
}

}  // namespace

cDMPolDet::cDMPolDet(FbDatabase& baseDatos) : cDMGeneral(baseDatos) { construye(); }

cDMPolDet::cDMPolDet(FbQuery& consulta) : cDMGeneral(consulta) { construye(); }

cDMPolDet::cDMPolDet(UnidadTrabajo& unidad) : cDMGeneral(unidad) { construye(); }

cDMPolDet::~cDMPolDet() = default;

void cDMPolDet::construye()
{
    qCfdi_ = std::make_unique<FbQuery>(baseDatos(), &transaccion());
    sqlNavegacion =
        QStringLiteral("select Codigo, Nombre from %1 order by Codigo").arg(tabla("ARTIC_"));
}

namespace {

// The columns a journal line is written with, key first.
const QStringList& columnasLinea()
{
    static const QStringList l = QStringLiteral(
        "POLIZA FECHA LINEA CTAMAYOR SUBCTA SSUBCTA SSSUBCTA SUBCTA05 SUBCTA06 SUBCTA07 SUBCTA08 "
        "SUBCTA09 SUBCTA10 CENCOS DEPTO CONFLUJO DIVISA IMPORTE IMPDIV TCAMBIO CGOABO OBSERV "
        "TIPODOC NODOCTO SERIE FACTURA CLIPRO TASA MNMONTO TIPOPOL NUMPOL")
                                     .split(QLatin1Char(' '));
    return l;
}

}  // namespace

sentencias::Fila cDMPolDet::fila() const { return sentencias::de("CONPD_", tabla("CONPD_")); }

void cDMPolDet::preparaInsert() { prepara(Insert, sentencias::inserta(fila(), columnasLinea())); }

void cDMPolDet::preparaUpdate()
{
    prepara(Update, sentencias::actualiza(fila(), columnasLinea().mid(3)));
}

void cDMPolDet::preparaDelete() { prepara(Delete, sentencias::borra(fila())); }

void cDMPolDet::preparaSelect() { prepara(Select, sentencias::selecciona(fila())); }

// A look-up on a statement made for the call, in the object's unit: it reads and
// never ends the pending work.
int cDMPolDet::operAdic(int ctaMayor)
{
    FbQuery q(baseDatos(), &transaccion());
    q.setSQL(QStringLiteral("select OperAdic from %1 where CtaMayor = :CTA and SubCta = 0 and "
                            "SSubCta = 0 and SSSubCta = 0 and SubCta05 = 0")
                 .arg(tabla("CONCU_")));
    q.paramByName(QStringLiteral("CTA")).setInteger(ctaMayor);
    q.open();
    const int valor = q.eof() ? 0 : q.fieldByName(QStringLiteral("OPERADIC")).asInteger();
    q.close();
    return valor;
}

bool cDMPolDet::IsRecIVA(int ctaMayor) { return operAdic(ctaMayor) == 2; }

bool cDMPolDet::IsRetencion(int ctaMayor) { return operAdic(ctaMayor) == 5; }

int cDMPolDet::codigoTasa(const char* codigoTabla, double tasa)
{
    FbQuery q(baseDatos(), &transaccion());
    // Rates are stored as typed ("16"); the window only absorbs the last binary
    // digits.
    q.setSQL(QStringLiteral("select first 1 Codigo from %1 where ImptoN between :DESDE and "
                            ":HASTA order by Codigo")
                 .arg(tabla(codigoTabla)));
    q.paramByName(QStringLiteral("DESDE")).setDouble(tasa - 1e-9);
    q.paramByName(QStringLiteral("HASTA")).setDouble(tasa + 1e-9);
    q.open();
    const int codigo = q.eof() ? 0 : q.fieldByName(QStringLiteral("CODIGO")).asInteger();
    q.close();
    return codigo;
}

int cDMPolDet::dameCodTasa(double tasa) { return codigoTasa("IMPTO_", tasa); }

int cDMPolDet::dameCodTasaRet(double tasa) { return codigoTasa("CLIDE_", tasa); }

void cDMPolDet::agregaCFDI(int clasePol, int fechaPol, const QString& tipoPol, int numPol,
                           int lineaPol, const QString& folio, const QString& rfc, int moneda,
                           double total, double tipoCambio)
{
    try {
        qCfdi_->setSQL(
            QStringLiteral("update or insert into %1 (CLASEPOL, FECHAPOL, TIPOPOL, NUMPOL, "
                           "LINEA, "
                           "REnglon, UUID, RFC, MONEDA, MONTOTOT, TipoCambio)\n"
                           "values (:CLASEPOL, :FECHAPOL, :TIPOPOL, :NUMPOL, :LINEA,\n"
                           "  (select coalesce(max(renglon), 0) + 1 from %1\n"
                           "   where Clasepol = :CLASEPOL and fechapol = :FECHAPOL and "
                           "tipopol = :TIPOPOL and numpol = :NUMPOL and linea = :LINEA),\n"
                           "  :UUID, :RFC, :MONEDA, :MONTOTOT, :TIPOCAMBIO)\n"
                           "matching (Clasepol, fechapol, tipopol, numpol, linea, uuid)")
                .arg(tabla("CPTE3_")));
        qCfdi_->paramByName(QStringLiteral("CLASEPOL")).setInteger(clasePol);
        qCfdi_->paramByName(QStringLiteral("FECHAPOL")).setInteger(fechaPol);
        qCfdi_->paramByName(QStringLiteral("TIPOPOL")).setString(tipoPol);
        qCfdi_->paramByName(QStringLiteral("NUMPOL")).setInteger(numPol);
        qCfdi_->paramByName(QStringLiteral("LINEA")).setInteger(lineaPol);
        qCfdi_->paramByName(QStringLiteral("UUID")).setString(folio);
        qCfdi_->paramByName(QStringLiteral("RFC")).setString(rfc);
        qCfdi_->paramByName(QStringLiteral("MONEDA")).setInteger(moneda);
        qCfdi_->paramByName(QStringLiteral("MONTOTOT")).setDouble(total);
        qCfdi_->paramByName(QStringLiteral("TIPOCAMBIO")).setDouble(tipoCambio);
        unidad().ejecuta([this] { qCfdi_->execute(); });
    } catch (const FbError& e) {
        // Headless: the caller shows it; a unit of its own keeps nothing of the line.
        if (unidad().propia()) unidad().deshace();
        throw FbError(QStringLiteral("%1 - %2").arg(931).arg(e.mensaje()), e.sqlcode(),
                      e.codigos());
    }
    Commit();
}

void cDMPolDet::agregarListaCFDI(const QString& folio, const QString& rfc, int moneda, double total,
                                 double tipoCambio)
{
    if (folio.trimmed().isEmpty()) return;
    lista_.push_back(listaCFDI{folio, rfc, moneda, total, tipoCambio});
}

void cDMPolDet::aplicaCuenta(const QString& tipoPol, int numPol, int fecha, const QString& cuentas,
                             int, const QString& observ, double importe, int cgoAbo,
                             const QString& observAlt, const QString& folio, const QString& rfc,
                             int moneda, double total, double tipoCambio)
{
    if (importe == 0 || cuentas.isEmpty()) return;
    const QString tipo = tipoPol.toUpper();
    const bool alterna = cuentas.startsWith('&') || cuentas.startsWith('*');
    const bool contabilidad = Instalacion::esContabilidad();

    for (const Parte& p : leeCuentas(cuentas, importe)) {
        preparaInsert();
        try {
            ParamByName(QStringLiteral("POLIZA")).setString(tipo + QString::number(numPol));
            ParamByName(QStringLiteral("TIPOPOL")).setString(tipo);
            ParamByName(QStringLiteral("NUMPOL")).setInteger(numPol);
            ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
            ParamByName(QStringLiteral("LINEA")).setInteger(linea);
            for (int i = 0; i < 10; ++i)
                ParamByName(QLatin1String(kNiveles[i])).setInteger(p.niveles[i]);
            for (const char* vacio : {"CENCOS", "DEPTO", "CONFLUJO", "DIVISA", "IMPDIV", "TCAMBIO"})
                ParamByName(QLatin1String(vacio)).setNull();
            ParamByName(QStringLiteral("IMPORTE")).setDouble(p.importe);
            ParamByName(QStringLiteral("CGOABO")).setInteger(cgoAbo);
            ParamByName(QStringLiteral("OBSERV"))
                .setString((alterna ? observAlt : observ).left(80));
            ParamByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
            ParamByName(QStringLiteral("SERIE")).setString(serie);
            ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
            for (const char* c : {"FACTURA", "CLIPRO", "TASA", "MNMONTO"})
                ParamByName(QLatin1String(c)).setNull();
            if (contabilidad) {
                const bool iva = IsRecIVA(p.niveles[0]);
                const bool retencion = !iva && IsRetencion(p.niveles[0]);
                ParamByName(QStringLiteral("FACTURA"))
                    .setString(iva || retencion ? factura : QString());
                ParamByName(QStringLiteral("CLIPRO")).setInteger(iva || retencion ? cliPro : 0);
                ParamByName(QStringLiteral("TASA"))
                    .setDouble(iva         ? dameCodTasa(tasaIVA)
                               : retencion ? dameCodTasaRet(tasaRet)
                                           : 0);
                ParamByName(QStringLiteral("MNMONTO")).setDouble(iva || retencion ? mnMonto : 0);
            }
        } catch (const FbError& e) {
            // A figure that could not be read is no figure of 0: the line is not written.
            throw FbError(QStringLiteral("%1 - %2").arg(590).arg(e.mensaje()), e.sqlcode(),
                          e.codigos());
        }
        ExecSQL();

        if (!folio.trimmed().isEmpty()) {
            agregaCFDI(1, fecha, tipo, numPol, linea, folio, rfc, moneda, total, tipoCambio);
        } else if (!lista_.empty()) {
            for (const listaCFDI& c : lista_)
                agregaCFDI(1, fecha, tipo, numPol, linea, c.folio, c.rfc, c.moneda, c.total,
                           c.tipoCambio);
            lista_.clear();
        }
        ++linea;
    }
}
