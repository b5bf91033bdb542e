#include "settings/Vldinsta.h"

#include "platform/crypto/CifradoGcm.h"
#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/VldinstaAjustes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <optional>
#include <type_traits>

// The session globals come before `instal`: its constructor reads EmpresaActual.
QString asRelease = QStringLiteral("v.2026.05a");
QString asCapitulo = QStringLiteral("Instalacion de Valdrik");
int bloqueaClte = 0;
int Administrador = 0;
int SucursalRemota = 0;
QString CiaNom;
QString RFCFiscal;
QString EmpresaActual;
QString UsuarioActual;
QString ClaveUsuario;
QString CriptoClave;
QString SistemaActual;
QString EmpDBServidor;
QString EmpDBBaseDatos;
QString IdiomaSis;

Instalacion instal;

namespace {

QString rutaPrograma()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

// The store's rule, applied to a default that replaces a refused value.
QString sinBlancoUnico(const QString& texto)
{
    return texto == QLatin1String(" ") ? QString() : texto;
}

void nuevoLogo(Instalacion& i)
{
    i.LogoBinario = std::make_unique<QBuffer>();
    i.LogoBinario->open(QIODevice::ReadWrite);
}

}  // namespace

QString archivoIniPrograma()
{
    const QString otro = qEnvironmentVariable("VALDRIK_INI");
    if (!otro.isEmpty()) return otro;
    const QFileInfo programa(rutaPrograma());
    return programa.absolutePath() + QLatin1Char('/') + programa.completeBaseName()
           + QStringLiteral(".INI");
}

QString archivoClaveInstalacion()
{
    const QFileInfo ini(archivoIniPrograma());
    return ini.absolutePath() + QLatin1Char('/') + ini.completeBaseName() + QStringLiteral(".key");
}

