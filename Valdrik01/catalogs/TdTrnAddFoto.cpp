#include "catalogs/TdTrnAddFoto.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TdTrnAddFoto::TdTrnAddFoto(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Seleccionar Foto"));
    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Foto"), this);
    auto* lg = new QVBoxLayout(grupo);
    imagen = new QLabel(grupo);
    imagen->setMinimumSize(320, 240);
    imagen->setAlignment(Qt::AlignCenter);
    lg->addWidget(imagen);
    raiz->addWidget(grupo, 1);
    auto* g = new QGridLayout;
    vRuta = new QLineEdit(this);
    vRuta->setReadOnly(true);
    vArchivo = new QLineEdit(this);
    vArchivo->setReadOnly(true);
    auto* buscar = new QPushButton(QStringLiteral("Buscar"), this);
    bGuardar = new QPushButton(QStringLiteral("&Guardar"), this);
    for (QPushButton* b : {buscar, bGuardar}) b->setAutoDefault(false);
    g->addWidget(vRuta, 0, 0);
    g->addWidget(buscar, 0, 1);
    g->addWidget(vArchivo, 1, 0);
    g->addWidget(bGuardar, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Sólo Fotos Con Extensión .jpg ó .jpeg"), this), 2, 0, 1, 2);
    raiz->addLayout(g);
    connect(buscar, &QPushButton::clicked, this, [this] {
        const QString r = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                       QStringLiteral("Fotos (*.jpg *.jpeg *.JPG *.JPEG);;Todos (*)"));
        if (!r.isEmpty()) tomaArchivo(r);
    });
    connect(bGuardar, &QPushButton::clicked, this, &TdTrnAddFoto::bGuardarClick);
}

void TdTrnAddFoto::alMostrar()
{
    vRuta->clear();
    vArchivo->clear();
    imagen->clear();
    setWindowTitle(QStringLiteral("Agregar Foto Del Equipo [%1]").arg(texto));
    setToolTip(QStringLiteral("Grabar Foto Para El Equipo [%1]").arg(texto));
    bGuardar->setEnabled(false);
}

bool TdTrnAddFoto::tomaArchivo(const QString& ruta)
{
    vRuta->setText(ruta);
    const QString ext = QFileInfo(ruta).suffix().toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
        vArchivo->setText(QFileInfo(ruta).fileName());
        imagen->setPixmap(QPixmap(ruta).scaled(imagen->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        bGuardar->setEnabled(true);
        return true;
    }
    mensajes::muestra(QStringLiteral("La Foto no es del Formato Requerido!\nSolo Fotos con Extension .jpg ó .jpeg"));
    vRuta->clear();
    vArchivo->clear();
    imagen->clear();
    bGuardar->setEnabled(false);
    return false;
}

bool TdTrnAddFoto::bGuardarClick()
{
    if (vRuta->text().isEmpty() || !DMValdrik || !DMValdrik->IBBasesD1) return false;
    QFile f(vRuta->text());
    if (!f.open(QIODevice::ReadOnly)) {
        mensajes::error(QStringLiteral("No se pudo leer %1: %2").arg(vRuta->text(), f.errorString()));
        return false;
    }
    const QByteArray bytes = f.readAll();
    FbDatabase& db = *DMValdrik->IBBasesD1;
    const QString tabla = instal.nombreTabla(QStringLiteral("TRNEQ_"));
    FbTransaction tr(db);
    try {
        FbQuery c(db, &tr);
        c.setSQL(QStringLiteral("SELECT CODIGO, FOTO from %1 where CODIGO = :codigo").arg(tabla));
        c.paramByName(QStringLiteral("codigo")).setString(codigo);
        c.open();
        if (c.eof()) {
            // nothing would be written: the dialog stays open instead of reporting success
            tr.deshaceSinFallar();
            mensajes::muestra(QStringLiteral("Registro Fue Vacio"));
            return false;
        }
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("update %1 set FOTO = :FOTO where CODIGO = :codigo").arg(tabla));
        q.paramByName(QStringLiteral("FOTO")).setBytes(bytes);
        q.paramByName(QStringLiteral("codigo")).setString(codigo);
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
    bGuardar->setEnabled(false);
    accept();
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdTrnAddFoto);
