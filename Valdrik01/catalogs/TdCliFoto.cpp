#include "catalogs/TdCliFoto.h"

#include "catalogs/FotosCliente.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditNumerico.h"
#include "runtime/TDMValdrik.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

TdCliFoto::Selector& selector()
{
    static TdCliFoto::Selector s = [](QWidget* padre) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Foto"), QString(),
                                            QStringLiteral("Archivo (*.jpg);;Archivo (*.jpeg);;Todos (*.*)"));
    };
    return s;
}

QString fechaTexto(int f)
{
    return f > 0 ? QStringLiteral("%1/%2/%3").arg(f % 100, 2, 10, QLatin1Char('0')).arg(f / 100 % 100, 2, 10, QLatin1Char('0')).arg(f / 10000)
                 : QString();
}
QString horaTexto(int h)
{
    return QStringLiteral("%1:%2").arg(h / 10000, 2, 10, QLatin1Char('0')).arg(h / 100 % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

void TdCliFoto::setSelector(Selector s) { selector() = std::move(s); }

void TdCliFoto::pintaFoto(QLabel* etiqueta, const QByteArray& foto)
{
    QPixmap p;
    if (!foto.isNull() && p.loadFromData(foto))
        etiqueta->setPixmap(p.scaled(etiqueta->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        etiqueta->clear();
}

TdCliFoto::TdCliFoto(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Fotos de Cliente"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* gFoto = new QGroupBox(QStringLiteral("Foto"), this);
    auto* lf = new QHBoxLayout(gFoto);
    imagen = new QLabel(gFoto);
    imagen->setFixedSize(240, 200);
    imagen->setFrameShape(QFrame::Box);
    imagen->setScaledContents(true);
    lf->addWidget(imagen);
    auto* gAcciones = new QGroupBox(QStringLiteral("Acciones"), gFoto);
    auto* la = new QVBoxLayout(gAcciones);
    bAgregar = new QPushButton(QStringLiteral("Agregar"), gAcciones);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), gAcciones);
    bGrabar = new QPushButton(QStringLiteral("Grabar"), gAcciones);
    for (auto* b : {bAgregar, bBorrar, bGrabar}) {
        b->setAutoDefault(false);
        la->addWidget(b);
    }
    la->addStretch();
    lf->addWidget(gAcciones);
    arriba->addWidget(gFoto);

    gDetalles = new QGroupBox(QStringLiteral("Detalles"), this);
    auto* ld = new QGridLayout(gDetalles);
    ld->addWidget(new QLabel(QStringLiteral("Codigo Cliente:"), gDetalles), 0, 0);
    cxCodigo = new EditNumerico(gDetalles);
    cxCodigo->setDecimales(0);
    cxCodigo->setFormato(QStringLiteral("0"));
    cxCodigo->setRango(0, 2147483647);
    ld->addWidget(cxCodigo, 0, 1);
    lNombre = new QLabel(gDetalles);
    ld->addWidget(lNombre, 1, 0, 1, 2);
    bMostrar = new QPushButton(QStringLiteral("Mostrar"), gDetalles);
    bMostrar->setAutoDefault(false);
    ld->addWidget(bMostrar, 2, 1);
    ld->setRowStretch(3, 1);
    arriba->addWidget(gDetalles, 1);
    raiz->addLayout(arriba);

    auto* gHist = new QGroupBox(QStringLiteral("Historial"), this);
    auto* lh = new QVBoxLayout(gHist);
    grid = new GridDatos(gHist);
    modelo = new QStandardItemModel(0, 6, this);
    modelo->setHorizontalHeaderLabels({QStringLiteral("Codigo Cliente"), QStringLiteral("Nombre Cliente"),
                                       QStringLiteral("Fecha Imagen"), QStringLiteral("Hora Imagen"),
                                       QStringLiteral("Nombre Imagen"), QStringLiteral("Acciones")});
    grid->setModelo(modelo);
    grid->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lh->addWidget(grid);
    raiz->addWidget(gHist, 1);
    resize(760, 560);

    bGrabar->setEnabled(false);
    connect(bAgregar, &QPushButton::clicked, this, &TdCliFoto::agregarClick);
    connect(bBorrar, &QPushButton::clicked, this, &TdCliFoto::borrarClick);
    connect(bGrabar, &QPushButton::clicked, this, &TdCliFoto::grabarClick);
    connect(bMostrar, &QPushButton::clicked, this, &TdCliFoto::muestraFotos);
    connect(cxCodigo, &EditNumerico::valorEditado, this, [this](double) { muestraFotos(); });
    connect(cxCodigo->boton(), &BotonElipsis::pulsado, this, [this] {
        FbQuery q(db());
        cPNombres n(q);
        if (n.buscaCliente() == 1) {
            cxCodigo->setValor(n.cliPro);
            lNombre->setText(n.nombre);
            cxCodigo->setFocus();
        }
    });
    connect(grid->vista(), &QTableView::clicked, this, [this](const QModelIndex& i) { muestraFila(i.row()); });
}

FbDatabase& TdCliFoto::db() const { return *DMValdrik->IBBasesD1; }

void TdCliFoto::fijaCliente(int codigo)
{
    gDetalles->setEnabled(false);
    bGrabar->setEnabled(false);
    cxCodigo->setValor(codigo);
    muestraFotos();
}

void TdCliFoto::muestraFotos()
{
    const int cliente = static_cast<int>(cxCodigo->valor());
    modelo->removeRows(0, modelo->rowCount());
    QList<fotoscliente::Foto> fotos;
    try {
        fotos = fotoscliente::lista(db(), cliente);
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2301).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
    }
    for (int i = 0; i < fotos.size(); ++i) {
        const auto& f = fotos[i];
        QList<QStandardItem*> fila{new QStandardItem(QString::number(f.cliente)), new QStandardItem(f.nombreCliente),
                                   new QStandardItem(fechaTexto(f.fecha)), new QStandardItem(horaTexto(f.hora)),
                                   new QStandardItem(f.nombre), new QStandardItem()};
        fila[0]->setData(QVariantList{f.cliente, f.fecha, f.hora}, Qt::UserRole);
        fila[0]->setData(f.foto, Qt::UserRole + 1);
        modelo->appendRow(fila);
        auto* b = new QPushButton(QStringLiteral("Eliminar"));
        const int c = f.cliente, fe = f.fecha, h = f.hora;
        connect(b, &QPushButton::clicked, this, [this, c, fe, h] {
            if (mensajes::muestra(QStringLiteral("Seguro que Deseas Eliminar la Foto"), QStringLiteral("Seguridad"),
                                  mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this)
                == mensajes::Si)
                borraFoto(c, fe, h);
        });
        grid->vista()->setIndexWidget(modelo->index(i, 5), b);
    }
    lNombre->setText(fotos.isEmpty() ? QString() : fotos.first().nombreCliente);
    bytes_ = fotos.isEmpty() ? QByteArray() : fotos.first().foto;
    pintaFoto(imagen, bytes_);
    hayImagen_ = !bytes_.isNull();
}

void TdCliFoto::muestraFila(int fila)
{
    if (fila < 0 || fila >= modelo->rowCount()) return;
    const QByteArray b = modelo->item(fila, 0)->data(Qt::UserRole + 1).toByteArray();
    pintaFoto(imagen, b);
    hayImagen_ = !b.isNull();
    bGrabar->setEnabled(false);
}

void TdCliFoto::borraFoto(int cliente, int fecha, int hora)
{
    try {
        fotoscliente::borra(db(), cliente, fecha, hora);
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2302).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
    }
    muestraFotos();
}

