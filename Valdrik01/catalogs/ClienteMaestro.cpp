#include "catalogs/ClienteMaestro.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QSet>

namespace {

const QString kOmision = QStringLiteral("No");

// Read with the record but never written by this screen, or owned by other modules.
const QSet<QString>& noEscritas()
{
    static const QSet<QString> s = [] {
        QSet<QString> r;
        for (const char* c : {"IDFiscal", "TipoTercero", "TipoOper", "Saludo", "EngClase", "RutaEnt", "SHCP", "DirWeb",
                              "CodImportacion", "RefCliPro", "logconeti", "FinPerBloqueada", "CCENumExportConfiable",
                              "FINFondImpto1", "FINFondImpto2", "FINFondRet01", "FINFondRet02", "FecEntEmpleo",
                              "PMCiudadInscr", "tipoPersona", "RA4ClaveGranja", "RA4NoIntroductor"})
            r.insert(QString::fromLatin1(c).toUpper());
        return r;
    }();
    return s;
}

int hoy() { return reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt(); }
int ahoraHora() { return reloj::ahora().time().toString(QStringLiteral("HHmmss")).toInt(); }

bool financiera() { return Instalacion::esDODIVES(); }

struct Obligatorio {
    const char* opcion;
    const char* columna;
    const char* mensaje;
    const char* panel;
    bool soloFisica;
};

// The per-user required-field options, checked in this order.
const Obligatorio kObligatorios[] = {
    {"Domicilio", "Domicilio", "Se requiere indicar la Dirección, favor de verificar", "Generales", false},
    {"Nombre", "AdNombre", "Se requiere indicar el Nombre, favor de verificar", "", true},
    {"Apellido Paterno", "AdApePat", "Se requiere indicar el Apellido Paterno, favor de verificar", "", true},
    {"Apellido Materno", "AdApeMat", "Se requiere indicar el Apellido Materno, favor de verificar", "", true},
    {"Estado", "Estado", "Se requiere indicar el Estado, favor de verificar", "Generales", false},
    {"Municipio", "Municipio", "Se requiere indicar el Municipio, favor de verificar", "Generales", false},
    {"Poblacion", "Poblacion", "Se requiere indicar la Población, favor de verificar", "Generales", false},
    {"Colonia", "Colonia", "Se requiere indicar la Colonia, favor de verificar", "Generales", false},
    {"CP", "CodPos", "Se requiere indicar el Código Postal, favor de verificar", "Generales", false},
    {"Telefono", "Telefono", "Se requiere indicar el Teléfono favor de verificar", "Generales", false},
    {"Numero Exterior", "NoExt", "Se requiere indicar el Número Exterior, favor de verificar", "Generales", false},
    {"CURP", "CURP", "Se requiere indicar la CURP, favor de verificar", "Generales", false},
    {"Vendedor", "AgenteVtas", "Se requiere indicar el Código del vendedor, favor de verificar", "Crédito", false},
    {"Sucursal", "FinNoSucursal",
     "Se requiere indicar el Código de la Sucursal de la Financiera, favor de verificar", "Financiera", false},
    {"Centro", "FinCentro", "Se requiere indicar el Código del Centro de la Financiera, favor de verificar",
     "Financiera", false},
    {"Grupo", "FinGrupo", "Se requiere indicar el Código del Grupo, favor de verificar", "Financiera", false},
    {"Actividad", "Actividad", "Se requiere indicar la Actividad de la Financiera, favor de verificar", "Financiera",
     false},
    {"Pais Nacimiento", "NacPais", "Se requiere indicar el País de Nacimiento, favor de verificar", "Adicionales",
     false},
    {"Estado Nacimiento", "NacEstado", "Se requiere indicar el Estado de Nacimiento, favor de verificar",
     "Adicionales", false},
    {"Municipio Nacimiento", "NacMunicipio", "Se requiere indicar el Municipio de Nacimiento, favor de verificar",
     "Adicionales", false},
    {"Poblacion Nacimiento", "NacPoblacion", "Se requiere indicar la Población de Nacimiento, favor de verificar",
     "Adicionales", false},
    {"Nacionalidad", "Nacionalidad", "Se requiere indicar la Nacionalidad, favor de verificar", "Adicionales", false},
    {"Fecha Nacimiento", "FecNac", "Se requiere indicar la Fecha de Nacimiento, favor de verificar", "Adicionales",
     false},
    {"NO IFE", "NoIFE", "Se requiere indicar el Número de IFE, favor de verificar", "Adicionales", false},
    {"Origen", "CodPrvCli", "Se requiere indicar el Origen de los recursos, favor de verificar", "Crédito", false},
    {"Limite Credito", "Limite", "Se requiere indicar el Límite de Crédito, favor de verificar", "Crédito", false},
};

}  // namespace

