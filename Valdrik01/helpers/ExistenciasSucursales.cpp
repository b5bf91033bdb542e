#include "helpers/ExistenciasSucursales.h"

#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

ExistenciasSucursales::ExistenciasSucursales(QString iniPrograma, QString empresa)
    : ini_(std::move(iniPrograma)), empresa_(std::move(empresa))
{
}

namespace {

void leeSucursal(const QString& empresa, const QString& servidor, const QString& archivo, const QString& articulo,
                 const QString& corto, std::vector<ExistenciaSucursal>& filas)
{
    FbDatabase db;
    db.setDatabaseName(servidor + QLatin1Char(':') + archivo);
    const FbCuenta cuenta = FbCuenta::administrador();
    db.setUserName(cuenta.usuario);
    db.setPassword(cuenta.clave);
    db.open();
    // The branch names its tables by its own settings.
    const Instalacion ajustes(empresa, &db, TIniFirebird::sistemaPorOmision());
    const QString exist = ajustes.nombreTabla(QStringLiteral("EXIST_"));
    const QString almac = ajustes.nombreTabla(QStringLiteral("ALMAC_"));
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select e.codigo, e.almacen, max(al.NOMBRE) as nomalmacen, e.lote,\n"
                            "coalesce(sum(e.SALDOUNI1), 0.0) as cantp, coalesce(sum(e.SALDOUNI2), 0.0) as cants\n"
                            "from %1 e\nleft outer join %2 al\non(al.CODIGO = e.ALMACEN)\n"
                            "where e.codigo = :codart\ngroup by e.codigo, e.ALMACEN, e.lote\n")
                 .arg(exist, almac));
    q.paramByName(QStringLiteral("codart")).set(articulo);
    std::vector<ExistenciaSucursal> leidas;
    for (q.open(); !q.eof(); q.next()) {
        ExistenciaSucursal f;
        f.nomCorto = corto;
        f.codArtic = q.fieldByName(QStringLiteral("CODIGO")).asString();
        f.almacen = q.fieldByName(QStringLiteral("ALMACEN")).asInteger();
        f.nomAlmacen = q.fieldByName(QStringLiteral("NOMALMACEN")).asString();
        f.lote = q.fieldByName(QStringLiteral("LOTE")).asInteger();
        f.cantP = q.fieldByName(QStringLiteral("CANTP")).asDouble();
        f.cantS = q.fieldByName(QStringLiteral("CANTS")).asDouble();
        leidas.push_back(std::move(f));
    }
    q.close();
    tr.commit();
    db.close();
    // A branch is listed whole or not at all.
    filas.insert(filas.end(), leidas.begin(), leidas.end());
}

}  // namespace

LecturaSucursales ExistenciasSucursales::lee(const QString& articulo, const std::function<bool()>& cancelado) const
{
    LecturaSucursales r;
    const QString codigo = articulo.trimmed().toUpper();
    const IniFile ini(ini_);
    QStringList empresas;
    ini.ReadSection(QStringLiteral("Empresas"), empresas);
    for (const QString& k : empresas) {
        if (ini.ReadInteger(k, empresa_ + QStringLiteral("ssActivo"), 0) <= 0) continue;
        if (cancelado && cancelado()) break;
        ++r.sucursales;
        const QString corto = ini.ReadString(k, empresa_ + QStringLiteral("ssCorto"), QStringLiteral(" "));
        const QString servidor = ini.ReadString(k, QStringLiteral("DBServidor"), QStringLiteral("*"));
        const QString archivo = ini.ReadString(k, QStringLiteral("DBBaseDatos"), QStringLiteral("*"));
        const QString nombre = corto.trimmed().isEmpty() ? k : corto.trimmed();
        try {
            leeSucursal(k, servidor, archivo, codigo, corto, r.filas);
        } catch (const FbError& e) {
            r.errores << QStringLiteral("%1: %2").arg(nombre, e.mensaje());
        } catch (const ErrorInstalacion& e) {
            r.errores << QStringLiteral("%1: %2").arg(nombre, e.mensaje());
        } catch (const std::exception& e) {
            r.errores << QStringLiteral("%1: %2").arg(nombre, QString::fromLocal8Bit(e.what()));
        }
    }
    return r;
}
