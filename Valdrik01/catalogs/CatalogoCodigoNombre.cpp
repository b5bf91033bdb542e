#include "catalogs/CatalogoCodigoNombre.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditNumerico.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace catalogo {

namespace {

Campo texto(const char* c, const char* e, int largo) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Texto, largo, {}}; }
Campo entero(const char* c, const char* e) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Entero, 0, {}}; }
Campo real(const char* c, const char* e, int dec = 2)
{
    return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Real, dec, QStringLiteral(",0.00;-,0.00")};
}
Campo marca(const char* c, const char* e) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Marca, 0, {}}; }
Campo memo(const char* c, const char* e) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Memo, 0, {}}; }

Campo enGrupo(Campo c, const char* grupo)
{
    c.grupo = QString::fromUtf8(grupo);
    return c;
}

QStringList lista(const char* l) { return QString::fromLatin1(l).split(u','); }

Declaracion giros(const char* clase, const char* caption)
{
    Declaracion d;
    d.clase = QString::fromLatin1(clase);
    d.caption = QString::fromUtf8(caption);
    d.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 40), texto("CORTO", "Corto:", 10),
                memo("VALBLOB", "Descripción:")};
    d.tituloAdicionando = QStringLiteral("Adicionando Dato a: %1");
    d.tituloGrabado = QStringLiteral("Dato Grabado: %1 - %2");
    d.tituloModificado = QStringLiteral("Modificando Dato: %1 - %2");
    d.tituloEliminado = QStringLiteral("Dato Eliminado: %1 - %2");
    d.camposBloque = lista("CODIGO,NOMBRE,CORTO,VALBLOB");
    d.bloqueNuevo = QStringLiteral("Código \t  = %1\nNombre \t  = %2\nCorto\t    = %3\nDescripción  = %4\n");
    d.bloqueAnterior = QStringLiteral("Código \t  = %1\nNombre \t  = %2\nCorto\t      = %3\nDescripción = %4\n");
    const auto der = [](const char* tabla, std::initializer_list<const char*> claves) {
        DerechoTabla r{QString::fromLatin1(tabla), {}};
        for (const char* c : claves) r.claves << QString::fromUtf8(c);
        return r;
    };
    d.derechosEdicion = {
        der("TIPPR_", {"Proveedores - Modificar Clasificación Tipo"}),
        der("CLAPR_", {"Proveedores - Modificar Clasificación Clase"}),
        der("GIROS_", {"Proveedores - Modificar Clasificación Giro", "Clientes - Modificar Clasificación Giro"}),
        der("TIPCL_", {"Clientes - Modificar Clasificación Tipo"}),
        der("CLACL_", {"Clientes - Modificar Clasificación Clase"}),
        der("SUCUR_", {"Clientes - Modificar Clasificación Clte. de Suc"}),
        der("CLASI_", {"Articulos - Modificar Clasificación 1"}),
        der("CLAS2_", {"Articulos - Modificar Clasificación 2"}),
        der("CLAS3_", {"Articulos - Modificar Clasificación 3"}),
        der("CLAS4_", {"Articulos - Modificar Clasificación 4"}),
        der("CLAS5_", {"Articulos - Modificar Clasificación 5"}),
    };
    return d;
}

Declaracion cnbv(const char* clase, const char* caption, const char* adicionando)
{
    Declaracion d;
    d.clase = QString::fromLatin1(clase);
    d.caption = QString::fromUtf8(caption);
    d.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 255), texto("CORTO", "Corto:", 40),
                texto("CLAVECNBV", "Clave CNBV:", 20), real("PONDERACION", "Ponderación:")};
    d.tituloAdicionando = QString::fromUtf8(adicionando);
    d.camposBloque = lista("CODIGO,NOMBRE,CORTO,CLAVECNBV,PONDERACION");
    d.bloqueNuevo = QStringLiteral("Código \t  = %1\nNombre \t  = %2\nCorto\t    = %3\nClave CNBV   = %4\nPonderación = %5 \n");
    return d;
}