ErrorInstalacion::ErrorInstalacion(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

// ------------------------------------------------------------------------------------
// The rows of the table

namespace ajustes {

Ajuste Ajuste::sinGrabar() const
{
    Ajuste a = *this;
    a.escritura = Escritura::Ninguna;
    return a;
}

Ajuste Ajuste::grabaOmision() const
{
    Ajuste a = *this;
    a.escritura = Escritura::Omision;
    return a;
}

Ajuste Ajuste::releeAlGrabar() const
{
    Ajuste a = *this;
    a.escritura = Escritura::Releida;
    return a;
}

Ajuste Ajuste::grabaDe(Miembro otro) const
{
    Ajuste a = *this;
    a.escritura = Escritura::OtroMiembro;
    a.fuenteGraba = otro;
    return a;
}

Ajuste Ajuste::omisionDe(QString Instalacion::* otro) const
{
    Ajuste a = *this;
    a.omisionMiembro = otro;
    return a;
}

Ajuste Ajuste::omisionCalculadaCon(QString (*f)()) const
{
    Ajuste a = *this;
    a.omisionCalculada = f;
    return a;
}

Ajuste Ajuste::leeDeClave(const char* otra) const
{
    Ajuste a = *this;
    a.claveGraba = a.clave;
    a.clave = otra;
    return a;
}

Ajuste Ajuste::sinClave() const
{
    Ajuste a = *this;
    a.escritura = Escritura::Ninguna;
    a.recalculaAlGrabar = true;
    return a;
}

Ajuste Ajuste::deProveedor() const
{
    Ajuste a = *this;
    a.proveedor = true;
    return a;
}

Ajuste Ajuste::comoSecreto() const
{
    Ajuste a = *this;
    a.secreto = true;
    return a;
}

Ajuste Ajuste::recalculada() const
{
    Ajuste a = *this;
    a.recalculaAlGrabar = true;
    return a;
}

namespace {
Ajuste base(Tipo tipo, const char* clave, Miembro m)
{
    Ajuste a;
    a.tipo = tipo;
    a.clave = clave;
    a.miembro = m;
    return a;
}
}  // namespace

Ajuste texto(const char* clave, QString Instalacion::* m, const char* omision)
{
    Ajuste a = base(Tipo::Texto, clave, m);
    a.omisionTexto = omision;
    return a;
}

Ajuste entero(const char* clave, int Instalacion::* m, int omision)
{
    Ajuste a = base(Tipo::Entero, clave, m);
    a.omisionNumero = omision;
    return a;
}

Ajuste doble(const char* clave, double Instalacion::* m, double omision)
{
    Ajuste a = base(Tipo::Doble, clave, m);
    a.omisionNumero = omision;
    return a;
}

Ajuste sencillo(const char* clave, float Instalacion::* m, double omision)
{
    Ajuste a = base(Tipo::Sencillo, clave, m);
    a.omisionNumero = omision;
    return a;
}

Ajuste bandera(const char* clave, bool Instalacion::* m, int omision)
{
    Ajuste a = base(Tipo::Bandera, clave, m);
    a.omisionNumero = omision;
    return a;
}

Ajuste parte(const char* clave, QString Instalacion::* m, const char* omision)
{
    Ajuste a = texto(clave, m, omision);
    a.parteNombre = true;
    return a;
}

Ajuste copia(const char* clave, QString Instalacion::* m, QString Instalacion::* fuente)
{
    Ajuste a = base(Tipo::Texto, clave, m);
    a.parteNombre = true;
    a.lectura = Lectura::Copia;
    a.fuente = fuente;
    return a;
}

Ajuste vacia(const char* clave, QString Instalacion::* m)
{
    Ajuste a = base(Tipo::Texto, clave, m);
    a.parteNombre = true;
    a.lectura = Lectura::Vacia;
    return a;
}

Ajuste extra(const char* clave, QString Instalacion::* m)
{
    Ajuste a = base(Tipo::Texto, clave, m);
    a.parteNombre = true;
    a.lectura = Lectura::Ninguna;
    return a;
}

Ajuste fija(const char* clave, Miembro m, Tipo tipo, void (*calcula)(Instalacion&))
{
    Ajuste a = base(tipo, clave, m);
    a.lectura = Lectura::Calculada;
    a.calcula = calcula;
    return a;
}

const std::vector<Ajuste>& tabla()
{
    static const std::vector<Ajuste> t = [] {
        std::vector<Ajuste> r;
        auto agrega = [&r](const std::vector<Ajuste>& v) { r.insert(r.end(), v.begin(), v.end()); };
        agrega(identidad());
        std::vector<Ajuste> otras = otrasBases();
        const std::vector<Ajuste> cuentas = cuentasBalance();
        otras.insert(otras.end(), cuentas.begin(), cuentas.end());
        agrega(nombresTablas(otras));
        agrega(imagenes());
        agrega(nombresUsuariosAlmacen());
        agrega(captionsArticulos());
        agrega(contabilidad());
        agrega(centroCostos());
        agrega(facturaElectronica());
        agrega(restricciones());
        agrega(ventasCaja());
        agrega(cheques());
        agrega(ventasDocumentos());
        agrega(industriaEngorda());
        agrega(ventasFolios());
        agrega(correoTextos());
        agrega(gastos());
        agrega(industriaEtiquetaTax());
        agrega(transferencias());
        agrega(ventasVendedores());
        agrega(nombresReportes());
        agrega(clasificacionesClientes());
        agrega(nombresClasifClientes());
        agrega(mismosFolios());
        agrega(industriaRastroWeb());
        agrega(ventasDivisaKits());
        agrega(comisionesBancarias());
        agrega(complementos());
        agrega(industriaEnLinea());
        return r;
    }();
    return t;
}

QString omisionTexto(const Ajuste& a, const Instalacion& i)
{
    if (a.omisionMiembro) return i.*(a.omisionMiembro);
    if (a.omisionCalculada) return a.omisionCalculada();
    return QString::fromUtf8(a.omisionTexto);
}

QString mensajeParteInvalida(const QString& clave, const QString& valor)
{
    return QStringLiteral("El valor \"%1\" de %2 no sirve como nombre de tabla: solo se permiten "
                          "letras, números y guion bajo.")
        .arg(valor, clave);
}

FbDatabase* baseDatosCentral()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1)
        throw ErrorInstalacion(QStringLiteral("No hay una empresa abierta."));
    return DMValdrik->IBBasesD1;
}

QString carpetaPrograma() { return QFileInfo(rutaPrograma()).absolutePath(); }

}  // namespace ajustes

// ------------------------------------------------------------------------------------
// Reading and writing

using ajustes::Ajuste;
using ajustes::Escritura;
using ajustes::Lectura;
using ajustes::Tipo;

