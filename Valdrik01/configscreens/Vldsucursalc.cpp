#include "configscreens/Vldsucursalc.h"

#include "configscreens/logica/Conversiones.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using sucursalesc::Columna;
using sucursalesc::Registro;
using sucursalesc::Tipo;

TdSucursalC::TdSucursalC(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("dSucursalC"));
    setWindowTitle(QStringLiteral("Mantto. a Sucursales"));
    construye();
}

TdSucursalC::~TdSucursalC() = default;

sucursalesc::Catalogo& TdSucursalC::catalogo()
{
    if (!catalogo_) {
        if (!DMValdrik || !DMValdrik->IBBasesD1) throw ErrorInstalacion(QStringLiteral("No hay una empresa abierta."));
        const QString tabla = tablaSucursales.isEmpty() ? instal.nombreTabla(QStringLiteral("SUCUR_"))
                                                        : tablaSucursales;
        // The table name reaches the statements only when it is a valid table name.
        if (!tabla.startsWith(QLatin1String("SUCUR_"))
            || !Instalacion::esParteNombreValida(tabla.mid(6)))
            throw ErrorInstalacion(QStringLiteral("Nombre de tabla de sucursales inválido: %1").arg(tabla));
        catalogo_ = std::make_unique<sucursalesc::Catalogo>(*DMValdrik->IBBasesD1, tabla);
    }
    return *catalogo_;
}