ErrorCliente::ErrorCliente(const QString& m, const QString& c, const QString& p, const QString& t, bool a)
    : std::runtime_error(m.toStdString()), mensaje(m), campo(c), panel(p), titulo(t), aviso(a)
{
}

DerechosCliente DerechosCliente::delUsuario(FbDatabase& db)
{
    DerechosCliente d;
    TIniFirebird ini(EmpresaActual, &db, QString());
    auto regla = [&](const char* clave, Derechos::Regla r) {
        return Administrador || Derechos::cumpleRegla(ini.ReadString(UsuarioActual, QString::fromUtf8(clave), kOmision), r);
    };
    d.sucursalUsuario = ini.ReadInteger(QStringLiteral("Sucursal (%1)").arg(UsuarioActual), QStringLiteral("Sucursal"), 0);
    d.modificar = regla("Modificar Clientes", Derechos::Regla::NoEmpiezaConN);
    d.modificarTipo = regla("Mantenimiento a Clientes: Modificar tipo de cliente", Derechos::Regla::NoEmpiezaConN);
    d.modificarLimite = regla("Mantenimiento a Clientes: Modificar Limite de Credito", Derechos::Regla::NoEmpiezaConN);
    d.cualquierSucursal =
        regla("Mantenimiento a Clientes: Permitir modificar de cualquier sucursal", Derechos::Regla::EmpiezaConS)
        || d.sucursalUsuario == 0;
    return d;
}

ClienteMaestro::ClienteMaestro(FbDatabase& db, const DerechosCliente& derechos, const QString& codigoTabla)
    : db_(db), derechos_(derechos), tabla_(instal.nombreTabla(codigoTabla))
{
    leeColumnas();
}

void ClienteMaestro::leeColumnas()
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select trim(rf.rdb$field_name), f.rdb$field_type from rdb$relation_fields rf "
                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = :t order by rf.rdb$field_position"));
    q.paramByName(QStringLiteral("t")).set(tabla_.toUpper());
    q.open();
    for (; !q.eof(); q.next()) {
        const QString c = q.field(0).asString().trimmed().toUpper();
        const int t = q.field(1).asInteger();
        columnas_ << c;
        tipos_[c] = (t == 7 || t == 8 || t == 16) ? TipoCol::Entero
                    : (t == 10 || t == 27)        ? TipoCol::Real
                    : (t == 14 || t == 37)        ? TipoCol::Texto
                                                  : TipoCol::Otro;
    }
    q.close();
    tr.commit();
}

bool ClienteMaestro::esColumna(const QString& columna) const { return tipos_.contains(columna.toUpper()); }

QVariant ClienteMaestro::valor(const QString& columna) const { return registro_.value(columna.toUpper()); }

void ClienteMaestro::pon(const QString& columna, const QVariant& v)
{
    const QString c = columna.toUpper();
    if (!tipos_.contains(c)) throw ErrorCliente(QStringLiteral("El campo %1 no existe en el cliente.").arg(columna));
    const TipoCol t = tipos_.value(c);
    if ((t == TipoCol::Entero || t == TipoCol::Real) && v.isValid() && !v.isNull()
        && (v.typeId() == QMetaType::QString)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) {
            registro_[c] = 0;
            return;
        }
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || (t == TipoCol::Entero && (d != static_cast<qint64>(d))))
            throw ErrorCliente(QStringLiteral("El valor \"%1\" no es un número válido, favor de verificar").arg(s), c);
        registro_[c] = t == TipoCol::Entero ? QVariant(static_cast<qint64>(d)) : QVariant(d);
        return;
    }
    registro_[c] = v;
    if (c == QLatin1String("ADNOMBRE") || c == QLatin1String("ADAPEPAT") || c == QLatin1String("ADAPEMAT"))
        registro_[QStringLiteral("NOMBRE")] = nombreCompuesto(texto(QStringLiteral("AdNombre")), texto(QStringLiteral("AdApePat")),
                                                              texto(QStringLiteral("AdApeMat")));
}