std::vector<Declaracion> construye()
{
    std::vector<Declaracion> v;
    v.push_back(giros("TdGirosC", "Mantenimiento a Giros"));
    v.push_back(giros("TdUsosC", "Mantenimiento a Usos"));
    v.push_back(giros("TdCondPagC", "Mantto. a Condiciones de Pago"));

    Declaracion a = cnbv("TdActividadesC", "Mantenimiento a Actividades", "Adicionando Actividades Giro Comercial");
    a.tituloGrabado = QStringLiteral("Artículo Grabado: %1 - %2");
    a.tituloModificado = QStringLiteral("Modificando Artículo: %1 - %2");
    a.tituloEliminado = QStringLiteral("Artículo Borrado: %1 - %2");
    a.derechoCampo = QStringLiteral("DODIVE - Catalogos - Actividades - Modificar Ponderación");
    a.campoConDerecho = QStringLiteral("PONDERACION");
    v.push_back(a);

    Declaracion n = cnbv("TdNacionalC", "Mantenimiento a Nacionalidades", "Adicionando Nacionalidades");
    n.tituloGrabado = QStringLiteral("Nacionalidad Grabada: %1 - %2");
    n.tituloModificado = QStringLiteral("Modificando Nacionalidad: %1 - %2");
    n.tituloEliminado = QStringLiteral("Nacionalidad Borrada: %1 - %2");
    v.push_back(n);

    Declaracion t;
    t.clase = QStringLiteral("TdFinTipoAsisC");
    t.caption = QStringLiteral("Mantenimiento a Tipos Asistencias");
    t.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 255), texto("CORTO", "Corto:", 40),
                real("COSTO", "Costo:"), marca("CONIVA", "Costo con IVA?:"), texto("CODART", "Código Artículo:", 20)};
    t.tituloAdicionando = QStringLiteral("Adicionando Tipo de Asistencia");
    t.tituloGrabado = QStringLiteral("Tipo de Asistencia Grabada: %1 - %2");
    t.tituloModificado = QStringLiteral("Modificando Tipo de Asistencia: %1 - %2");
    t.tituloEliminado = QStringLiteral("Tipo de Asistencia Borrada: %1 - %2");
    t.camposBloque = lista("CODIGO,NOMBRE,CORTO,COSTO,CONIVA,CODART");
    t.bloqueNuevo = QStringLiteral(
        "Código  = %1\nNombre  = %2\nCorto\t  = %3\nCosto   = %4\nCosto con IVA   = %5\nCódigo Artículo = %6 \n");
    v.push_back(t);

    Declaracion i;
    i.clase = QStringLiteral("TdInteresC");
    i.caption = QStringLiteral("Mantenimiento a Intereses");
    i.campos = {enGrupo(entero("CODIGO", "Código:"), "Detalle"),
                enGrupo(texto("NOMBRE", "Nombre:", 80), "Detalle"),
                real("INTERES", "% Anual:"),
                real("INTMENSUAL", "% Interés Mensual:"),
                real("INTDIARIO", "% Interés Diario:"),
                entero("DIASINTDIARIO", "Días Interés Diario:"),
                marca("CONIVA", "Incluye IVA:"),
                marca("DIASNAT", "Usar Días Naturales:"),
                marca("RECALCULA", "Recalcula Plazos al dar Abono a Capital"),
                memo("DESCIMPRESION", "Descripción Impresión:"),
                enGrupo(real("MORINTERES", "% Anual:"), "Interés Moratorio"),
                real("MORINTMENSUAL", "% Mensual:"),
                real("MORINTDIARIO", "% Diario:"),
                entero("MORDIASINTDIARIO", "Días Diario:"),
                marca("MORCONIVA", "Incluye IVA:"),
                memo("MORDESCIMPRESION", "Descripción Impresión:"),
                enGrupo(real("PORCMINCAPITAL", "% Mínimo de Capital:"), "Pago x Renovación de Contrato")};
    // the editors follow the group of the one before them
    for (size_t k = 2; k < i.campos.size(); ++k)
        if (i.campos[k].grupo.isEmpty())
            i.campos[k].grupo = k < 10 ? QStringLiteral("Interés Normal") : i.campos[k - 1].grupo;
    i.tituloAdicionando = QStringLiteral("Adicionando Tipo Interes");
    i.tituloGrabado = QStringLiteral("Artículo Grabado: %1 - %2");
    i.tituloModificado = QStringLiteral("Modificando Artículo: %1 - %2");
    i.tituloEliminado = QStringLiteral("Nacionalidad Borrada: %1 - %2");
    i.camposBloque = lista("CODIGO,NOMBRE,INTERES,INTMENSUAL,INTDIARIO,DIASINTDIARIO,CONIVA,DESCIMPRESION");
    i.bloqueNuevo = QStringLiteral(
        "Código     = %1\nNombre     = %2\nInteres    = %3\nInteres Mensual   = %4\nInteres Diario    = %5\n"
        "Días Interes Diario  = %6\nIncluye IVA    = %7\nDescripción Impresión = %8\n");
    v.push_back(i);

    Declaracion r;
    r.clase = QStringLiteral("TdRClasifC");
    r.caption = QStringLiteral("Mantenimiento a Clasificación de Res");
    r.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 40), texto("CORTO", "Corto:", 10),
                real("VALFLOAT", "Precio x Kg.:", 4)};
    r.conLog = false;
    v.push_back(r);
    return v;
}

}  // namespace