struct MotorAjustes {
    Instalacion& i;
    TIniFirebird& ini;
    QStringList avisos;
    std::optional<QByteArray> clave;

    QString seccion(const Ajuste& a) const { return a.proveedor ? i.FEProveedor : asCapitulo; }

    template <typename T>
    T& miembro(const ajustes::Miembro& m)
    {
        return i.*std::get<T Instalacion::*>(m);
    }

    void deriva(const Ajuste& a)
    {
        switch (a.lectura) {
        case Lectura::Calculada: a.calcula(i); break;
        case Lectura::Vacia: miembro<QString>(a.miembro).clear(); break;
        case Lectura::Copia:
            std::visit(
                [this, &a](auto destino) {
                    using M = decltype(destino);
                    if constexpr (!std::is_same_v<M, std::monostate>)
                        i.*destino = i.*std::get<M>(a.fuente);
                },
                a.miembro);
            break;
        case Lectura::Clave:
        case Lectura::Ninguna: break;
        }
    }

    // A stored name part that cannot be part of a statement is replaced by the default.
    QString parteAceptada(const Ajuste& a, const QString& valor, const QString& omision)
    {
        if (!a.parteNombre || Instalacion::esParteNombreValida(valor)) return valor;
        avisos << ajustes::mensajeParteInvalida(QString::fromLatin1(a.clave), valor)
                      + QStringLiteral(" Se usa el nombre por omisión.");
        return sinBlancoUnico(omision);
    }

    void lee(const Ajuste& a)
    {
        if (a.lectura != Lectura::Clave) {
            deriva(a);
            return;
        }
        const QString sec = seccion(a);
        const QString k = QString::fromLatin1(a.clave);
        switch (a.tipo) {
        case Tipo::Texto: {
            const QString omision = ajustes::omisionTexto(a, i);
            QString valor = ini.ReadString(sec, k, omision);
            if (a.secreto) valor = abreSecreto(sec, k, valor);
            miembro<QString>(a.miembro) = parteAceptada(a, valor, omision);
            break;
        }
        case Tipo::Entero:
            miembro<int>(a.miembro) = ini.ReadInteger(sec, k, static_cast<int>(a.omisionNumero));
            break;
        case Tipo::Doble:
            miembro<double>(a.miembro) = ini.ReadFloat(sec, k, a.omisionNumero);
            break;
        case Tipo::Sencillo:
            miembro<float>(a.miembro) = static_cast<float>(ini.ReadFloat(sec, k, a.omisionNumero));
            break;
        case Tipo::Bandera:
            miembro<bool>(a.miembro) =
                ini.ReadInteger(sec, k, static_cast<int>(a.omisionNumero)) != 0;
            break;
        case Tipo::Flujo: break;
        }
    }

    QByteArray claveInstalacion(bool crear)
    {
        if (!clave) clave = cifrado::claveDeArchivo(archivoClaveInstalacion(), crear);
        return *clave;
    }

    static QString idSecreto(const QString& sec, const QString& k)
    {
        return sec + QLatin1Char('\n') + k;
    }

    // A value in the clear was stored by an earlier release: it is taken as it is and
    // enciphered by the next Graba.
    QString abreSecreto(const QString& sec, const QString& k, const QString& almacenado)
    {
        if (!cifrado::estaCifrado(almacenado)) return almacenado;
        try {
            return cifrado::descifra(claveInstalacion(false), almacenado, k.toUtf8());
        } catch (const cifrado::ErrorCifrado& e) {
            i.secretosIlegibles_.insert(idSecreto(sec, k), almacenado);
            avisos << QStringLiteral("No se pudo descifrar %1: %2 Copie a esta estación el "
                                     "archivo de clave de la instalación (%3).")
                          .arg(k, e.mensaje(), archivoClaveInstalacion());
            return QString();
        }
    }