QString ClienteMaestro::nombreCompuesto(const QString& nombres, const QString& paterno, const QString& materno)
{
    QStringList partes;
    for (const QString& p : {nombres, paterno, materno})
        if (!p.trimmed().isEmpty()) partes << p.trimmed();
    return partes.join(QLatin1Char(' '));
}

void ClienteMaestro::igualQueDomicilioFiscal()
{
    static const char* const pares[][2] = {{"Domicilio", "PMDomicilio"}, {"Pais", "PMPais"}, {"Estado", "PMEstado"},
                                           {"Municipio", "PMMunicipio"}, {"Poblacion", "PMPoblacion"},
                                           {"Colonia", "PMColonia"}, {"CodPos", "PMCodPos"}, {"CodPosEx", "PMCodPosEx"},
                                           {"Telefono", "PMTelefono"}, {"NoExt", "PMNoExt"}, {"NoInt", "PMNoInt"},
                                           {"Fax", "PMFax"}};
    for (const auto& p : pares)
        registro_[QString::fromLatin1(p[1]).toUpper()] = registro_.value(QString::fromLatin1(p[0]).toUpper());
}

int ClienteMaestro::entero(const QString& columna) const { return registro_.value(columna.toUpper()).toInt(); }
QString ClienteMaestro::texto(const QString& columna) const
{
    return registro_.value(columna.toUpper()).toString();
}

bool ClienteMaestro::carga(int codigo)
{
    codigo_ = codigo;
    registro_.clear();
    leido_.clear();
    limiteCambiado = false;
    edicionNotada_ = false;
    {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select * from %1 where Codigo = :codigo").arg(tabla_));
        q.paramByName(QStringLiteral("codigo")).set(codigo);
        q.open();
        nuevo_ = q.eof();
        if (!nuevo_)
            for (int i = 0; i < q.fieldCount(); ++i) registro_.insert(q.fieldName(i).toUpper(), q.field(i).variant());
        q.close();
        tr.commit();
    }
    if (nuevo_) {
        registro_.insert(QStringLiteral("CODIGO"), codigo);
        registro_.insert(QStringLiteral("STATUS"), 0);
        registro_.insert(QStringLiteral("FECALT"), hoy());
        registro_.insert(QStringLiteral("TIPOCONTRIBUYENTE"), 0);
    } else {
        leido_ = registro_;
    }
    sucursalCliente_ = entero(QStringLiteral("FinNoSucursal"));
    copiaCredito();
    return !nuevo_;
}

void ClienteMaestro::copiaCredito()
{
    if (instal.restLimiteCreditoxEmpresa != 0) {
        limite = 0;
        diasCred = diasGracia = 0;
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select Limite, DiasCred, DiasGracia from %1 where Codigo = :codigo")
                     .arg(instal.nombreTabla(QStringLiteral("CLIAD_"))));
        q.paramByName(QStringLiteral("codigo")).set(codigo_);
        q.open();
        if (!q.eof()) {
            limite = q.field(0).asDouble();
            diasCred = q.field(1).asInteger();
            diasGracia = q.field(2).asInteger();
        }
        q.close();
        tr.commit();
    } else {
        limite = registro_.value(QStringLiteral("LIMITE")).toDouble();
        diasCred = entero(QStringLiteral("DiasCred"));
        diasGracia = entero(QStringLiteral("DiasGracia"));
    }
}

QStringList ClienteMaestro::erroresRfc(const QString& rfc)
{
    QStringList r;
    for (const QChar c : QStringLiteral("@%!¡.$¿?-"))
        if (rfc.contains(c)) r << QStringLiteral("El RFC No Puede Contener %1").arg(c);
    if (rfc.contains(QLatin1Char(' '))) r << QStringLiteral("El RFC No Puede Contener Espacios");
    return r;
}

QString ClienteMaestro::limpiaCuentas(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1Char(' '));
    while (r.contains(QStringLiteral(",,"))) r.replace(QStringLiteral(",,"), QStringLiteral(","));
    return r;
}

