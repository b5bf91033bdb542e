#pragma once
// The stock of one article in the branches of the current company: the other company
// databases that the program INI marks as branches of this one ("Empresas" lists the
// companies; in a company's section the key <current company>ssActivo above 0 makes it a
// branch, <current company>ssCorto its short name, DBServidor and DBBaseDatos its
// database). Every screen that shows branch stock reads through here.
//
// Each branch is read over a connection of its own, opened and closed here with the
// database administrator's account, and under its own settings (its table names may
// differ). A branch that cannot be opened or read is reported in `errores` and the
// others are still read.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct ExistenciaSucursal {
    QString nomCorto;    // the branch's short name
    QString codArtic;
    int almacen = 0;
    QString nomAlmacen;
    int lote = 0;
    double cantP = 0;    // stock in the primary unit
    double cantS = 0;    // stock in the secondary unit
};

struct LecturaSucursales {
    std::vector<ExistenciaSucursal> filas;  // by branch in the INI's order, then as read
    QStringList errores;                    // "<short name>: <reason>", one per branch
    int sucursales = 0;                     // branches the INI names
};

class ExistenciasSucursales {
public:
    // iniPrograma: the program INI; empresa: the current company's code.
    ExistenciasSucursales(QString iniPrograma, QString empresa);

    // Reads the article's stock by branch, warehouse and batch. `cancelado` is asked
    // between branches (a slow server should not hold the user).
    LecturaSucursales lee(const QString& articulo, const std::function<bool()>& cancelado = {}) const;

private:
    QString ini_;
    QString empresa_;
};
