#include "catalogs/TdTemplateC.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QPlainTextEdit>
#include <QPushButton>

TdTemplateC::TdTemplateC(QWidget* padre) : CatalogoCodigoNombre(*catalogo::declaracion(QStringLiteral("TdTemplateC")), padre)
{
    try {
        nomTabla = instal.nombreTabla(QStringLiteral("TEMPL_"));
    } catch (const std::exception&) {
        // no company: the screen opens empty
    }
    if (auto* m = qobject_cast<ModeloConjunto*>(grid()->modelo())) {
        m->quitaColumnas();
        m->agregaColumna(QStringLiteral("TIPOSTR"), QStringLiteral("Tipo"));
        m->agregaColumna(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        m->agregaColumna(QStringLiteral("NOMBRE"), QStringLiteral("Nombre"));
    }
    // the template is the text being written: it takes the room left
    if (auto* t = qobject_cast<QPlainTextEdit*>(editor(QStringLiteral("TEMPLATE")))) {
        t->setMaximumHeight(QWIDGETSIZE_MAX);
        // Enter breaks the line of the text, as in any editor
        teclas()->setTecla(t, QKeyCombination(Qt::Key_Return), MapaTeclas::Accion::Pasa);
    }

    // The next code over every kind; a failed read is said and counts as an empty table.
    datos()->onNewRecord = [this](ConjuntoDatos& c) {
        qint64 maximo = 0;
        try {
            maximo = siguienteCodigo() - 1;
        } catch (const FbError& e) {
            mensajes::error(QStringLiteral("%1 - %2").arg(104).arg(e.mensaje()));
        }
        c.fieldByName(QStringLiteral("TIPO")).setInteger(1);
        c.fieldByName(QStringLiteral("CODIGO")).setInteger(maximo + 1);
        c.fieldByName(QStringLiteral("IDENTIFICADOR")).setString(QStringLiteral("#"));
    };
    // Moving to another row posts as well: the right is checked on every post.
    datos()->beforePost = [this](ConjuntoDatos&) {
        if (!modifica_) throw FbError(QStringLiteral("No tiene derecho a grabar templates."));
    };
    // after the form's own adjustment of the buttons
    connect(datos(), &ConjuntoDatos::estadoCambiado, this, &TdTemplateC::aplicaDerechos);
    leeDerechos();
    aplicaDerechos();
}

void TdTemplateC::leeDerechos()
{
    alta_ = Derechos::derecho(QStringLiteral("Templates: Alta de Templates"), Derechos::Regla::NoEmpiezaConN);
    modifica_ = Derechos::derecho(QStringLiteral("Templates: Modificar Templates"), Derechos::Regla::NoEmpiezaConN);
    elimina_ = Derechos::derecho(QStringLiteral("Templates: Eliminar Templates"), Derechos::Regla::NoEmpiezaConN);
}

void TdTemplateC::aplicaDerechos()
{
    ajustaBotones();
    bAdicionar()->setEnabled(bAdicionar()->isEnabled() && alta_);
    bGrabar()->setEnabled(bGrabar()->isEnabled() && modifica_);
    bBorrar()->setEnabled(elimina_);
}

void TdTemplateC::alMostrarPropio()
{
    leeDerechos();
    aplicaDerechos();
    preparaTemplates();
}

void TdTemplateC::preparaTemplates()
{
    const QString t = nomTabla;
    const QString columnas = QStringLiteral(
        "select t.*, cast(case when t.TIPO = 1 then 'Observaciones' else '' end as varchar(80)) as TIPOSTR\n"
        "from %1 t\n")
                                 .arg(t);
    ConjuntoDatos* c = datos();
    const auto abre = [&] {
        if (c->transaction().inTransaction()) c->transaction().commit();
        c->close();
        c->setSelectSQL(columnas + QStringLiteral("order by t.codigo\n"));
        c->setRefreshSQL(columnas + QStringLiteral("where t.tipo = :tipo and t.codigo = :codigo\n"));
        c->setModifySQL(QStringLiteral("update %1\nset\n\ttipo = :tipo,\n\tcodigo = :codigo,\n\tnombre = :nombre,\n"
                                       "\tidentificador = :identificador,\n\ttemplate = :template\n"
                                       "where tipo = :old_tipo and codigo = :old_codigo\n")
                            .arg(t));
        c->setInsertSQL(QStringLiteral("insert into %1\n(tipo, codigo, nombre, identificador, template)\nvalues\n"
                                       "(:tipo, :codigo, :nombre, :identificador, :template)\n")
                            .arg(t));
        c->setDeleteSQL(QStringLiteral("delete from %1\nwhere tipo = :tipo and codigo = :codigo\n").arg(t));
        c->open();
    };
    try {
        abre();
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(189).arg(e.mensaje()));
        try {
            abre();
        } catch (const FbError&) {
            // said once; the list stays empty
        }
    }
    aplicaDerechos();
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdTemplateC);
