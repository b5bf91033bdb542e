#include "dialogs/SelDoctos.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelComun.h"
#include "dialogs/SelDocumentos.h"
#include "dialogs/SelPalabras.h"
#include "dialogs/TdSelFrame.h"
#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldrutinas.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString seccionVivos() { return QStringLiteral("Configuración Origen (%1)").arg(UsuarioActual); }


// Types whose party is a customer, and of those the ones that also have a seller.
bool esDeClientes(int t)
{
    static const int k[] = {300001, 300002, 300003, 550, 600, 610, 650, 700, 800, 2000, 3000, 4000, 300004};
    return std::find(std::begin(k), std::end(k), t) != std::end(k);
}
bool conVendedor(int t) { return esDeClientes(t) && t != 300001 && t != 300002 && t != 300003; }

}  // namespace

TdSelDoctos::TdSelDoctos(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Selección de Documentos"));
    resize(720, 620);
    auto* raiz = new QVBoxLayout(this);
    auto* rangos = new QGroupBox(QStringLiteral("Seleccione Rangos"), this);
    rangos_ = rangos;
    auto* g = new QGridLayout(rangos);
    int fila = 0;
    auto editor = [&](const char* nombre, const QString& titulo, QLabel** etiqueta = nullptr) {
        auto* l = new QLabel(titulo, rangos);
        auto* e = new EditBusqueda(rangos);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setEtiqueta(nullptr);
        g->addWidget(l, fila, 0);
        g->addWidget(e, fila, 1, 1, 3);
        ++fila;
        if (etiqueta) *etiqueta = l;
        return e;
    };
    cxSerie = editor("cxSerie", QStringLiteral("Series:"));
    cxSerie->setMayusculas(true);
    cxNoDocto = editor("cxNoDocto", QStringLiteral("No. Doctos:"));
    cxNoDocto->setBotonVisible(false);
    cxNoDocto->setTeclaBoton(EditBusqueda::SinTecla);
    cxCliPro = editor("cxCliPro", QStringLiteral("Clientes:"), &lCliPro_);
    cxVendedor = editor("cxVendedor", QStringLiteral("Vendedor:"), &lVendedor_);
    QLabel* lAlmacen = nullptr;
    cxAlmacen = editor("cxAlmacen", QStringLiteral("Almacen:"), &lAlmacen);
    cxConcepto = editor("cxConcepto", QStringLiteral("Concepto de E/S:"), &lConcepto_);
    cxFecIni = new FechaNula(rangos);
    cxFecIni->setObjectName(QStringLiteral("cxFecIni"));
    cxFecFin = new FechaNula(rangos);
    cxFecFin->setObjectName(QStringLiteral("cxFecFin"));
    g->addWidget(new QLabel(QStringLiteral("Desde:"), rangos), fila, 0);
    g->addWidget(cxFecIni, fila, 1);
    g->addWidget(new QLabel(QStringLiteral("Hasta:"), rangos), fila, 2);
    g->addWidget(cxFecFin, fila, 3);
    ++fila;
    cxUlt30Dias = new QCheckBox(QStringLiteral("Solo útlimos 30 días."), rangos);
    cxUlt30Dias->setObjectName(QStringLiteral("cxUlt30Dias"));
    cxVivos = new QCheckBox(QStringLiteral("Solo documentos vivos(No referenciados)"), rangos);
    cxVivos->setObjectName(QStringLiteral("cxVivos"));
    cxVivos->setChecked(true);
    g->addWidget(cxUlt30Dias, fila, 0, 1, 2);
    g->addWidget(cxVivos, fila, 2, 1, 2);
    ++fila;
    bBuscar = new QPushButton(QStringLiteral("Buscar"), rangos);
    bBuscar->setObjectName(QStringLiteral("bBuscar"));
    bBuscar->setAutoDefault(false);
    g->addWidget(bBuscar, fila, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    raiz->addWidget(rangos);

    auto* docs = new QGroupBox(QStringLiteral("Documentos"), this);
    auto* ld = new QVBoxLayout(docs);
    clLista = new QListWidget(docs);
    clLista->setObjectName(QStringLiteral("clLista"));
    clLista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ld->addWidget(clLista);
    raiz->addWidget(docs, 1);
    auto* botones = new QHBoxLayout;
    bTomar = new QPushButton(QStringLiteral("Tomar Seleccionados"), this);
    bTomar->setObjectName(QStringLiteral("bTomar"));
    bTodo = new QPushButton(QStringLiteral("Seleccionar Todo"), this);
    bTodo->setObjectName(QStringLiteral("bTodo"));
    bDTodo = new QPushButton(QStringLiteral("Desmarcar Todo"), this);
    bDTodo->setObjectName(QStringLiteral("bDTodo"));
    for (QPushButton* b : {bTomar, bTodo, bDTodo}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);

    connect(bBuscar, &QPushButton::clicked, this, &TdSelDoctos::poneBusqueda);
    connect(bTomar, &QPushButton::clicked, this, [this] { done(1); });
    connect(bTodo, &QPushButton::clicked, this, [this] { marcaTodo(true); });
    connect(bDTodo, &QPushButton::clicked, this, [this] { marcaTodo(false); });
    connect(cxUlt30Dias, &QCheckBox::toggled, this, &TdSelDoctos::alCambiarUlt30);

    connect(cxSerie, &EditBusqueda::botonPulsado, this,
            [this] { selecciona(cxSerie, QStringLiteral("TdSelSerieDoctos"), QString()); });
    connect(cxCliPro, &EditBusqueda::botonPulsado, this, [this] {
        const bool proveedores = lCliPro_->text().left(1).toUpper() == QLatin1String("P");
        selecciona(cxCliPro, QStringLiteral("TdSelProveedor"),
                   sel::tablaDe(proveedores ? QStringLiteral("PROVE_") : QStringLiteral("CLIEN_")));
    });
    connect(cxVendedor, &EditBusqueda::botonPulsado, this,
            [this] { selecciona(cxVendedor, QStringLiteral("TdSelDirec"), sel::tablaDe(QStringLiteral("DIREC_")), 0); });
    connect(cxAlmacen, &EditBusqueda::botonPulsado, this,
            [this] { selecciona(cxAlmacen, QStringLiteral("TdSelAlmacen"), sel::tablaDe(QStringLiteral("ALMAC_"))); });
    connect(cxConcepto, &EditBusqueda::botonPulsado, this, [this] {
        if (tipo == 100) selecciona(cxConcepto, QStringLiteral("TdSelGiros"), sel::tablaDe(QStringLiteral("CENTR_")));
        if (tipo == 500) selecciona(cxConcepto, QStringLiteral("TdSelGiros"), sel::tablaDe(QStringLiteral("CSALI_")));
    });

    teclas()->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterExecute(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterExecute(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscExecute(); });
}

TdSelDoctos::~TdSelDoctos()
{
    if (dbOtra_) dbOtra_->close();
}

FbDatabase& TdSelDoctos::baseDatos() const { return db_ ? *db_ : *DMValdrik->IBBasesD1; }

QString TdSelDoctos::tabla(const QString& codigo) const
{
    return (otra_ ? *otra_ : instal).nombreTabla(codigo);
}

FbDatabase& TdSelDoctos::baseSecundaria()
{
    const QString conexion = instal.DBSecundaria.trimmed();
    if (conexion == QLatin1String("*") || conexion.isEmpty())
        throw FbError(QStringLiteral("No se configuro instalación adicional,\nverifique por favor, Gracias!"));
    FbDatabase& db = *DMValdrik->IBBasesSecundaria;
    if (!db.connected() && !DMValdrik->conectaSecundaria(conexion))
        throw FbError(QStringLiteral("No se pudo conectar la instalación adicional \"%1\".").arg(conexion));
    return db;
}

QString TdSelDoctos::sentenciaSecundaria() const
{
    return QStringLiteral("select d.TIPO, d.SERIE, d.NODOCTO, d.FECHA, d.CLIPRO, d.CLIPRO as codigo, d.NOMBRE as nombre\n"
                          "from %1 d\nwhere d.TIPO = :tipo\n"
                          "order by d.TIPO, d.FECHA desc, d.SERIE, d.NODOCTO desc\n")
        .arg(instal.nombreTabla(QStringLiteral("DOCTO_"), BaseTablas::Secundaria));
}

void TdSelDoctos::habilitaLayouts()
{
    const bool concepto = tipo == 100 || tipo == 500;
    lConcepto_->setText(tipo == 100 ? QStringLiteral("Concepto de Entrada:") : QStringLiteral("Concepto de Salida:"));
    lConcepto_->setVisible(concepto);
    cxConcepto->setVisible(concepto);
    lCliPro_->setVisible(!concepto);
    cxCliPro->setVisible(!concepto);
    lCliPro_->setText(esDeClientes(tipo) ? QStringLiteral("Clientes:") : QStringLiteral("Proveedores:"));
    lVendedor_->setVisible(conVendedor(tipo));
    cxVendedor->setVisible(conVendedor(tipo));
    cxUlt30Dias->setChecked(true);
    alCambiarUlt30();
}

void TdSelDoctos::alCambiarUlt30()
{
    if (cxUlt30Dias->isChecked()) {
        cxFecIni->setFecha(reloj::hoy().addDays(-30));
        cxFecFin->setFecha(reloj::hoy());
    } else {
        cxFecIni->limpia();
        cxFecFin->limpia();
    }
    cxFecIni->setEnabled(!cxUlt30Dias->isChecked());
    cxFecFin->setEnabled(!cxUlt30Dias->isChecked());
}

void TdSelDoctos::alMostrar()
{
    cxFecIni->limpia();
    cxFecFin->limpia();
    habilitaLayouts();
    try {
        cxVivos->setChecked(TIniFirebird(EmpresaActual, &baseDatos(), QString())
                                .ReadBool(seccionVivos(), QStringLiteral("Origen"), false));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    if (Derechos::derecho(QStringLiteral("Facturación: Origen - Solo con fecha de hoy"), Derechos::Regla::EmpiezaConS,
                          false)) {
        cxFecIni->setFecha(reloj::hoy());
        cxFecFin->setFecha(reloj::hoy());
        cxUlt30Dias->setEnabled(false);
        cxUlt30Dias->setText(QStringLiteral("Solo el día de hoy"));
    }
    rangos_->setVisible(!secundaria);
    poneBusqueda();
}

void TdSelDoctos::done(int resultado)
{
    if (resultado == 1) {
        try {
            TIniFirebird(EmpresaActual, &baseDatos(), QString())
                .WriteBool(seccionVivos(), QStringLiteral("Origen"), cxVivos->isChecked());
        } catch (const FbError& e) {
            mensajes::error(e.mensaje());
        }
    }
    PantallaModal::done(resultado);
}

void TdSelDoctos::poneBusqueda()
{
    clLista->clear();
    try {
        if (otraEmpresa && !secundaria && !dbOtra_) {
            // The other company through a connection of this dialog only.
            const IniFile ini(archivoIniPrograma());
            const QString servidor = ini.ReadString(empresa, QStringLiteral("DBServidor"), QStringLiteral("*"));
            const QString base = ini.ReadString(empresa, QStringLiteral("DBBaseDatos"), QStringLiteral("*"));
            auto otra = std::make_unique<Instalacion>(empresa, servidor, base, TIniFirebird::sistemaPorOmision());
            if (!otra->errorLectura().isEmpty()) throw FbError(otra->errorLectura());
            auto db = std::make_unique<FbDatabase>();
            db->setDatabaseName(otra->dameBaseDatos());
            const FbCuenta cuenta = FbCuenta::administrador();
            db->setUserName(cuenta.usuario);
            db->setPassword(cuenta.clave);
            db->open();
            otra_ = std::move(otra);
            dbOtra_ = std::move(db);
        }
        FbDatabase& db = secundaria ? baseSecundaria() : dbOtra_ ? *dbOtra_ : baseDatos();
        if (!secundaria && !esIdentificador(tablaCliPro))
            throw FbError(QStringLiteral("El nombre de tabla \"%1\" no es válido.").arg(tablaCliPro));

        QString cond = QStringLiteral(" ");
        std::vector<std::pair<QString, QVariant>> valores;
        if (secundaria) {
            // that database keeps no origin links: the live filter does not apply
        } else if (tipo == 1000 && (otra_ ? otra_->restSoloOrdenCompraVivas : instal.restSoloOrdenCompraVivas)) {
            cond = QStringLiteral("and (select count(*) from %1 where tipo = :recibe and oritipo = d.tipo and oriserie = "
                                  "d.serie and orinodocto = d.nodocto) = 0 ")
                       .arg(tabla(QStringLiteral("DOCOR_")));
            valores.emplace_back(QStringLiteral("recibe"), 200);
            cxVivos->setEnabled(false);
            cxVivos->setToolTip(QStringLiteral("Se encuentra activada opción \"Solo Ordenes de Compras Vivas\", no se "
                                               "puede aplicar Filtro."));
        } else if (cxVivos->isChecked()) {
            cond += QStringLiteral("And (\n\tSelect Count(*)\n\tfrom %1 dor\n\tWhere dor.OriTipo = d.Tipo and dor.OriSerie "
                                   "= d.Serie and\n\t\tdor.OriNoDocto = d.NoDocto and (dor.TIPO <> :excluido)) = 0\n")
                        .arg(tabla(QStringLiteral("DOCOR_")));
            valores.emplace_back(QStringLiteral("excluido"), 6000);
        }
        const struct {
            EditBusqueda* e;
            bool texto;
            const char* columna;
        } rangos[] = {{cxSerie, true, "d.Serie"},     {cxNoDocto, false, "d.NoDocto"}, {cxCliPro, false, "d.CliPro"},
                      {cxVendedor, false, "d.Vendedor"}, {cxAlmacen, false, "m.ALMCEN"}, {cxConcepto, false, "d.CliPro"}};
        for (const auto& r : rangos) {
            const QString t = r.e->text().trimmed();
            if (secundaria || t.isEmpty() || !r.e->isVisibleTo(this)) continue;
            const QString c = r.texto ? sRango2Where(t, QLatin1String(r.columna)) : Rango2Where(t, QLatin1String(r.columna));
            cond += QStringLiteral("And (%1) ").arg(c);
        }
        QString desde = QStringLiteral(" ");
        QString hasta = QStringLiteral(" ");
        if (!secundaria && !cxFecIni->esNula()) {
            desde = QStringLiteral("and d.Fecha >= :desde");
            valores.emplace_back(QStringLiteral("desde"), cxFecIni->fechaEntera());
        }
        if (!secundaria && !cxFecFin->esNula()) {
            hasta = QStringLiteral("and d.Fecha <= :hasta");
            valores.emplace_back(QStringLiteral("hasta"), cxFecFin->fechaEntera());
        }
        valores.emplace_back(QStringLiteral("tipo"), tipo);
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(secundaria
                     ? sentenciaSecundaria()
                     : QStringLiteral("select d.TIPO, d.SERIE, d.NODOCTO, d.FECHA, max(d.CLIPRO) as clipro, "
                                      "max(p.CODIGO) as codigo, max(p.NOMBRE) as nombre,\nmax(uso.nombre) as NomUso\n"
                                      "from %1 d\nleft outer join %2 p\non(d.CLIPRO=p.CODIGO)\nleft outer join %3 ac\n"
                                      "on(ac.tipo = d.tipo and ac.serie = d.serie and ac.nodocto = d.nodocto)\n"
                                      "left outer join %4 uso\non(uso.codigo = ac.usomerc)\nleft outer join %5 m\n"
                                      "on(m.TIPO = d.TIPO and m.SERIE = d.SERIE and m.NODOCTO = d.NODOCTO)\n"
                                      "where 1=1 %6 %7 and d.TIPO=:tipo %8\n"
                                      "group by d.TIPO, d.FECHA, d.SERIE, d.NODOCTO\n"
                                      "order by d.TIPO, d.FECHA desc, d.SERIE, d.NODOCTO desc\n")
                           .arg(tabla(QStringLiteral("DOCTO_")), tablaCliPro, tabla(QStringLiteral("DOCAC_")),
                                tabla(QStringLiteral("USOSC_")), tabla(QStringLiteral("MOVTO_")), desde, hasta, cond));
        for (const auto& [n, v] : valores)
            if (q.hasParam(n)) q.paramByName(n).set(v);
        const bool conUso =
            !secundaria && tipo == 1000 && (otra_ ? otra_->restPonerUsoEnOrigen : instal.restPonerUsoEnOrigen);
        QStringList lineas;
        for (q.open(); !q.eof(); q.next()) {
            QString serie = q.fieldByName(QStringLiteral("SERIE")).asString().trimmed();
            if (serie.isEmpty()) serie = QStringLiteral(" ");
            const QString no = QString::number(q.fieldByName(QStringLiteral("NODOCTO")).asInteger());
            const QString fecha = sel::fechaCorta(q.fieldByName(QStringLiteral("FECHA")).asInteger());
            const QString nombre = q.fieldByName(QStringLiteral("NOMBRE")).asString();
            if (conUso)
                lineas << QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(serie.rightJustified(5), no.rightJustified(6), nombre.left(18).leftJustified(18),
                                   q.fieldByName(QStringLiteral("NOMUSO")).asString().left(18).leftJustified(18),
                                   fecha.rightJustified(11));
            else
                lineas << QStringLiteral("%1 %2  %3 %4")
                              .arg(serie.rightJustified(5), no.rightJustified(8), nombre.left(30).leftJustified(30),
                                   fecha.rightJustified(11));
        }
        tr.commit();
        for (const QString& l : lineas) {
            auto* item = new QListWidgetItem(l, clLista);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    } catch (const std::exception& e) {  // a range that is not one, a table the settings do not know
        mensajes::error(QString::fromUtf8(e.what()));
    }
}

QStringList TdSelDoctos::seleccionados() const
{
    QStringList l;
    for (int i = 0; i < clLista->count(); ++i)
        if (clLista->item(i)->checkState() == Qt::Checked) l << clLista->item(i)->text();
    return l;
}

bool TdSelDoctos::leeLinea(const QString& linea, QString& serie, int& noDocto)
{
    if (linea.size() < 7) return false;
    serie = linea.left(5).trimmed();
    if (serie.isEmpty()) serie = QStringLiteral(" ");
    bool ok = false;
    noDocto = linea.mid(6).trimmed().section(u' ', 0, 0).toInt(&ok);
    return ok;
}

void TdSelDoctos::marcaTodo(bool si)
{
    for (int i = 0; i < clLista->count(); ++i) clLista->item(i)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
}

void TdSelDoctos::EnterExecute()
{
    QWidget* f = focusWidget();
    if (f == clLista || qobject_cast<QPushButton*>(f)) {
        if (auto* b = qobject_cast<QPushButton*>(f)) b->click();
        return;
    }
    teclas()->siguiente();
}

void TdSelDoctos::EscExecute()
{
    QWidget* f = focusWidget();
    if (f == cxSerie || !f || f == clLista || qobject_cast<QPushButton*>(f)) {
        reject();
        return;
    }
    teclas()->anterior();
}

void TdSelDoctos::selecciona(EditBusqueda* campo, const QString& clase, const QString& tablaSel, int empresaDirectorio)
{
    std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(clase, this));
    auto* d = qobject_cast<TdSelFrame*>(o.get());
    if (!d) {
        mensajes::advierte(QStringLiteral("La selección de \"%1\" no está disponible.").arg(clase));
        return;
    }
    if (!tablaSel.isEmpty()) d->tabla = tablaSel;
    if (auto* series = qobject_cast<TdSelSerieDoctos*>(d)) series->tipo = tipo;
    if (empresaDirectorio != -2) d->setProperty("empresa", empresaDirectorio);
    d->setSeleccionMultiple(true);
    d->setBarraVisible(false);
    if (d->exec() == 1) campo->setText(d->seleccion);
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdSelDoctos);
