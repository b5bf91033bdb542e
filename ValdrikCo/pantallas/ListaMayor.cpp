#include "pantallas/ListaMayor.h"

#include "platform/db/FbDatabase.h"
#include "platform/grid/ModeloConsulta.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ListaMayor::ListaMayor(QObject* padre, const QStringList& titulos)
    : q_(std::make_unique<FbQuery>(*DMValdrik->IBBasesD1)), m_(new ModeloConsulta(q_.get(), padre))
{
    const QStringList campos = {"CtaMayor", "SubCta", "SSubCta", "SSSubCta", "SubCta05", "Nombre", "NomExt"};
    for (int i = 0; i < campos.size(); ++i) m_->agregaColumna(campos[i], titulos.value(i, campos[i]));
}

ListaMayor::~ListaMayor() { m_->cierra(); }

void ListaMayor::muestra(int mayor)
{
    try {
        if (q_->transaction().inTransaction()) q_->transaction().commit();
        q_->setSQL(QStringLiteral("SELECT * FROM %1 WHERE CtaMayor = :m ORDER BY SubCta, SSubCta, SSSubCta, SubCta05")
                       .arg(instal.nombreTabla(QStringLiteral("CONCU_"))));
        q_->paramByName("m").setInteger(mayor);
        m_->abre();
    } catch (const std::exception&) {
        m_->cierra();
    }
}

void ListaMayor::suelta()
{
    m_->cierra();
    if (q_->transaction().inTransaction()) q_->transaction().commit();
}

PieGenerar agregaPieGenerar(QWidget* pantalla, QVBoxLayout* v)
{
    PieGenerar p;
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    p.mostrar = new QPushButton(QStringLiteral("Mostrar Cuentas"), pantalla);
    p.generar = new QPushButton(QStringLiteral("Generar"), pantalla);
    botones->addWidget(p.mostrar);
    botones->addWidget(p.generar);
    v->addLayout(botones);
    p.estado = new QLabel(pantalla);
    v->addWidget(p.estado);
    return p;
}
