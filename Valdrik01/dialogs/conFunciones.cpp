#include "dialogs/conFunciones.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QRegularExpression>

namespace {

// The whole number the text starts with (blanks in front allowed); 0 when there is none.
int enteroInicial(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : 0;
}

// The real number the text starts with; 0 when there is none.
double realInicial(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const auto m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

}  // namespace

conFunciones::conFunciones() : db_(DMValdrik ? DMValdrik->IBBasesD1 : nullptr) {}

conFunciones::conFunciones(FbDatabase& baseDatos) : db_(&baseDatos) {}

int conFunciones::procesaCodContable(const QString& codigo, double importe)
{
    const QString cuenta = DameOpcion(QLatin1Char('/'), codigo, 0).value_or(QString());
    const auto parte = DameOpcion(QLatin1Char('/'), codigo, 1);
    if (parte && !parte->isEmpty()) {
        const QString p = parte->trimmed();
        importe_ = p.startsWith(QLatin1Char('%')) ? realInicial(p.mid(1)) * 0.01 * importe : 0.0;
    } else {
        importe_ = importe;
    }

    std::array<int, 10> n{};
    for (int i = 0; i < 10; ++i) {
        QString campo = DameOpcion(QLatin1Char('-'), cuenta, i).value_or(QString()).trimmed();
        if (i == 0 && !campo.isEmpty()) {
            if (campo.front() == QLatin1Char('&')) {
                ampersand_ = true;
                asterisco_ = false;
                campo.remove(0, 1);
            } else if (campo.front() == QLatin1Char('*')) {
                asterisco_ = true;
                ampersand_ = false;
                campo.remove(0, 1);
            }
        }
        n[i] = enteroInicial(campo);
    }
    niveles_ = n;
    return 1;
}

QString conFunciones::procesaCodBenef(long beneficiario, long credito)
{
    if (!db_) throw FbError(QStringLiteral("No hay una empresa abierta para leer la configuración contable."));
    FbTransaction tr(*db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(*db_, &tr);
    q.setSQL(QStringLiteral("select CodConC01, CodConA01 from %1 where Fuente = 4 and CodigoAlf = ' ' and SubLinea = 0 "
                            "and Tipo = 4 and CodigoNum = 200 and CodAux = :benef")
                 .arg(instal.nombreTabla(QStringLiteral("CONCF_"))));
    q.paramByName(QStringLiteral("benef")).set(static_cast<qint64>(beneficiario));
    q.open();
    QString r;
    if (!q.eof()) r = q.fieldByName(credito != 0 ? QStringLiteral("CODCONA01") : QStringLiteral("CODCONC01")).asString();
    q.close();
    tr.commit();
    return r;
}
