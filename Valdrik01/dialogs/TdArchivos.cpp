#include "dialogs/TdArchivos.h"
#include "screens/EligeArchivo.h"

#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TdArchivos::Selector& TdArchivos::selector()
{
    static Selector s = [](QWidget* padre) { return eligeArchivoAdjunto(padre, QStringLiteral("Seleccione el archivo")); };
    return s;
}

TdArchivos::Descripcion& TdArchivos::pideDescripcion()
{
    static Descripcion s = [](QWidget* padre, const QString& actual) {
        bool ok = false;
        const QString t = QInputDialog::getText(padre, QStringLiteral("Descripción"), QStringLiteral("Descripción del archivo:"),
                                                QLineEdit::Normal, actual.trimmed(), &ok);
        return ok ? t : QString();
    };
    return s;
}

TdArchivos::TdArchivos(FbDatabase& db, const Instalacion& instalacion, QWidget* padre)
    : PantallaModal(padre), almacen_(db, instalacion)
{
    setObjectName(QStringLiteral("TdArchivos"));
    setWindowTitle(QStringLiteral("Archivos del Documento"));
    resize(720, 400);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Archivos registrados para el documento"), this));
    lista = new QTableWidget(0, 4, this);
    lista->setObjectName(QStringLiteral("cxGridArchivos"));
    lista->setHorizontalHeaderLabels(
        {QStringLiteral("Archivo"), QStringLiteral("Descripción"), QStringLiteral("Fecha"), QStringLiteral("Usuario")});
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->verticalHeader()->hide();
    lista->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    raiz->addWidget(lista, 1);
    auto* botones = new QHBoxLayout;
    bAgregar = new QPushButton(QStringLiteral("Agregar"), this);
    bDescribir = new QPushButton(QStringLiteral("Descripción"), this);
    bVer = new QPushButton(QStringLiteral("Ver"), this);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    bCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    for (QPushButton* b : {bAgregar, bDescribir, bVer, bBorrar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    bCerrar->setAutoDefault(false);
    botones->addWidget(bCerrar);
    raiz->addLayout(botones);
    connect(bAgregar, &QPushButton::clicked, this, &TdArchivos::bAgregarClick);
    connect(bDescribir, &QPushButton::clicked, this, &TdArchivos::bDescribirClick);
    connect(bVer, &QPushButton::clicked, this, &TdArchivos::bVerClick);
    connect(lista, &QTableWidget::cellDoubleClicked, this, [this] { bVerClick(); });
    connect(bBorrar, &QPushButton::clicked, this, &TdArchivos::bBorrarClick);
    connect(bCerrar, &QPushButton::clicked, this, &TdArchivos::accept);
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { reject(); });
    ajustaBotones();
}

AlmacenArchivos::Dueno TdArchivos::dueno() const
{
    AlmacenArchivos::Dueno d;
    d.tipo = tipo;
    d.serie = serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed();
    d.noDocto = noDocto;
    return d;
}

void TdArchivos::alMostrar() { refresca(); }

void TdArchivos::refresca()
{
    const int fila = lista->currentRow();
    lista->setRowCount(0);
    try {
        const QList<AlmacenArchivos::Archivo> l = almacen_.lista(dueno());
        lista->setRowCount(static_cast<int>(l.size()));
        for (int i = 0; i < l.size(); ++i) {
            const AlmacenArchivos::Archivo& a = l[i];
            auto* nombre = new QTableWidgetItem(a.nombre);
            nombre->setData(Qt::UserRole, a.codigo);
            lista->setItem(i, 0, nombre);
            lista->setItem(i, 1, new QTableWidgetItem(a.descripcion.trimmed()));
            const QDate f = QDate(a.fecha / 10000, a.fecha / 100 % 100, a.fecha % 100);
            lista->setItem(i, 2, new QTableWidgetItem(f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
            lista->setItem(i, 3, new QTableWidgetItem(a.usuario));
        }
        if (lista->rowCount() > 0) lista->selectRow(std::clamp(fila, 0, lista->rowCount() - 1));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    ajustaBotones();
}

int TdArchivos::codigoActual() const
{
    const int f = lista->currentRow();
    if (f < 0 || f >= lista->rowCount()) return 0;
    return lista->item(f, 0)->data(Qt::UserRole).toInt();
}

void TdArchivos::ajustaBotones()
{
    const bool hay = lista->rowCount() > 0;
    bDescribir->setEnabled(hay);
    bVer->setEnabled(hay);
    bBorrar->setEnabled(hay);
}

void TdArchivos::bAgregarClick()
{
    const QString ruta = selector()(this);
    if (ruta.isEmpty()) return;  // cancelled: nothing added
    try {
        almacen_.agrega(dueno(), ruta);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    refresca();
}

void TdArchivos::bDescribirClick()
{
    const int codigo = codigoActual();
    if (codigo == 0) return;
    const QString texto = pideDescripcion()(this, lista->item(lista->currentRow(), 1)->text());
    if (texto.trimmed().isEmpty()) return;
    try {
        almacen_.describe(codigo, texto.trimmed());
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    refresca();
}

void TdArchivos::bVerClick()
{
    const int codigo = codigoActual();
    if (codigo == 0) return;
    try {
        almacen_.ver(codigo);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

void TdArchivos::bBorrarClick()
{
    const int codigo = codigoActual();
    if (codigo == 0) return;
    if (!mensajes::pregunta(QStringLiteral("¿Desea eliminar el registro seleccionado? \nNOTA: Es posible que no pueda "
                                           "recuperar el archivo registrado."),
                            QStringLiteral("Confirmación")))
        return;
    try {
        almacen_.quita(dueno(), codigo);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    refresca();
}

static const bool valdrik_registrada_TdArchivos = RegistroClases::instancia().registraClase(
    QStringLiteral("TdArchivos"), [](QObject* padre) -> QObject* {
        if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
        return new TdArchivos(*DMValdrik->IBBasesD1, instal, qobject_cast<QWidget*>(padre));
    });
