#include "catalogs/CapturaRapida.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

namespace {

const char* const kColumnasCliente[] = {"Codigo", "Nombre", "TipoReg", "Domicilio", "Pais", "Estado", "Municipio",
                                        "Poblacion", "Colonia", "CodPos", "RFC", "CURP", "Telefono", "FecAlt",
                                        "NoExt", "NoInt", "AgenteCobr", "MetodoPago", "NumCtaPago", "NoLicCond",
                                        "FecVtoLicCond", "CFDIRegFiscal", "CFDIRazonSocial"};
const char* const kColumnasProveedor[] = {"Codigo", "Nombre", "TipoReg", "Domicilio", "Pais", "Estado", "Municipio",
                                          "Poblacion", "Colonia", "CodPos", "RFC", "CURP", "Telefono", "TipoTercero",
                                          "TipoOper", "TipoContribuyente", "FecAlt"};

bool esClaveRepetida(const FbError& e)
{
    return e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup);
}

}  // namespace

CapturaRapida::CapturaRapida(FbDatabase& db, Tipo tipo)
    : db_(db), tipo_(tipo), tabla_(instal.nombreTabla(tipo == Tipo::Cliente ? QStringLiteral("CLIEN_") : QStringLiteral("PROVE_")))
{
}

CapturaRapida::~CapturaRapida() = default;

void CapturaRapida::abreNuevo()
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select coalesce(max(Codigo), 0) + 1 from %1").arg(tabla_));
    q.open();
    const int codigo = q.field(0).asInteger();
    q.close();
    tr.commit();
    modificar_ = false;
    // The record object types the columns; the supplier table has the customer's shape.
    registro_ = std::make_unique<ClienteMaestro>(
        db_, DerechosCliente{}, tipo_ == Tipo::Cliente ? QStringLiteral("CLIEN_") : QStringLiteral("PROVE_"));
    registro_->carga(codigo);
    existe_ = !registro_->esNuevo();
}

bool CapturaRapida::abre(int codigo)
{
    modificar_ = true;
    registro_ = std::make_unique<ClienteMaestro>(db_, DerechosCliente{});
    existe_ = registro_->carga(codigo);
    return existe_;
}

bool CapturaRapida::existe() const { return existe_; }
int CapturaRapida::codigo() const { return registro_ ? registro_->codigo() : 0; }
QVariant CapturaRapida::valor(const QString& columna) const { return registro_->valor(columna); }
void CapturaRapida::pon(const QString& columna, const QVariant& v) { registro_->pon(columna, v); }

bool CapturaRapida::nombreExiste(const QString& nombre)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select count(*) from %1 where Nombre like :nombre").arg(tabla_));
    q.paramByName(QStringLiteral("nombre")).set(nombre.trimmed());
    q.open();
    const bool hay = q.field(0).asInteger() >= 1;
    q.close();
    tr.commit();
    return hay;
}

void CapturaRapida::valida()
{
    if (tipo_ != Tipo::Cliente) return;
    const QString rfc = valor(QStringLiteral("RFC")).toString().trimmed();
    if (instal.restValidarRFCClientes != 0 && rfc.size() < 12)
        throw ErrorCliente(QStringLiteral("Atención, el R.F.C. es un campo REQUERIDO por Disposición Oficial, favor de "
                                          "indicarlo."),
                           QStringLiteral("AGENTECOBR"), QString(), QStringLiteral("Valdrik, R.F.C. requerido"), true);
    if (valor(QStringLiteral("Pais")).toInt() == 0)
        throw ErrorCliente(QStringLiteral("Atención, el País es un campo REQUERIDO por Disposición Oficial, favor de "
                                          "indicarlo."),
                           QStringLiteral("AGENTECOBR"), QString(), QStringLiteral("Valdrik, Pais requerido"), true);
    if (instal.restGuardarClteSVend == 0 && valor(QStringLiteral("AgenteCobr")).toInt() == 0)
        throw ErrorCliente(QStringLiteral("Atención, es necesario que indique un vendedor asignado al cliente."),
                           QStringLiteral("AGENTECOBR"), QString(), QStringLiteral("Valdrik, Vendedor requerido"), true);
    if (instal.FEUsar != 0 && !valor(QStringLiteral("NumCtaPago")).toString().trimmed().isEmpty()) {
        const QString limpio = ClienteMaestro::limpiaCuentas(valor(QStringLiteral("NumCtaPago")).toString());
        for (int i = 0;; ++i) {
            const auto item = DameOpcion(QLatin1Char(','), limpio, i);
            if (!item) break;
            if (item->trimmed().size() != 4)
                throw ErrorCliente(QStringLiteral("Atención, el no. de cuenta %1 para Metodo de Pago debe ser "
                                                  "estrictamente de 4 digitos o vacia, verifique.")
                                       .arg(item->trimmed()),
                                   QStringLiteral("NUMCTAPAGO"), QString(),
                                   QStringLiteral("CFD - No. de Cuenta incorrecta"), true);
        }
        pon(QStringLiteral("NumCtaPago"), limpio);
    }
}