    // The stored form of a secret. An empty secret stores nothing worth hiding; one that
    // this workstation could not decipher and nobody retyped is kept as it was stored.
    QString cierraSecreto(const QString& sec, const QString& k, const QString& valor,
                          bool hayCifrados)
    {
        if (valor.isEmpty()) return i.secretosIlegibles_.value(idSecreto(sec, k));
        // A workstation without the key file must not make a second key: the secrets
        // already stored would then be readable nowhere together.
        if (hayCifrados && !clave && !QFileInfo::exists(archivoClaveInstalacion()))
            throw ErrorInstalacion(
                QStringLiteral("No se grabó la configuración: esta estación no tiene el archivo "
                               "de clave de la instalación (%1) y la empresa ya tiene claves "
                               "cifradas con él. Copie ese archivo desde una estación que lo "
                               "tenga y vuelva a grabar.")
                    .arg(archivoClaveInstalacion()));
        try {
            return cifrado::cifra(claveInstalacion(true), valor, k.toUtf8());
        } catch (const cifrado::ErrorCifrado& e) {
            throw ErrorInstalacion(
                QStringLiteral("No se grabó la configuración: %1").arg(e.mensaje()));
        }
    }

    QString textoAGrabar(const Ajuste& a)
    {
        switch (a.escritura) {
        case Escritura::Omision: return QString::fromUtf8(a.omisionTexto);
        case Escritura::OtroMiembro: return miembro<QString>(a.fuenteGraba);
        default: return miembro<QString>(a.miembro);
        }
    }

    template <typename T>
    T valorAGrabar(const Ajuste& a)
    {
        return a.escritura == Escritura::OtroMiembro ? miembro<T>(a.fuenteGraba)
                                                     : miembro<T>(a.miembro);
    }

    void escribe(const Ajuste& a, const QHash<const Ajuste*, QString>& secretos)
    {
        if (a.escritura == Escritura::Ninguna) return;
        const QString sec = seccion(a);
        const QString k = QString::fromLatin1(a.claveEscrita());
        switch (a.tipo) {
        case Tipo::Texto: {
            QString valor;
            if (a.escritura == Escritura::Releida) {
                const QString omision = ajustes::omisionTexto(a, i);
                valor = parteAceptada(a, ini.ReadString(sec, k, omision), omision);
                miembro<QString>(a.miembro) = valor;
            } else {
                valor = a.secreto ? secretos.value(&a) : textoAGrabar(a);
            }
            ini.WriteString(sec, k, valor);
            break;
        }
        case Tipo::Entero: ini.WriteInteger(sec, k, valorAGrabar<int>(a)); break;
        case Tipo::Doble: ini.WriteFloat(sec, k, valorAGrabar<double>(a)); break;
        case Tipo::Sencillo:
            ini.WriteFloat(sec, k, static_cast<double>(valorAGrabar<float>(a)));
            break;
        case Tipo::Bandera: ini.WriteInteger(sec, k, valorAGrabar<bool>(a) ? 1 : 0); break;
        case Tipo::Flujo:
            if (i.LogoBinario) {
                ini.WriteBinaryStream(sec, k, *i.LogoBinario);
            } else {
                ini.WriteString(sec, k, QString());
            }
            break;
        }
    }

    // The warnings are handed to the settings object; its caller shows them.
    void avisa()
    {
        avisos.removeDuplicates();
        i.avisos_ = avisos;
        avisos.clear();
    }
};

void Instalacion::Lee()
{
    if (!baseDatos)
        throw ErrorInstalacion(
            QStringLiteral("La configuración de la instalación no tiene una base de datos de la "
                           "cual leer."));
    TIniFirebird ini(empresa, baseDatos, sistema);
    MotorAjustes motor{*this, ini, {}, {}};
    secretosIlegibles_.clear();
    try {
        for (const Ajuste& a : ajustes::tabla()) motor.lee(a);
    } catch (...) {
        motor.avisa();
        throw;
    }
    motor.avisa();
}