void ClienteMaestro::validaObligatorios()
{
    if (Administrador) return;
    TIniFirebird ini(EmpresaActual, &db_, QString());
    const bool fisica = entero(QStringLiteral("TipoContribuyente")) == 0;
    for (const auto& o : kObligatorios) {
        const QString opcion = QStringLiteral("Mantenimiento a Clientes: Obligatorio %1").arg(QString::fromUtf8(o.opcion));
        if (!Derechos::cumpleRegla(ini.ReadString(UsuarioActual, opcion, kOmision), Derechos::Regla::NoEmpiezaConN))
            continue;
        if (o.soloFisica && !fisica) continue;
        const QString col = QString::fromLatin1(o.columna);
        bool vacio;
        if (col == QLatin1String("Limite")) {
            vacio = limite < 0.01;
        } else {
            const QVariant v = registro_.value(col.toUpper());
            const TipoCol t = tipos_.value(col.toUpper(), TipoCol::Texto);
            vacio = (t == TipoCol::Entero || t == TipoCol::Real) ? v.toDouble() == 0 : v.toString().trimmed().isEmpty();
        }
        if (vacio) throw ErrorCliente(QString::fromUtf8(o.mensaje), col, QString::fromUtf8(o.panel));
    }
}

void ClienteMaestro::valida()
{
    const QString noPais = QStringLiteral("No es posible guardar datos, verifique Pais y/o RFC de Cliente.");
    if (!derechos_.cualquierSucursal && sucursalCliente_ != 0 && sucursalCliente_ != derechos_.sucursalUsuario)
        throw ErrorCliente(QStringLiteral("No tiene privilegios para modificar clientes de otra sucursal."));
    if (entero(QStringLiteral("Pais")) == 0) throw ErrorCliente(noPais, QStringLiteral("PAIS"), QStringLiteral("Generales"));
    if (financiera()) validaObligatorios();
    const QString rfc = texto(QStringLiteral("RFC"));
    if (instal.restValidarRFCClientes != 0 && rfc.trimmed().isEmpty())
        throw ErrorCliente(noPais, QStringLiteral("PAIS"), QStringLiteral("Generales"));
    if (limiteCambiado) {
        FbQuery q(db_);
        if (!cPNombres(q).validaRangoLimiteCredito(limite))
            throw ErrorCliente(QStringLiteral("No tiene permiso para poner este limite de crédito, Verifique!"),
                               QStringLiteral("Limite"), QStringLiteral("Crédito"));
    }
    if (instal.restValidarRFCClientes != 0) {
        const int largo = QString(rfc).remove(QLatin1Char('-')).size();
        if (largo < 12 || largo > 13)
            throw ErrorCliente(QStringLiteral("La Longitud del RFC es incorrecto, Verifique!"), QStringLiteral("RFC"),
                               QStringLiteral("Generales"));
    }
    if (instal.restValidarCURPDuplicadas != 0) {
        const QString curp = texto(QStringLiteral("CURP")).trimmed();
        if (curp.isEmpty()) throw ErrorCliente(QStringLiteral("Favor de indicar la CURP"), QStringLiteral("CURP"));
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select first 1 Codigo from %1 where CURP = :curp and Codigo <> :codigo order by Codigo")
                     .arg(tabla_));
        q.paramByName(QStringLiteral("curp")).set(curp);
        q.paramByName(QStringLiteral("codigo")).set(codigo_);
        q.open();
        const int otro = q.eof() ? 0 : q.field(0).asInteger();
        const bool hay = !q.eof();
        q.close();
        tr.commit();
        if (hay)
            throw ErrorCliente(QStringLiteral("La CURP ya existe y esta asignado al cliente: %1").arg(otro),
                               QStringLiteral("CURP"));
    }
    if (instal.FEUsar != 0 && !texto(QStringLiteral("NumCtaPago")).trimmed().isEmpty()) {
        const QString limpio = limpiaCuentas(texto(QStringLiteral("NumCtaPago")));
        for (int i = 0;; ++i) {
            const auto item = DameOpcion(QLatin1Char(','), limpio, i);
            if (!item) break;  // past the end: doubled commas are folded already
            if (item->trimmed().size() != 4)
                throw ErrorCliente(QStringLiteral("Atención, el no. de cuenta %1 para Metodo de Pago debe ser "
                                                  "estrictamente de 4 digitos o vacia, verifique.")
                                       .arg(*item),
                                   QStringLiteral("NUMCTAPAGO"), QStringLiteral("Comprobantes Fiscales Digitales"),
                                   QStringLiteral("CFD - No. de Cuenta incorrecta"), true);
        }
        registro_[QStringLiteral("NUMCTAPAGO")] = limpio;
    }
}