void TdSucursalC::construye()
{
    auto* raiz = new QVBoxLayout(this);
    lista_ = new QTableWidget(0, 2, this);
    lista_->setObjectName(QStringLiteral("cxGrid1"));
    lista_->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre")});
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->verticalHeader()->hide();
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setMaximumHeight(170);
    connect(lista_, &QTableWidget::currentCellChanged, this, [this](int r) { seleccionaFila(r); });
    raiz->addWidget(lista_);
    pie_ = new QLabel(this);
    raiz->addWidget(pie_);

    auto* detalle = new QGroupBox(QStringLiteral("Detalle"));
    auto* lDet = new QVBoxLayout(detalle);
    auto* fDet = new QGridLayout;
    lDet->addLayout(fDet);
    auto* config = new QGroupBox(QStringLiteral("Configuraciones"), detalle);
    auto* fConfig = new QHBoxLayout(config);
    modulos_ = new QTabWidget(detalle);
    lDet->addWidget(config);
    lDet->addWidget(modulos_, 1);
    // The module tabs hold many fields: they scroll rather than push the buttons off a
    // 768-line screen.
    auto* desplaza = new QScrollArea(this);
    desplaza->setWidgetResizable(true);
    desplaza->setFrameShape(QFrame::NoFrame);
    desplaza->setWidget(detalle);
    raiz->addWidget(desplaza, 1);

    QHash<QString, QWidget*> pestanas;
    QHash<QString, QFormLayout*> grupos;
    int nDet = 0;
    for (const Columna& c : sucursalesc::columnas()) {
        QWidget* w = nullptr;
        switch (c.tipo) {
        case Tipo::Casilla: w = new QCheckBox(c.titulo, this); break;
        case Tipo::Impuesto:
        case Tipo::Asistencia:
        case Tipo::Formato:
        case Tipo::TablaPagos: {
            auto* cb = new QComboBox(this);
            if (c.tipo == Tipo::TablaPagos) {
                cb->addItem(QStringLiteral("Hoja Blanca"), 0);
                cb->addItem(QStringLiteral("Merkavan"), 1);
            }
            w = cb;
            break;
        }
        default: {
            auto* e = new QLineEdit(this);
            if (c.tipo == Tipo::Hora) e->setInputMask(QStringLiteral("99:99;_"));
            if (c.tipo == Tipo::Mayusculas) {
                e->setMaxLength(5);
                connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                    const int p = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(p);
                });
            }
            w = e;
        }
        }
        w->setObjectName(QStringLiteral("cxdb") + c.nombre);
        editores_.insert(c.nombre.toUpper(), w);
        auto marcaEdicion = [this] {
            if (!cargando_ && estado_ == Estado::Navegando) cambiaEstado(Estado::Editando);
        };
        if (auto* e = qobject_cast<QLineEdit*>(w)) connect(e, &QLineEdit::textEdited, this, marcaEdicion);
        if (auto* cb = qobject_cast<QComboBox*>(w))
            connect(cb, qOverload<int>(&QComboBox::activated), this, marcaEdicion);
        if (auto* ch = qobject_cast<QCheckBox*>(w)) connect(ch, &QCheckBox::clicked, this, marcaEdicion);

        if (c.lugar == QLatin1String("Detalle")) {
            fDet->addWidget(new QLabel(c.titulo, detalle), nDet / 3, (nDet % 3) * 2);
            fDet->addWidget(w, nDet / 3, (nDet % 3) * 2 + 1);
            ++nDet;
            continue;
        }
        if (c.lugar == QLatin1String("Configuraciones")) {
            if (c.tipo != Tipo::Casilla) fConfig->addWidget(new QLabel(c.titulo, config));
            fConfig->addWidget(w);
            continue;
        }
        const QString pestana = c.lugar.section(QStringLiteral(", "), 0, 0);
        const QString grupo = c.lugar.section(QStringLiteral(", "), 1);
        if (!pestanas.contains(pestana)) {
            auto* p = new QWidget(modulos_);
            p->setObjectName(pestana);
            new QGridLayout(p);
            pestanas.insert(pestana, p);
            modulos_->addTab(p, pestana);
        }
        const QString id = pestana + QLatin1Char('/') + grupo;
        if (!grupos.contains(id)) {
            QWidget* p = pestanas.value(pestana);
            auto* g = new QGroupBox(grupo, p);
            auto* f = new QFormLayout(g);
            auto* grid = static_cast<QGridLayout*>(p->layout());
            const int n = grid->count();
            grid->addWidget(g, n / 3, n % 3, Qt::AlignTop);
            grupos.insert(id, f);
        }
        QFormLayout* f = grupos.value(id);
        if (c.tipo == Tipo::Casilla) f->addRow(w);
        else f->addRow(c.titulo, w);
    }
    fConfig->addStretch();

    auto* botones = new QHBoxLayout;
    auto* adicionar = new QPushButton(QStringLiteral("Adicionar"), this);
    adicionar->setObjectName(QStringLiteral("cxButton1"));
    bGrabar_ = new QPushButton(QStringLiteral("Grabar"), this);
    bGrabar_->setObjectName(QStringLiteral("bGrabar"));
    bGrabar_->setEnabled(false);
    auto* borrar = new QPushButton(QStringLiteral("Borrar"), this);
    borrar->setObjectName(QStringLiteral("cxButton2"));
    connect(adicionar, &QPushButton::clicked, this, &TdSucursalC::cxButton1Click);
    connect(bGrabar_, &QPushButton::clicked, this, &TdSucursalC::bGrabarClick);
    connect(borrar, &QPushButton::clicked, this, &TdSucursalC::cxButton2Click);
    botones->addStretch();
    botones->addWidget(adicionar);
    botones->addWidget(bGrabar_);
    botones->addWidget(borrar);
    raiz->addLayout(botones);
    resize(1280, 720);
}

void TdSucursalC::FormShow()
{
    // One module's tab at most, in this order of precedence.
    int mostrar = -1;
    const char* orden[] = {"Dodive", "Casa Empeño", "Renta de Autos"};
    const bool activos[] = {Instalacion::esDODIVES(), Instalacion::esCasaEmpeno(), Instalacion::esRentaAutos()};
    for (int k = 0; k < 3 && mostrar < 0; ++k)
        if (activos[k])
            for (int t = 0; t < modulos_->count(); ++t)
                if (modulos_->tabText(t) == QString::fromUtf8(orden[k])) mostrar = t;
    for (int t = 0; t < modulos_->count(); ++t) modulos_->setTabVisible(t, t == mostrar);
    modulos_->setVisible(mostrar >= 0);
    if (mostrar >= 0) modulos_->setCurrentIndex(mostrar);
    preparaAuxiliares();
    recarga(-1);
    if (QWidget* c = editor(QStringLiteral("Codigo"))) c->setFocus();
}