void TdCliFoto::agregarClick()
{
    const QString ruta = selector()(this);
    if (ruta.isEmpty()) return;
    if (!fotoscliente::esJpeg(ruta)) {
        mensajes::muestra(QStringLiteral("La Foto no es del Formato Requerido!\nSolo Fotos con Extension .jpg ó .jpeg"),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia, mensajes::Botones::Ok, this);
        imagen->clear();
        hayImagen_ = false;
        archivo_.clear();
        return;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        mensajes::muestra(QStringLiteral("No se pudo leer el archivo %1: %2").arg(ruta, f.errorString()),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        return;
    }
    archivo_ = ruta;
    bytes_ = f.readAll();
    pintaFoto(imagen, bytes_);
    hayImagen_ = true;
    bGrabar->setEnabled(true);
}

void TdCliFoto::borrarClick()
{
    if (mensajes::muestra(QStringLiteral("Seguro que Deseas Eliminar la Foto"), QStringLiteral("Seguridad"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this)
        != mensajes::Si)
        return;
    archivo_.clear();
    bytes_ = QByteArray();
    imagen->clear();
    hayImagen_ = false;
    bGrabar->setEnabled(true);
}

void TdCliFoto::grabarClick()
{
    try {
        fotoscliente::graba(db(), static_cast<int>(cxCodigo->valor()), archivo_, archivo_.isEmpty() ? QByteArray() : bytes_);
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2303).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return;
    }
    muestraFotos();
    bGrabar->setEnabled(false);
}