QStringList ClienteMaestro::columnasInsert() const
{
    QStringList r;
    for (const QString& c : columnas_)
        if (!noEscritas().contains(c)) r << c;
    return r;
}

QStringList ClienteMaestro::columnasUpdate() const
{
    if (derechos_.modificar) {
        QStringList r = columnasInsert();
        r.removeAll(QStringLiteral("TBLINTER"));
        r.removeAll(QStringLiteral("DARCREDITO"));
        return r;
    }
    QStringList r;
    if (derechos_.modificarLimite && instal.restLimiteCreditoxEmpresa == 0)
        r << QStringLiteral("LIMITE") << QStringLiteral("DIASCRED") << QStringLiteral("DIASGRACIA");
    if (derechos_.modificarTipo) r << QStringLiteral("TIPO");
    return r;
}

void ClienteMaestro::grabaCredito(UnidadTrabajo& u)
{
    if (instal.restLimiteCreditoxEmpresa != 0) {
        const QString t = instal.nombreTabla(QStringLiteral("CLIAD_"));
        FbQuery q(db_, &u.transaccion());
        q.setSQL(QStringLiteral("update or insert into %1 (Codigo, DiasCred, DiasGracia) values (:codigo, :dias, "
                                ":gracia) matching (Codigo)")
                     .arg(t));
        q.paramByName(QStringLiteral("codigo")).set(codigo_);
        q.paramByName(QStringLiteral("dias")).set(diasCred);
        q.paramByName(QStringLiteral("gracia")).set(diasGracia);
        u.ejecuta([&] { q.execute(); });
        if (limiteCambiado && derechos_.modificarLimite) {
            FbQuery l(db_, &u.transaccion());
            l.setSQL(QStringLiteral("update or insert into %1 (Codigo, Limite) values (:codigo, :limite) matching (Codigo)")
                         .arg(t));
            l.paramByName(QStringLiteral("codigo")).set(codigo_);
            l.paramByName(QStringLiteral("limite")).set(limite);
            u.ejecuta([&] { l.execute(); });
        }
    } else {
        registro_[QStringLiteral("DIASCRED")] = diasCred;
        registro_[QStringLiteral("DIASGRACIA")] = diasGracia;
        if (limiteCambiado && derechos_.modificarLimite) registro_[QStringLiteral("LIMITE")] = limite;
    }
}

int ClienteMaestro::promotorCentro(UnidadTrabajo& u)
{
    FbQuery q(db_, &u.transaccion());
    q.setSQL(QStringLiteral("select Promotor from %1 where NoSucursal = :suc and Centro = :centro")
                 .arg(instal.nombreTabla(QStringLiteral("FCENT_"))));
    q.paramByName(QStringLiteral("suc")).set(entero(QStringLiteral("FinNoSucursal")));
    q.paramByName(QStringLiteral("centro")).set(entero(QStringLiteral("FinCentro")));
    q.open();
    const int p = q.eof() ? 0 : q.field(0).asInteger();
    q.close();
    return p;
}

void ClienteMaestro::registraStatus(UnidadTrabajo& u)
{
    const QString t = instal.nombreTabla(QStringLiteral("FCLAB_"));
    int ultimo = 0;
    {
        FbQuery q(db_, &u.transaccion());
        q.setSQL(QStringLiteral("select first 1 TipoMovto from %1 where Cliente = :c order by Fecha desc, Hora desc, "
                                "Renglon desc")
                     .arg(t));
        q.paramByName(QStringLiteral("c")).set(codigo_);
        q.open();
        if (!q.eof()) ultimo = q.field(0).asInteger();
        q.close();
    }
    const int status = entero(QStringLiteral("Status"));
    if (status == ultimo) return;
    FbQuery q(db_, &u.transaccion());
    q.setSQL(QStringLiteral("insert into %1 (Cliente, Renglon, Fecha, Hora, TipoMovto, MUsuario, MFecha2) values (:c, "
                            "(select coalesce(max(Renglon), 0) + 1 from %1 where Cliente = :c2), :fecha, :hora, :tipo, "
                            ":usuario, :ahora)")
                 .arg(t));
    q.paramByName(QStringLiteral("c")).set(codigo_);
    q.paramByName(QStringLiteral("c2")).set(codigo_);
    q.paramByName(QStringLiteral("fecha")).set(status != 0 ? entero(QStringLiteral("FechaBaja")) : entero(QStringLiteral("FecAlt")));
    q.paramByName(QStringLiteral("hora")).set(ahoraHora());
    q.paramByName(QStringLiteral("tipo")).set(status);
    q.paramByName(QStringLiteral("usuario")).set(UsuarioActual);
    q.paramByName(QStringLiteral("ahora")).set(reloj::ahora());
    u.ejecuta([&] { q.execute(); });
}