void TdSucursalC::preparaAuxiliares()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) return;
    auto llena = [&](Tipo tipo, const char* codigo) {
        QList<QPair<int, QString>> filas;
        try {
            FbDatabase& db = *DMValdrik->IBBasesD1;
            FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
            FbQuery q(db, &tr);
            q.setSQL(QStringLiteral("select codigo, nombre from %1 order by codigo")
                         .arg(instal.nombreTabla(QLatin1String(codigo))));
            for (q.open(); !q.eof(); q.next())
                filas.append({q.fieldByName(QStringLiteral("CODIGO")).asInteger(),
                              q.fieldByName(QStringLiteral("NOMBRE")).asString().trimmed()});
            tr.commit();
        } catch (const std::exception&) {
            // A list that cannot be read stays empty.
        }
        for (const Columna& c : sucursalesc::columnas())
            if (c.tipo == tipo)
                if (auto* cb = qobject_cast<QComboBox*>(editor(c.nombre))) {
                    cb->clear();
                    for (const auto& f : filas) cb->addItem(f.second, f.first);
                }
    };
    llena(Tipo::Impuesto, "IMPTO_");
    llena(Tipo::Asistencia, "FTPAS_");
    llena(Tipo::Formato, "FORDO_");
}

void TdSucursalC::recarga(long seleccionar)
{
    try {
        filas_ = catalogo().lista();
    } catch (const std::exception&) {
        filas_.clear();  // a list that cannot be read stays empty
    }
    cargando_ = true;
    lista_->setRowCount(0);
    int fila = filas_.empty() ? -1 : 0;
    for (const Registro& r : filas_) {
        const int n = lista_->rowCount();
        lista_->insertRow(n);
        lista_->setItem(n, 0, new QTableWidgetItem(r.value(QStringLiteral("CODIGO")).toString()));
        lista_->setItem(n, 1, new QTableWidgetItem(r.value(QStringLiteral("NOMBRE")).toString()));
        if (r.value(QStringLiteral("CODIGO")).toLongLong() == seleccionar) fila = n;
    }
    pie_->setText(QStringLiteral("Sucursales: %1").arg(filas_.size()));
    cargando_ = false;
    cambiaEstado(Estado::Navegando);
    lista_->setCurrentCell(fila, 0);
    seleccionaFila(fila);
}

void TdSucursalC::seleccionaFila(int fila)
{
    if (cargando_) return;
    if (estado_ != Estado::Navegando) {
        // Moving to another branch posts the one being edited, as the list always did.
        bGrabarClick();
        if (estado_ != Estado::Navegando) return;
    }
    muestraRegistro(fila >= 0 && fila < static_cast<int>(filas_.size()) ? filas_[fila] : Registro());
}

void TdSucursalC::muestraRegistro(const Registro& r)
{
    cargando_ = true;
    for (const Columna& c : sucursalesc::columnas()) {
        QWidget* w = editor(c.nombre);
        const QVariant v = r.value(c.nombre.toUpper());
        if (auto* ch = qobject_cast<QCheckBox*>(w)) {
            ch->setChecked(v.toLongLong() == 1);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentIndex(v.isNull() ? -1 : cb->findData(v.toInt()));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (c.tipo == Tipo::Hora) {
                const long h = v.toLongLong();
                e->setText(v.isNull() ? QString()
                                      : QStringLiteral("%1:%2").arg(h / 100, 2, 10, QLatin1Char('0'))
                                            .arg(h % 100, 2, 10, QLatin1Char('0')));
            } else if (c.tipo == Tipo::Doble) {
                e->setText(v.isNull() ? QString() : QLocale::c().toString(v.toDouble(), 'f', 2));
            } else {
                e->setText(v.toString().trimmed());
            }
        }
    }
    codigoAnterior_ = r.value(QStringLiteral("CODIGO")).toLongLong();
    cargando_ = false;
}

