#include "configscreens/Vldguardaconfig.h"

#include "configscreens/logica/ConfigGuardadas.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kIndicacion = QStringLiteral("<SELECCIONE GRUPO O ESCRIBA UNO NUEVO>");
const QString kPrimerItem = QStringLiteral("<SELECCIONE GRUPO O ESCRIBA UNA NUEVA>");

std::unique_ptr<AlmacenConfig> almacen()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw ErrorInstalacion(QStringLiteral("No hay una empresa abierta."));
    return std::make_unique<AlmacenConfig>(*DMValdrik->IBBasesD1,
                                           instal.nombreTabla(QStringLiteral("CONFI_")));
}

// Letters typed into the name and the description are upper-cased as they are typed.
void mayusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}
}  // namespace

TdGuardaConfig::TdGuardaConfig(QWidget* padre)
    : PantallaModal(padre), propio_(std::make_unique<QBuffer>())
{
    setObjectName(QStringLiteral("dGuardaConfig"));
    setWindowTitle(QStringLiteral("Guardar Configuración"));
    DatosConfig = propio_.get();
    auto* raiz = new QHBoxLayout(this);

    auto* nuevo = new QGroupBox(QStringLiteral("Nuevo Reporte"), this);
    auto* ln = new QVBoxLayout(nuevo);
    ln->addWidget(new QLabel(QStringLiteral("Nombre:"), nuevo));
    cxNombre = new QLineEdit(nuevo);
    cxNombre->setObjectName(QStringLiteral("cxNombre"));
    mayusculas(cxNombre);
    ln->addWidget(cxNombre);
    ln->addWidget(new QLabel(QStringLiteral("Grupo"), nuevo));
    cxGrupo = new QComboBox(nuevo);
    cxGrupo->setObjectName(QStringLiteral("cxGrupo"));
    cxGrupo->setEditable(true);
    cxGrupo->setEditText(kIndicacion);
    ln->addWidget(cxGrupo);
    ln->addWidget(new QLabel(QStringLiteral("Descripción:"), nuevo));
    cxDescripcion = new QPlainTextEdit(nuevo);
    cxDescripcion->setObjectName(QStringLiteral("cxDescripcion"));
    connect(cxDescripcion, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = cxDescripcion->toPlainText();
        if (t == t.toUpper()) return;
        QTextCursor c = cxDescripcion->textCursor();
        const int p = c.position();
        cxDescripcion->setPlainText(t.toUpper());
        c.setPosition(p);
        cxDescripcion->setTextCursor(c);
    });
    cxDescripcion->setMaximumHeight(80);
    ln->addWidget(cxDescripcion);
    auto* detalle = new QGroupBox(QStringLiteral("Detalle "), nuevo);
    auto* ld = new QVBoxLayout(detalle);
    cxQuery = new QPlainTextEdit(detalle);
    cxQuery->setObjectName(QStringLiteral("cxQuery"));
    cxQuery->setReadOnly(true);
    cxQuery->setMaximumHeight(80);
    ld->addWidget(cxQuery);
    ln->addWidget(detalle);
    auto* guardar = new QPushButton(QStringLiteral("Guardar"), nuevo);
    guardar->setObjectName(QStringLiteral("bGrabar"));
    connect(guardar, &QPushButton::clicked, this, &TdGuardaConfig::bGrabarClick);
    ln->addWidget(guardar, 0, Qt::AlignRight);
    raiz->addWidget(nuevo, 1);

    auto* elimina = new QGroupBox(QStringLiteral("Eliminar Reporte"), this);
    auto* le = new QVBoxLayout(elimina);
    DBGrid1 = new QTableWidget(0, 3, elimina);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Grupo"), QStringLiteral("Nombre"), QStringLiteral("Elimina")});
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->verticalHeader()->hide();
    le->addWidget(DBGrid1);
    auto* bElimina = new QPushButton(QStringLiteral("Eliminar"), elimina);
    bElimina->setObjectName(QStringLiteral("cxElimina"));
    connect(bElimina, &QPushButton::clicked, this, &TdGuardaConfig::cxEliminaClick);
    le->addWidget(bElimina, 0, Qt::AlignRight);
    raiz->addWidget(elimina, 1);
    resize(860, 420);
}

TdGuardaConfig::~TdGuardaConfig() = default;

void TdGuardaConfig::FormShow()
{
    cxQuery->setPlainText(Query.trimmed());
    QStringList grupos;
    try {
        grupos = almacen()->grupos(FormaConfig);
    } catch (const std::exception&) {
        // Without the list of groups a new one can still be typed.
    }
    const QString texto = cxGrupo->currentText();
    cxGrupo->clear();
    cxGrupo->addItem(kPrimerItem);
    cxGrupo->addItems(grupos);
    cxGrupo->setEditText(texto.isEmpty() ? kIndicacion : texto);
    CargaGridElimina();
    cxNombre->setFocus();
}

void TdGuardaConfig::bGrabarClick()
{
    const QString nombre = cxNombre->text().trimmed();
    if (nombre.isEmpty()) {
        mensajes::advierte(QStringLiteral("Favor de indicar un nombre"));
        cxNombre->setFocus();
        return;
    }
    const QString grupo = cxGrupo->currentText().trimmed();
    if (grupo.isEmpty()) {
        mensajes::advierte(QStringLiteral("Favor de indicar un nombre para el grupo"));
        cxGrupo->setFocus();
        return;
    }
    try {
        almacen()->guarda(FormaConfig, grupo, nombre, cxDescripcion->toPlainText().trimmed(),
                          UsuarioActual, DatosConfig ? DatosConfig->data() : QByteArray());
    } catch (const FbError& e) {
        // Nothing was stored; the dialog stays open so the layout is not lost.
        mensajes::error(e.mensaje());
        return;
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
        return;
    }
    accept();
}

void TdGuardaConfig::CargaGridElimina()
{
    DBGrid1->setRowCount(0);
    std::vector<ConfigGuardada> filas;
    try {
        filas = almacen()->listaSinOrden(FormaConfig);
    } catch (const std::exception&) {
        return;
    }
    for (const ConfigGuardada& c : filas) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        auto* g = new QTableWidgetItem(c.grupo);
        g->setData(Qt::UserRole, c.codigo);
        g->setFlags(Qt::ItemIsEnabled);
        DBGrid1->setItem(r, 0, g);
        auto* n = new QTableWidgetItem(c.nombre);
        n->setFlags(Qt::ItemIsEnabled);
        DBGrid1->setItem(r, 1, n);
        auto* e = new QTableWidgetItem;
        e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
        DBGrid1->setItem(r, 2, e);
    }
}

void TdGuardaConfig::cxEliminaClick()
{
    QList<int> codigos;
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        if (DBGrid1->item(r, 2)->checkState() == Qt::Checked)
            codigos << DBGrid1->item(r, 0)->data(Qt::UserRole).toInt();
    try {
        if (!codigos.isEmpty()) almacen()->elimina(FormaConfig, codigos);
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
    }
    CargaGridElimina();
    accept();
}

static const bool registradoTdGuardaConfig = RegistroClases::instancia().registraClase(
    QStringLiteral("TdGuardaConfig"),
    [](QObject* padre) -> QObject* { return new TdGuardaConfig(qobject_cast<QWidget*>(padre)); });