void ClienteMaestro::registraBitacora(const QString& mensaje)
{
    cLog* log = DMValdrik ? DMValdrik->logActividad : nullptr;
    if (!log) return;
    try {
        log->guardaRegistro(1, mensaje, QStringLiteral("VldClienC"), 0,
                            QStringLiteral("Mantenimiento a Cliente: %1").arg(codigo_), 0, QString(), 0);
    } catch (...) {
        // the change log never stops a save that is already kept
    }
}

void ClienteMaestro::graba()
{
    personaBloqueada = pldNoDisponible = false;
    if (codigo_ <= 0) throw ErrorCliente(QStringLiteral("No se Permite Agregar Clientes con Código 0"), QStringLiteral("CODIGO"));
    const QStringList cols = nuevo_ ? columnasInsert() : columnasUpdate();
    // With the credit kept per company, the limit right alone still saves the credit row.
    const bool soloCredito = !nuevo_ && cols.isEmpty() && instal.restLimiteCreditoxEmpresa != 0 && derechos_.modificarLimite;
    if (!nuevo_ && cols.isEmpty() && !soloCredito)
        throw ErrorCliente(QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!"), QString(),
                           QString(), QStringLiteral("NO PERMITIDO"));
    valida();

    // The values as they were before this attempt: a failed save leaves the user's edits
    // and nothing computed on the way.
    const QVariantMap antes = registro_;
    try {
        UnidadTrabajo u(db_);
        grabaCredito(u);
        if (nuevo_) registro_[QStringLiteral("STATUS")] = 0;
        registro_[QStringLiteral("CODIGO")] = codigo_;
        registro_[QStringLiteral("TIPOREG")] = 2;
        if (entero(QStringLiteral("FecAlt")) == 0) registro_[QStringLiteral("FECALT")] = hoy();
        if (entero(QStringLiteral("FinCentro")) != 0) registro_[QStringLiteral("AGENTEVTAS")] = promotorCentro(u);
        if (!Instalacion::esCFDICCE() && tipos_.contains(QStringLiteral("CCECONCOMPLEMENTO")))
            registro_[QStringLiteral("CCECONCOMPLEMENTO")] = 0;
        if (soloCredito) {
            u.commit();
            limiteCambiado = false;
            carga(codigo_);
            return;
        }
        if (financiera()) registraStatus(u);

        FbQuery q(db_, &u.transaccion());
        QStringList nombres, marcas, sets;
        for (int i = 0; i < cols.size(); ++i) {
            nombres << cols[i];
            marcas << QStringLiteral(":p%1").arg(i);
            sets << QStringLiteral("%1 = :p%2").arg(cols[i]).arg(i);
        }
        if (nuevo_)
            q.setSQL(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabla_, nombres.join(u','), marcas.join(u',')));
        else
            q.setSQL(QStringLiteral("update %1 set %2 where Codigo = :anterior").arg(tabla_, sets.join(u',')));
        for (int i = 0; i < cols.size(); ++i) {
            const QVariant v = registro_.value(cols[i]);
            q.paramByName(QStringLiteral("p%1").arg(i)).set(v);
        }
        if (!nuevo_) q.paramByName(QStringLiteral("anterior")).set(codigo_);
        u.ejecuta([&] { q.execute(); });
        u.commit();
    } catch (...) {
        registro_ = antes;
        throw;
    }
    // The change of a stored customer was noted when the edit began.
    if (nuevo_) registraBitacora(QStringLiteral("Guardando"));
    limiteCambiado = false;
    carga(codigo_);
    verificaPLD();
}