Registro TdSucursalC::registroPantalla() const
{
    Registro r;
    for (const Columna& c : sucursalesc::columnas()) {
        QWidget* w = editor(c.nombre);
        QVariant v;
        if (auto* ch = qobject_cast<QCheckBox*>(w)) {
            v = ch->isChecked() ? 1 : 0;
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->currentIndex() >= 0) v = cb->currentData();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QString t = e->text();
            switch (c.tipo) {
            case Tipo::Hora: {
                const QString d = QString(t).remove(QLatin1Char(':')).trimmed();
                if (!d.isEmpty()) v = static_cast<qlonglong>(conversion::enteroTexto(d));
                break;
            }
            case Tipo::Entero:
                if (!t.trimmed().isEmpty()) v = static_cast<qlonglong>(conversion::enteroTexto(t));
                break;
            case Tipo::Doble:
                if (!t.trimmed().isEmpty()) v = conversion::decimalTexto(QString(t).remove(QLatin1Char(',')));
                break;
            default: v = t;
            }
        }
        r.insert(c.nombre.toUpper(), v);
    }
    // Columns the screen does not edit keep what the row holds.
    return r;
}

void TdSucursalC::cambiaEstado(Estado e)
{
    estado_ = e;
    bGrabar_->setEnabled(e != Estado::Navegando);
}

void TdSucursalC::cxButton1Click()
{
    try {
        catalogo().registraInicio(windowTitle());
        muestraRegistro(Registro{{QStringLiteral("CODIGO"), catalogo().siguienteCodigo()}});
    } catch (const std::exception& e) {
        mensajes::error(QString::fromLocal8Bit(e.what()));
        return;
    }
    cambiaEstado(Estado::Insertando);
    if (QWidget* c = editor(QStringLiteral("Codigo"))) c->setFocus();
}

void TdSucursalC::bGrabarClick()
{
    if (estado_ == Estado::Navegando) return;
    const Registro r = registroPantalla();
    const long codigo = r.value(QStringLiteral("CODIGO")).toLongLong();
    try {
        if (estado_ == Estado::Insertando) {
            if (!catalogo().inserta(r, windowTitle())) {
                mensajes::advierte(QStringLiteral("Atención, esta ingresando un código que ya existe en el "
                                                  "sistema, Verifique!"),
                                   QStringLiteral("Código ya existente"));
                return;
            }
        } else {
            catalogo().actualiza(codigoAnterior_, r, windowTitle());
        }
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return;
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
        return;
    }
    cambiaEstado(Estado::Navegando);
    recarga(codigo);
    lista_->setFocus();
}

void TdSucursalC::cxButton2Click()
{
    if (mensajes::muestra(QStringLiteral("¿Está seguro de Borrar el Registro?"),
                          QStringLiteral("Borrado Permanente"), mensajes::Tipo::Error,
                          mensajes::Botones::SiNo, this)
        != mensajes::Si)
        return;
    const Registro r = registroPantalla();
    const long codigo = estado_ == Estado::Insertando ? r.value(QStringLiteral("CODIGO")).toLongLong()
                                                      : codigoAnterior_;
    try {
        catalogo().elimina(codigo, r.value(QStringLiteral("NOMBRE")).toString(), windowTitle());
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
    }
    cambiaEstado(Estado::Navegando);
    recarga(-1);
}

static const bool registradoTdSucursalC = RegistroClases::instancia().registraClase(
    QStringLiteral("TdSucursalC"),
    [](QObject* padre) -> QObject* { return new TdSucursalC(qobject_cast<QWidget*>(padre)); });
