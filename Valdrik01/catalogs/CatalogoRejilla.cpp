#include "catalogs/CatalogoRejilla.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CatalogoRejilla::CatalogoRejilla(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    FbDatabase& db = *DMValdrik->IBBasesD1;
    unidad_ = std::make_unique<UnidadTrabajo>(db);
    datos_ = new ConjuntoDatos(db, &unidad_->transaccion(), this);
    // Every row posted is an operation of its own and is kept at once, whether "Grabar"
    // posted it or moving to another row did; nothing waits for the screen to close.
    datos_->afterPost = [this](ConjuntoDatos&) { unidad_->commit(); };
    enlace_ = new EnlaceDatos(datos_, this);

    auto* raiz = new QHBoxLayout(this);
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    auto* modelo = new ModeloConjunto(datos_, this);
    modelo->agregaColumna(QStringLiteral("CODIGO"), QStringLiteral("Código"));
    modelo->agregaColumna(QStringLiteral("NOMBRE"), QStringLiteral("Nombre"));
    grid_->setModelo(modelo);
    grid_->setAjustarColumnas(true);
    raiz->addWidget(grid_, 2);
    auto* derecha = new QVBoxLayout;
    detalle_ = new QVBoxLayout;
    derecha->addLayout(detalle_, 1);
    auto* botones = new QHBoxLayout;
    adicionar_ = new QPushButton(QStringLiteral("Adicionar"), this);
    adicionar_->setObjectName(QStringLiteral("bAdicionar"));
    grabar_ = new QPushButton(QStringLiteral("Grabar"), this);
    grabar_->setObjectName(QStringLiteral("bGrabar"));
    borrar_ = new QPushButton(QStringLiteral("Borrar"), this);
    borrar_->setObjectName(QStringLiteral("bBorrar"));
    for (QPushButton* b : {adicionar_, grabar_, borrar_}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    derecha->addLayout(botones);
    raiz->addLayout(derecha, 3);
    connect(adicionar_, &QPushButton::clicked, this, &CatalogoRejilla::AdicionarClick);
    connect(grabar_, &QPushButton::clicked, this, [this] { GrabarClick(); });
    connect(borrar_, &QPushButton::clicked, this, [this] { BorrarClick(); });
    connect(datos_, &ConjuntoDatos::estadoCambiado, this, &CatalogoRejilla::ajustaBotones);
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    ajustaBotones();
    resize(900, 520);
}

CatalogoRejilla::~CatalogoRejilla() = default;

void CatalogoRejilla::ajustaBotones()
{
    grabar_->setEnabled(datos_->editando());
    adicionar_->setEnabled(!datos_->editando());
}

void CatalogoRejilla::AdicionarClick()
{
    try {
        if (!datos_->active()) datos_->open();
        datos_->append();
        alAdicionar();
        if (campoInicial_) campoInicial_->setFocus();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

bool CatalogoRejilla::GrabarClick()
{
    if (!datos_->editando()) return false;
    const bool nuevo = datos_->estado() == ConjuntoDatos::Estado::Insertando;
    try {
        if (!antesDeGrabar()) return false;
        datos_->post();
        // afterPost commits the unit: every save is kept at once.
    } catch (const FbError& e) {
        // The row stays in editing with what was typed; nothing reached the database.
        unidad_->deshace();
        mensajes::error(e.mensaje());
        return false;
    }
    despuesDeGrabar(nuevo);
    if (QWidget* w = focoTrasGrabar())
        w->setFocus();
    else
        grid_->vista()->setFocus();
    return true;
}

bool CatalogoRejilla::eliminaActual()
{
    try {
        antesDeBorrar();
        datos_->remove();
        unidad_->commit();
    } catch (const FbError& e) {
        unidad_->deshace();
        mensajes::error(e.mensaje());
        return false;
    }
    despuesDeBorrar();
    return true;
}

bool CatalogoRejilla::BorrarClick()
{
    if (!datos_->active() || datos_->isEmpty()) return false;
    if (!mensajes::pregunta(preguntaBorrar(), QStringLiteral("Borrado Permanente"))) return false;
    try {
        const QString motivo = referencias();
        if (!motivo.isEmpty()) {
            mensajes::advierte(motivo);
            return false;
        }
        return eliminaActual();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
}