void Instalacion::Graba()
{
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    MotorAjustes motor{*this, ini, {}, {}};
    const auto& tabla = ajustes::tabla();

    for (const Ajuste& a : tabla)
        if (a.recalculaAlGrabar) motor.deriva(a);

    // Everything that can refuse the save does so before the first key is written.
    for (const Ajuste& a : tabla) {
        if (!a.parteNombre || a.tipo != Tipo::Texto) continue;
        if (a.escritura != Escritura::Miembro && a.escritura != Escritura::OtroMiembro) continue;
        const QString valor = motor.textoAGrabar(a);
        if (!esParteNombreValida(valor))
            throw ErrorInstalacion(
                ajustes::mensajeParteInvalida(QString::fromLatin1(a.claveEscrita()), valor)
                + QStringLiteral(" No se grabó la configuración."));
    }
    bool hayCifrados = !secretosIlegibles_.isEmpty();
    for (const Ajuste& a : tabla)
        if (a.secreto && !hayCifrados)
            hayCifrados = cifrado::estaCifrado(
                ini.ReadString(motor.seccion(a), QString::fromLatin1(a.clave), QString()));
    QHash<const Ajuste*, QString> secretos;
    for (const Ajuste& a : tabla)
        if (a.secreto && a.escritura != Escritura::Ninguna)
            secretos.insert(&a, motor.cierraSecreto(motor.seccion(a), QString::fromLatin1(a.clave),
                                                    motor.miembro<QString>(a.miembro), hayCifrados));

    try {
        for (const Ajuste& a : tabla) motor.escribe(a, secretos);
        const QString orbalen = QStringLiteral("Orbalen01");
        const QString qz = QStringLiteral("usarWebServiceQz");
        if (!ini.ValueExists(orbalen, qz)) ini.WriteBool(orbalen, qz, true);
    } catch (...) {
        motor.avisa();
        throw;
    }
    motor.avisa();
}

QString Instalacion::tituloAvisos()
{
    return QStringLiteral("Configuración de la instalación");
}

void Instalacion::actualizaRelease()
{
    // Recorded under the system name the settings were read with, so the next opening
    // finds it; in the program itself that is its own file name either way.
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), sistema);
    ini.WriteString(asCapitulo, QStringLiteral("lastRelease"), asRelease);
}

// ------------------------------------------------------------------------------------
// Construction

Instalacion::Instalacion()
{
    nuevoLogo(*this);
    if (EmpresaActual.trimmed().isEmpty()) return;
    // The same system name under which Graba stores, so what is saved is what is read.
    asigarConexion(EmpresaActual, ajustes::baseDatosCentral(), TIniFirebird::sistemaPorOmision());
}

Instalacion::Instalacion(const QString& empresa, FbDatabase* baseDatos, const QString& sistema)
{
    nuevoLogo(*this);
    asigarConexion(empresa, baseDatos, sistema);
}

Instalacion::Instalacion(const QString& empresa, const QString& servidor,
                         const QString& baseDatosArchivo, const QString& sistema)
{
    nuevoLogo(*this);
    FbDatabase db;
    db.setDatabaseName(servidor + QLatin1Char(':') + baseDatosArchivo);
    const FbCuenta cuenta = FbCuenta::administrador();
    db.setUserName(cuenta.usuario);
    db.setPassword(cuenta.clave);
    try {
        db.open();
        {
            TIniFirebird ini(empresa, &db, sistema);
            ini.verificarTabla();
        }
        asigarConexion(empresa, &db, sistema);
        DBTCPIP = servidor;
        DBBaseDatos = baseDatosArchivo;
    } catch (const FbError& e) {
        errorLectura_ = QStringLiteral("%1 - %2").arg(227).arg(e.mensaje());
    } catch (const ErrorInstalacion& e) {
        errorLectura_ = QStringLiteral("%1 - %2").arg(227).arg(e.mensaje());
    } catch (const std::exception& e) {
        errorLectura_ = QStringLiteral("%1 - %2").arg(227).arg(QString::fromLocal8Bit(e.what()));
    }
    // The connection was only for this reading.
    baseDatos = nullptr;
    db.close();
}

Instalacion::~Instalacion() = default;

void Instalacion::asigarConexion(const QString& empresa_, FbDatabase* baseDatos_,
                                 const QString& sistema_)
{
    empresa = empresa_;
    baseDatos = baseDatos_;
    sistema = sistema_;
    Lee();
}

// ------------------------------------------------------------------------------------
// Connection texts

QString Instalacion::dameBaseDatos() const { return DBTCPIP + QLatin1Char(':') + DBBaseDatos; }

QString Instalacion::dameBaseDatosBk() const { return DBKTCPIP + QLatin1Char(':') + DBKBaseDatos; }

QString Instalacion::dameServidor()
{
    if (DBTipoBD == 1) return DBServidor;
    if (DBTipoBD == 2) return DBTCPIP;
    QString nombre = QSysInfo::machineHostName();
    if (nombre.isEmpty()) nombre = QStringLiteral("LocalHost");
    DBServidor = nombre;
    return DBServidor;
}