void ClienteMaestro::iniciaEdicion()
{
    if (nuevo_ || edicionNotada_ || codigo_ <= 0) return;
    edicionNotada_ = true;
    registraBitacora(QStringLiteral("Modificando"));
}

std::function<bool(const DatosPLD&)>& ClienteMaestro::verificacionPLD()
{
    static std::function<bool(const DatosPLD&)> f;
    return f;
}

void ClienteMaestro::verificaPLD()
{
    personaBloqueada = pldNoDisponible = false;
    if (!financiera()) return;
    if (!verificacionPLD()) {
        pldNoDisponible = true;
        return;
    }
    DatosPLD d;
    d.codigo = codigo_;
    d.moral = entero(QStringLiteral("TipoContribuyente")) == 1;
    d.nombre = texto(QStringLiteral("Nombre"));
    d.nombres = texto(QStringLiteral("AdNombre"));
    d.paterno = texto(QStringLiteral("AdApePat"));
    d.materno = texto(QStringLiteral("AdApeMat"));
    d.rfc = texto(QStringLiteral("RFC"));
    d.curp = texto(QStringLiteral("CURP"));
    d.fecNac = entero(QStringLiteral("FecNac"));
    personaBloqueada = verificacionPLD()(d);
}

void ClienteMaestro::borra()
{
    if (nuevo_) return;
    if (!derechos_.modificar)
        throw ErrorCliente(QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!"), QString(),
                           QString(), QStringLiteral("NO PERMITIDO"));
    {
        FbQuery q(db_);
        if (cPNombres(q).clteTieneMovtos(codigo_))
            throw ErrorCliente(QStringLiteral("Este Cliente TIENE MOVIMIENTOS,\nVerifique por Favor, Gracias!"),
                               QString(), QString(), QStringLiteral("NO SE PUEDE BORRAR"));
    }
    UnidadTrabajo u(db_);
    FbQuery q(db_, &u.transaccion());
    q.setSQL(QStringLiteral("delete from %1 where Codigo = :codigo").arg(tabla_));
    q.paramByName(QStringLiteral("codigo")).set(codigo_);
    u.ejecuta([&] { q.execute(); });
    u.commit();
    registraBitacora(QStringLiteral("Eliminando"));
    registro_.clear();
    leido_.clear();
    nuevo_ = true;
}

int ClienteMaestro::proponCodigo(FbDatabase& db, bool porConsecutivo, int sucursal, int anio)
{
    const QString clien = instal.nombreTabla(QStringLiteral("CLIEN_"));
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    int codigo = 0;
    if (porConsecutivo) {
        q.setSQL(QStringLiteral("select first 1 inicio, final from %1 where sucursal = :suc and annio = :anio")
                     .arg(instal.nombreTabla(QStringLiteral("CONSC_"))));
        q.paramByName(QStringLiteral("suc")).set(sucursal);
        q.paramByName(QStringLiteral("anio")).set(anio);
        q.open();
        if (q.eof()) {
            q.close();
            tr.commit();
            return 0;
        }
        const int inicio = q.field(0).asInteger();
        const int final = q.field(1).asInteger();
        q.close();
        q.setSQL(QStringLiteral("select max(Codigo) from %1 where Codigo between :ini and :fin").arg(clien));
        q.paramByName(QStringLiteral("ini")).set(inicio);
        q.paramByName(QStringLiteral("fin")).set(final);
        q.open();
        codigo = q.field(0).isNull() ? inicio : q.field(0).asInteger() + 1;
        q.close();
        tr.commit();
        if (codigo > final)
            throw ErrorCliente(QStringLiteral("El consecutivo de clientes de la sucursal %1 para el año %2 se agotó "
                                              "(%3 a %4), favor de ampliarlo.")
                                   .arg(sucursal)
                                   .arg(anio)
                                   .arg(inicio)
                                   .arg(final));
        return codigo;
    }
    q.setSQL(QStringLiteral("select coalesce(max(Codigo), 0) + 1 from %1").arg(clien));
    q.open();
    codigo = q.field(0).asInteger();
    q.close();
    tr.commit();
    return codigo;
}
