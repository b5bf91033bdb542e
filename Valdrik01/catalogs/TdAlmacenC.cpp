#include "catalogs/TdAlmacenC.h"

#include "dialogs/SelComun.h"
#include "dialogs/SelPalabras.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"

#include <QFormLayout>
#include <QPushButton>

TdAlmacenC::TdAlmacenC(QWidget* padre) : CatalogoRejilla(padre)
{
    setWindowTitle(QStringLiteral("Mantenimiento a Almacenes"));
    tabla = sel::tablaDe(QStringLiteral("ALMAC_"));
    auto* f = new QFormLayout;
    vCodigo = new EditNumerico(this);
    vCodigo->setObjectName(QStringLiteral("vCodigo"));
    vCodigo->setDecimales(0);
    f->addRow(QStringLiteral("Código:"), vCodigo);
    enlace()->enlaza(vCodigo, QStringLiteral("CODIGO"));
    const struct {
        const char* nombre;
        const char* campo;
        const char* etiqueta;
        int largo;
    } textos[] = {{"vNombre", "NOMBRE", "Nombre:", 40},           {"vDireccion", "DIRECCION", "Dirección:", 80},
                  {"vPoblacion", "POBLACION", "Población:", 40},  {"vTelefono", "TELEFONO", "Teléfono(s):", 40},
                  {"vTelMovil", "TELMOVIL", "Celular:", 40},      {"vResponsable", "RESPONSABLE", "Responsable:", 40},
                  {"vEmail", "EMAIL", "E-Mail:", 80}};
    for (const auto& t : textos) {
        auto* e = new EditTexto(this);
        e->setObjectName(QString::fromLatin1(t.nombre));
        e->setMayusculas(true);
        e->setMaxLength(t.largo);
        f->addRow(QString::fromUtf8(t.etiqueta), e);
        enlace()->enlaza(e, QString::fromLatin1(t.campo));
        if (QLatin1String(t.nombre) == QLatin1String("vNombre")) vNombre = e;
    }
    detalle()->addLayout(f);
    detalle()->addStretch();
    setCampoInicial(vNombre);
    datos()->onNewRecord = [this](ConjuntoDatos& c) { c.fieldByName(QStringLiteral("CODIGO")).setInteger(siguienteCodigo()); };

    // Enter on a button presses it and goes on where the user works next.
    teclas()->setTecla(bGrabar(), QKeyCombination(Qt::Key_Return), [this] {
        GrabarClick();
        bAdicionar()->setFocus();
    });
    teclas()->setTecla(bAdicionar(), QKeyCombination(Qt::Key_Return), [this] {
        AdicionarClick();
        vCodigo->setFocus();
    });
    teclas()->setTecla(bBorrar(), QKeyCombination(Qt::Key_Return), [this] {
        BorrarClick();
        vCodigo->setFocus();
    });
    teclas()->setTecla(vCodigo, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    resize(820, 420);
}

int TdAlmacenC::siguienteCodigo()
{
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("Select Coalesce(Max(Codigo), 0) as Maximo from %1").arg(tabla));
    q.open();
    return q.fieldByName(QStringLiteral("MAXIMO")).asInteger() + 1;
}

void TdAlmacenC::alMostrar()
{
    ConjuntoDatos* c = datos();
    if (!esIdentificador(tabla)) return;
    try {
        if (c->transaction().inTransaction()) c->transaction().commit();
        c->close();
        const QString campos = QStringLiteral("Codigo, Nombre, Direccion, Poblacion, Telefono, TelMovil, Responsable, email");
        c->setSelectSQL(QStringLiteral("select %2 from %1 order by codigo").arg(tabla, campos));
        c->setRefreshSQL(QStringLiteral("select %2 from %1 where Codigo = :OLD_CODIGO").arg(tabla, campos));
        c->setModifySQL(QStringLiteral("update %1 set Codigo = :CODIGO, Nombre = :NOMBRE, Direccion = :DIRECCION, "
                                       "Poblacion = :POBLACION, Telefono = :TELEFONO, TelMovil = :TELMOVIL, "
                                       "Responsable = :RESPONSABLE, email = :EMAIL where Codigo = :OLD_CODIGO")
                            .arg(tabla));
        c->setInsertSQL(QStringLiteral("insert into %1 (%2) values (:CODIGO, :NOMBRE, :DIRECCION, :POBLACION, "
                                       ":TELEFONO, :TELMOVIL, :RESPONSABLE, :EMAIL)")
                            .arg(tabla, campos));
        c->setDeleteSQL(QStringLiteral("delete from %1 where Codigo = :OLD_CODIGO").arg(tabla));
        c->open();
    } catch (const FbError&) {
        // an unreadable list leaves the form empty
    }
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdAlmacenC);