const std::vector<Declaracion>& declaraciones()
{
    static const std::vector<Declaracion> v = construye();
    return v;
}

const Declaracion* declaracion(const QString& clase)
{
    for (const Declaracion& d : declaraciones())
        if (d.clase == clase) return &d;
    return nullptr;
}

QString rellena(const QString& plantilla, const QStringList& valores)
{
    QString r;
    r.reserve(plantilla.size() + 64);
    for (qsizetype i = 0; i < plantilla.size(); ++i) {
        const QChar c = plantilla.at(i);
        if (c == u'%' && i + 1 < plantilla.size() && plantilla.at(i + 1).isDigit()) {
            const int n = plantilla.at(i + 1).digitValue();
            if (n >= 1 && n <= valores.size()) {
                r += valores.at(n - 1);
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

}  // namespace catalogo

using namespace catalogo;

namespace {
const Declaracion& exige(const char* clase)
{
    const Declaracion* d = declaracion(QString::fromLatin1(clase));
    Q_ASSERT(d);
    return *d;
}
}  // namespace

CatalogoCodigoNombre::CatalogoCodigoNombre(const Declaracion& d, QWidget* padre) : CatalogoRejilla(padre), d_(d)
{
    setWindowTitle(d.caption);
    QFormLayout* f = nullptr;
    QString grupoActual;
    auto* columnas = new QHBoxLayout;
    QVBoxLayout* columna = nullptr;
    for (const Campo& c : d.campos) {
        if (!f || c.grupo != grupoActual) {
            f = new QFormLayout;
            grupoActual = c.grupo;
            if (c.grupo.isEmpty()) {
                detalle()->addLayout(f);
            } else {
                auto* g = new QGroupBox(c.grupo, this);
                g->setLayout(f);
                // "Detalle" spans the form; the other groups stand side by side
                if (c.grupo == QLatin1String("Detalle")) {
                    detalle()->addWidget(g);
                } else {
                    if (!columna || columnas->count() == 0 || c.grupo == QLatin1String("Interés Moratorio")) {
                        columna = new QVBoxLayout;
                        columnas->addLayout(columna);
                    }
                    columna->addWidget(g);
                }
            }
        }
        QWidget* w = nullptr;
        switch (c.tipo) {
            case Tipo::Texto: {
                auto* e = new QLineEdit(this);
                if (c.largo > 0) e->setMaxLength(c.largo);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Entero:
            case Tipo::Real: {
                auto* e = new EditNumerico(this);
                e->setDecimales(c.tipo == Tipo::Entero ? 0 : c.largo);
                if (!c.formato.isEmpty()) e->setFormato(c.formato);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Marca: {
                auto* e = new QCheckBox(this);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Memo: {
                auto* e = new QPlainTextEdit(this);
                e->setMaximumHeight(90);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
        }
        w->setObjectName(QStringLiteral("v") + c.campo.left(1) + c.campo.mid(1).toLower());
        f->addRow(c.etiqueta, w);
        editores_.insert(c.campo, w);
    }
    if (columnas->count() > 0)
        detalle()->addLayout(columnas);
    else
        delete columnas;
    detalle()->addStretch();
    setCampoInicial(editores_.value(QStringLiteral("CODIGO")));
    datos()->onNewRecord = [this](ConjuntoDatos& c) {
        c.fieldByName(QStringLiteral("CODIGO")).setInteger(siguienteCodigo());
    };
    datos()->beforeEdit = [this](ConjuntoDatos&) {
        // refused silently: the bound editor shows the stored value again
        if (!puedeEditar()) throw FbError(QString());
    };
}

void CatalogoCodigoNombre::alMostrar()
{
    if (!d_.campoConDerecho.isEmpty())
        if (QWidget* w = editores_.value(d_.campoConDerecho))
            w->setEnabled(Derechos::derecho(d_.derechoCampo, Derechos::Regla::NoEmpiezaConN));
    if (QWidget* w = editores_.value(QStringLiteral("CODIGO"))) w->setFocus();
}

bool CatalogoCodigoNombre::puedeEditar() const
{
    for (const DerechoTabla& r : d_.derechosEdicion) {
        QString fisica;
        try {
            fisica = instal.nombreTabla(r.codigoTabla);
        } catch (const std::exception&) {
            continue;
        }
        if (fisica.compare(nomTabla, Qt::CaseInsensitive) != 0) continue;
        for (const QString& clave : r.claves)
            if (!Derechos::derecho(clave, Derechos::Regla::EmpiezaConS)) return false;
    }
    return true;
}

qint64 CatalogoCodigoNombre::siguienteCodigo()
{
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("Select Coalesce(Max(Codigo), 0) as Maximo \nFrom %1").arg(nomTabla));
    q.open();
    return q.fieldByName(QStringLiteral("MAXIMO")).asInt64() + 1;
}

bool CatalogoCodigoNombre::existeCodigo(qint64 codigo)
{
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("select Count(*) as Cuantos \nfrom %1 \nwhere codigo = :codigo").arg(nomTabla));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    return q.fieldByName(QStringLiteral("CUANTOS")).asInteger() > 0;
}

QVariantMap CatalogoCodigoNombre::filaActual()
{
    QVariantMap m;
    for (const QString& c : d_.camposBloque)
        if (datos()->hasField(c)) m.insert(c, datos()->fieldByName(c).valor());
    return m;
}

QVariantMap CatalogoCodigoNombre::filaGuardada(qint64 codigo)
{
    QVariantMap m;
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("select * from %1 \nwhere codigo = :codigo\n").arg(nomTabla));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    if (q.eof()) return m;
    for (const QString& c : d_.camposBloque) m.insert(c, q.fieldByName(c).variant());
    return m;
}

QString CatalogoCodigoNombre::bloque(const QVariantMap& fila, bool anterior) const
{
    QStringList valores;
    for (const QString& c : d_.camposBloque) {
        const QVariant v = fila.value(c);
        Tipo tipo = Tipo::Texto;
        for (const Campo& k : d_.campos)
            if (k.campo == c) tipo = k.tipo;
        switch (tipo) {
            case Tipo::Entero:
            case Tipo::Marca:
                valores << QString::number(v.isNull() ? 0 : v.toLongLong());
                break;
            case Tipo::Real:
                valores << QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', 2);
                break;
            default:
                valores << v.toString().trimmed().toUpper();
        }
    }
    const QString& p = anterior && !d_.bloqueAnterior.isEmpty() ? d_.bloqueAnterior : d_.bloqueNuevo;
    return rellena(p, valores);
}

void CatalogoCodigoNombre::registra(int accion, const QString& titulo, const QString& ant, const QString& nvo)
{
    if (!d_.conLog || !DMValdrik || !DMValdrik->logDocUsr) return;
    const QString blanco = QStringLiteral(" ");
    DMValdrik->logDocUsr->guardaRegistro(accion, 0, blanco, 0, UsuarioActual, blanco, blanco,
                                         ant.isEmpty() ? blanco : ant, nvo.isEmpty() ? blanco : nvo, titulo,
                                         caption(), 1);
}

void CatalogoCodigoNombre::alAdicionar()
{
    registra(6001, rellena(d_.tituloAdicionando, {caption()}), QString(), QString());
}

bool CatalogoCodigoNombre::antesDeGrabar()
{
    const qint64 codigo = datos()->fieldByName(QStringLiteral("CODIGO")).asInt64();
    existiaCodigo_ = existeCodigo(codigo);
    anterior_.clear();
    if (datos()->estado() == ConjuntoDatos::Estado::Insertando) {
        if (existiaCodigo_) {
            mensajes::muestra(
                QStringLiteral("Atención, esta ingresando un código que ya existe en el sistema, Verifique!"),
                QStringLiteral("Código ya existente"), mensajes::Tipo::Advertencia);
            return false;
        }
    } else if (existiaCodigo_) {
        anterior_ = filaGuardada(codigo);
    }
    return true;
}

void CatalogoCodigoNombre::despuesDeGrabar(bool nuevo)
{
    const QVariantMap fila = filaActual();
    const QStringList cabeza = {fila.value(QStringLiteral("CODIGO")).toString(),
                                fila.value(QStringLiteral("NOMBRE")).toString().trimmed().toUpper()};
    // A code that was not in the table before (a new row, or a row moved to a free code)
    // is logged as saved; a change of a row under its code as a modification.
    if (nuevo || !existiaCodigo_)
        registra(6001, rellena(d_.tituloGrabado, cabeza), QString(), bloque(fila, false));
    else
        registra(6002, rellena(d_.tituloModificado, cabeza), bloque(anterior_, true), bloque(fila, false));
}

void CatalogoCodigoNombre::antesDeBorrar()
{
    borrando_ = filaGuardada(datos()->fieldByName(QStringLiteral("CODIGO")).asInt64());
    if (borrando_.isEmpty()) borrando_ = filaActual();
}

void CatalogoCodigoNombre::despuesDeBorrar()
{
    const QStringList cabeza = {borrando_.value(QStringLiteral("CODIGO")).toString(),
                                borrando_.value(QStringLiteral("NOMBRE")).toString().trimmed().toUpper()};
    registra(6003, rellena(d_.tituloEliminado, cabeza), bloque(borrando_, true), QString());
    borrando_.clear();
}

TdGirosC::TdGirosC(QWidget* padre) : CatalogoCodigoNombre(exige("TdGirosC"), padre) {}
TdGirosC::TdGirosC(const char* clase, QWidget* padre) : CatalogoCodigoNombre(exige(clase), padre) {}
TdUsosC::TdUsosC(QWidget* padre) : TdGirosC("TdUsosC", padre) {}
TdCondPagC::TdCondPagC(QWidget* padre) : TdGirosC("TdCondPagC", padre) {}
TdActividadesC::TdActividadesC(QWidget* padre) : CatalogoCodigoNombre(exige("TdActividadesC"), padre) {}
TdFinTipoAsisC::TdFinTipoAsisC(QWidget* padre) : CatalogoCodigoNombre(exige("TdFinTipoAsisC"), padre) {}
TdInteresC::TdInteresC(QWidget* padre) : CatalogoCodigoNombre(exige("TdInteresC"), padre) {}
TdNacionalC::TdNacionalC(QWidget* padre) : CatalogoCodigoNombre(exige("TdNacionalC"), padre) {}
TdRClasifC::TdRClasifC(QWidget* padre) : CatalogoCodigoNombre(exige("TdRClasifC"), padre) {}

VALDRIK_REGISTRA_CLASE_WIDGET(TdGirosC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdUsosC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdCondPagC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdActividadesC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdFinTipoAsisC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdInteresC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdNacionalC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdRClasifC);