int CapturaRapida::graba()
{
    valida();
    const int codigo = registro_->codigo();
    const bool inserta = !modificar_;
    QStringList cols;
    if (tipo_ == Tipo::Cliente)
        for (const char* c : kColumnasCliente) cols << QString::fromLatin1(c).toUpper();
    else
        for (const char* c : kColumnasProveedor) cols << QString::fromLatin1(c).toUpper();
    if (!inserta) {
        cols.removeAll(QStringLiteral("CODIGO"));
        cols.removeAll(QStringLiteral("TIPOREG"));
    }
    QVariantMap v = registro_->registro();
    v[QStringLiteral("CODIGO")] = codigo;
    v[QStringLiteral("TIPOREG")] = 2;
    if (inserta) v[QStringLiteral("FECALT")] = reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt();
    if (tipo_ == Tipo::Proveedor) {
        // A quick supplier is a national one with other operations, whatever was set.
        v[QStringLiteral("TIPOTERCERO")] = 4;
        v[QStringLiteral("TIPOOPER")] = 85;
        v[QStringLiteral("TIPOCONTRIBUYENTE")] = 0;
    }
    if (tipo_ == Tipo::Cliente) {
        // An empty licence date is no date (0), never the date editors' zero day.
        const int lic = v.value(QStringLiteral("FECVTOLICCOND")).toInt();
        if (lic <= 19000101) v[QStringLiteral("FECVTOLICCOND")] = 0;
    }
    try {
        UnidadTrabajo u(db_);
        if (tipo_ == Tipo::Cliente && !correos.trimmed().isEmpty()) {
            const QString t = instal.nombreTabla(QStringLiteral("CLIEM_"));
            const QString lista = correos.trimmed();
            for (int i = 0;; ++i) {
                const auto item = DameOpcion(QLatin1Char(','), lista, i);
                if (!item) {
                    if (i > lista.count(QLatin1Char(','))) break;
                    continue;
                }
                const QString correo = item->trimmed();
                if (correo.isEmpty()) continue;
                FbQuery q(db_, &u.transaccion());
                q.setSQL(QStringLiteral("update or insert into %1 (Codigo, EMail) values (:codigo, :email) matching "
                                        "(Codigo, EMail)")
                             .arg(t));
                q.paramByName(QStringLiteral("codigo")).set(codigo);
                q.paramByName(QStringLiteral("email")).set(correo);
                try {
                    u.ejecuta([&] { q.execute(); });
                } catch (const FbError&) {
                    throw ErrorCliente(QStringLiteral("Atención, favor de verificar la(s) cuenta(s) de correo."),
                                       QStringLiteral("EMAIL"), QString(),
                                       QStringLiteral("Valdrik, Correo Electrónico"), true);
                }
            }
        }
        FbQuery q(db_, &u.transaccion());
        QStringList marcas, sets;
        for (int i = 0; i < cols.size(); ++i) {
            marcas << QStringLiteral(":p%1").arg(i);
            sets << QStringLiteral("%1 = :p%2").arg(cols[i]).arg(i);
        }
        if (inserta)
            q.setSQL(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabla_, cols.join(u','), marcas.join(u',')));
        else
            q.setSQL(QStringLiteral("update %1 set %2 where Codigo = :codigo").arg(tabla_, sets.join(u',')));
        for (int i = 0; i < cols.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(v.value(cols[i]));
        if (!inserta) q.paramByName(QStringLiteral("codigo")).set(codigo);
        try {
            q.execute();
        } catch (const FbError& e) {
            if (inserta && esClaveRepetida(e))
                throw ErrorCliente(QStringLiteral("El código %1 ya fue registrado desde otra estación; no se guardó "
                                                  "el registro, favor de capturarlo de nuevo.")
                                       .arg(codigo),
                                   QStringLiteral("CODIGO"));
            throw;
        }
        u.commit();
    } catch (...) {
        throw;
    }
    existe_ = true;
    modificar_ = true;
    return codigo;
}
