// A package made only for the tests of package loading: it registers its module form
// and one screen the way every real package does when it is loaded.
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdBaseModuloForm.h"

#include <QWidget>

class TdValdrikPruebaForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikPruebaForm(QObject* owner = nullptr) : TdBaseModuloForm(owner) {}

    Q_INVOKABLE void muestraFormaTdPantallaPrueba()
    {
        auto* w = new QWidget();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setObjectName(QStringLiteral("TdPantallaPrueba"));
        w->show();
    }
    Q_INVOKABLE void procesoSuma() { resultadoLista = QString::number(folioFinal + noDocto); }
    Q_INVOKABLE void procesoFalla() { throw std::runtime_error("proceso fallido"); }
};

VALDRIK_REGISTRA_CLASE(TdValdrikPruebaForm);

namespace {
const bool registrada = [] {
    if (DMValdrik)
        DMValdrik->registrarClaseMenu(QStringLiteral("TdValdrikPrueba"), QStringLiteral("TdPantallaPrueba"),
                                      QStringLiteral("Pantalla de Prueba"), QStringLiteral("Utilerías"));
    return true;
}();
}

#include "ValdrikPrueba.moc"
