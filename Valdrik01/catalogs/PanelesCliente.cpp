#include "catalogs/PanelesCliente.h"

#include "catalogs/ArchivosContacto.h"
#include "catalogs/TdDirectorioC2.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "screens/EligeArchivo.h"
#include "settings/Vldinsta.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

FbDatabase& db() { return *DMValdrik->IBBasesD1; }

QPushButton* boton(const QString& texto, QWidget* padre, QHBoxLayout* fila)
{
    auto* b = new QPushButton(texto, padre);
    b->setAutoDefault(false);
    fila->addWidget(b);
    return b;
}

}  // namespace

int geografiacliente::busca(cPNombres& n, int nivel, const int niveles[5], int& codigo)
{
    n.pais = niveles[0];
    n.estado = niveles[1];
    n.municipio = niveles[2];
    n.poblacion = niveles[3];
    int r = 0;
    switch (nivel) {
    case 0: r = n.buscaPais(); codigo = n.pais; break;
    case 1: r = n.buscaEstado(); codigo = n.estado; break;
    case 2: r = n.buscaMunicipio(); codigo = n.municipio; break;
    case 3: r = n.buscaPoblacion(); codigo = n.poblacion; break;
    default: r = n.buscaColonia(); codigo = n.colonia; break;
    }
    return r;
}

QString geografiacliente::nombre(cPNombres& n, int nivel, const int niveles[5])
{
    if (niveles[nivel] == 0) return QString();
    int v[5] = {};
    for (int k = 0; k <= nivel; ++k) v[k] = niveles[k];
    return n.poneEPolitica(v[0], v[1], v[2], v[3], v[4]);
}

ArchivosClienteVista::ArchivosClienteVista(QWidget* padre) : QWidget(padre)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    grid = new GridDatos(this);
    modelo = new QStandardItemModel(0, 3, this);
    modelo->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Descripción"), QStringLiteral("Fecha")});
    grid->setModelo(modelo);
    l->addWidget(grid, 1);
    auto* fila = new QHBoxLayout;
    bAgregar = boton(QStringLiteral("Agregar"), this, fila);
    bVer = boton(QStringLiteral("Ver"), this, fila);
    bBorrar = boton(QStringLiteral("Borrar"), this, fila);
    l->addLayout(fila);
    connect(bAgregar, &QPushButton::clicked, this, [this] {
        const QString ruta = eligeArchivoAdjunto(this);
        if (!ruta.isEmpty()) agrega(ruta);
    });
    connect(bVer, &QPushButton::clicked, this, [this] {
        const int a = actual();
        if (a == 0) return;
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente).ver(a);
        } catch (const FbError& e) {
            mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
    });
    connect(bBorrar, &QPushButton::clicked, this, [this] {
        const int a = actual();
        if (a == 0) return;
        if (mensajes::muestra(QStringLiteral("¿Desea eliminar el registro seleccionado? \nNOTA: Es posible que no pueda "
                                             "recuperar el archivo registrado."),
                              QStringLiteral("Confirmación"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this)
            != mensajes::Si)
            return;
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente).borra(codigo_, a);
        } catch (const FbError& e) {
            mensajes::muestra(QStringLiteral("%1 - %2").arg(2312).arg(e.mensaje()), QStringLiteral("Valdrik"),
                              mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
        abre();
    });
    connect(modelo, &QStandardItemModel::itemChanged, this, [this](QStandardItem* it) {
        if (it->column() != 1) return;
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente)
                .cambiaDescripcion(modelo->item(it->row(), 0)->data(Qt::UserRole).toInt(), it->text());
        } catch (const FbError& e) {
            mensajes::muestra(QStringLiteral("%1 - %2").arg(2313).arg(e.mensaje()), QStringLiteral("Valdrik"),
                              mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
    });
    habilita();
}

void ArchivosClienteVista::fijaCliente(int codigo, bool existe)
{
    codigo_ = codigo;
    existe_ = existe && codigo > 0;
    setEnabled(existe_);
    abre();
}

