#pragma once
// Pieces the re-coding and branch-copy screens share: the grid of the accounts of one
// major account, and the foot with "Mostrar Cuentas", "Generar" and a status line.

#include <QString>
#include <QStringList>
#include <memory>

class FbQuery;
class ModeloConsulta;
class QLabel;
class QObject;
class QPushButton;
class QVBoxLayout;
class QWidget;

class ListaMayor {
public:
    // titulos: the captions of CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, Nombre, NomExt.
    ListaMayor(QObject* padre, const QStringList& titulos);
    ~ListaMayor();
    ModeloConsulta* modelo() const { return m_; }
    // Lists the accounts of the major account; an unreadable list shows empty.
    void muestra(int mayor);
    // Lets go of the rows read, so an operation on them does not wait for the grid.
    void suelta();

private:
    std::unique_ptr<FbQuery> q_;
    ModeloConsulta* m_;
};

struct PieGenerar {
    QPushButton* mostrar;
    QPushButton* generar;
    QLabel* estado;
};
PieGenerar agregaPieGenerar(QWidget* pantalla, QVBoxLayout* v);