int ArchivosClienteVista::actual() const
{
    const int f = grid->filaActual();
    return f >= 0 && f < modelo->rowCount() ? modelo->item(f, 0)->data(Qt::UserRole).toInt() : 0;
}

void ArchivosClienteVista::agrega(const QString& ruta)
{
    if (!existe_) return;
    try {
        ArchivosContacto(db(), ArchivosContacto::kTipoCliente).agrega(codigo_, ruta);
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2311).arg(e.mensaje()), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Error, mensajes::Botones::Ok, this);
    }
    abre();
}

void ArchivosClienteVista::abre()
{
    {
        const QSignalBlocker b(modelo);
        modelo->removeRows(0, modelo->rowCount());
    }
    if (existe_) {
        try {
            const QSignalBlocker b(modelo);
            const MascaraColumna fecha = MascaraColumna::fechaEntera().vaciaHasta(0);
            for (const auto& a : ArchivosContacto(db(), ArchivosContacto::kTipoCliente).lista(codigo_)) {
                auto* nombre = new QStandardItem(a.nombre);
                nombre->setData(a.codigo, Qt::UserRole);
                nombre->setEditable(false);
                auto* f = new QStandardItem(fecha.texto(a.fecha));
                f->setEditable(false);
                modelo->appendRow({nombre, new QStandardItem(a.descripcion), f});
            }
        } catch (const FbError& e) {
            mensajes::muestra(QStringLiteral("%1 - %2").arg(2315).arg(e.mensaje()), QStringLiteral("Valdrik"),
                              mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
    }
    habilita();
}

void ArchivosClienteVista::habilita()
{
    const bool hay = modelo->rowCount() > 0;
    bVer->setEnabled(hay);
    bBorrar->setEnabled(hay);
}

ContactosClienteVista::ContactosClienteVista(QWidget* padre) : QWidget(padre)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    grid = new GridDatos(this);
    modelo = new QStandardItemModel(0, 3, this);
    modelo->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Teléfono")});
    grid->setModelo(modelo);
    grid->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(grid, 1);
    auto* fila = new QHBoxLayout;
    bModificar = boton(QStringLiteral("Modificar"), this, fila);
    bAdicionar = boton(QStringLiteral("Adicionar"), this, fila);
    l->addLayout(fila);
    connect(bModificar, &QPushButton::clicked, this, [this] {
        const int f = grid->filaActual();
        if (modelo->rowCount() == 0 || f < 0 || f >= modelo->rowCount()) {
            mensajes::muestra(QStringLiteral("NO Hay Contacto a Modificar,\nVerifique por Favor, Gracias!"),
                              QStringLiteral("Sin Contactos"), mensajes::Tipo::Informacion, mensajes::Botones::Ok, this);
            return;
        }
        TdDirectorioC2 d(this);
        d.esModificacion = true;
        d.tipoContacto = instal.tipoClientes;
        d.codigoContacto = modelo->item(f, 0)->text().toInt();
        d.exec();
        abre();
    });
    connect(bAdicionar, &QPushButton::clicked, this, [this] {
        TdDirectorioC2 d(this);
        d.esAlta = true;
        d.tipoContacto = instal.tipoClientes;
        d.codigoEmpresa = codigo_;
        d.exec();
        abre();
    });
}

void ContactosClienteVista::fijaCliente(int codigo, bool existe)
{
    codigo_ = codigo;
    existe_ = existe && codigo > 0;
    setEnabled(existe_);
    abre();
}

void ContactosClienteVista::abre()
{
    modelo->removeRows(0, modelo->rowCount());
    if (!existe_) return;
    try {
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("select Codigo, Nombre, Telefono from %1 where Empresa = :e order by Codigo")
                     .arg(instal.nombreTabla(QStringLiteral("DIREC_"))));
        q.paramByName(QStringLiteral("e")).set(codigo_);
        q.open();
        for (; !q.eof(); q.next())
            modelo->appendRow({new QStandardItem(q.field(0).asString()), new QStandardItem(q.field(1).asString()),
                               new QStandardItem(q.field(2).asString())});
        tr.commit();
    } catch (const FbError&) {
        // the list stays empty; the customer can still be worked on
    }
}
