#pragma once
// Look-ups of the political structure: one table (CNTRY_) with five nested levels, each
// row's level given by its last non-zero key. A look-up below the country lists the
// children of one parent, whose keys the caller sets, and shows the parents' names.

#include "dialogs/TdSelFrame.h"

class QLabel;

class TdSelEPolitica : public TdSelFrame {
    Q_OBJECT
public:
    // The five levels: 0 country ... 4 colony.
    TdSelEPolitica(int nivel, QWidget* padre);

    int pais = 0;
    int estado = 0;
    int municipio = 0;
    int poblacion = 0;

    // The name of a row of the structure, or "*** NO REGISTRADO ***".
    static QString nombreEPolitica(FbQuery& q, int pais, int estado, int municipio,
                                   int poblacion, int colonia);

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    void alMostrarAntes() override;
    void preparaMantenimiento(MantenimientoCatalogo& m) override;

private:
    int nivel_;
    std::vector<QLabel*> padres_;
};

class TdSelPais : public TdSelEPolitica {
    Q_OBJECT
public:
    explicit TdSelPais(QWidget* padre = nullptr) : TdSelEPolitica(0, padre) {}
};
class TdSelEstado : public TdSelEPolitica {
    Q_OBJECT
public:
    explicit TdSelEstado(QWidget* padre = nullptr) : TdSelEPolitica(1, padre) {}
};
class TdSelMunicipio : public TdSelEPolitica {
    Q_OBJECT
public:
    explicit TdSelMunicipio(QWidget* padre = nullptr) : TdSelEPolitica(2, padre) {}
};
class TdSelPoblacion : public TdSelEPolitica {
    Q_OBJECT
public:
    explicit TdSelPoblacion(QWidget* padre = nullptr) : TdSelEPolitica(3, padre) {}
};
class TdSelColonia : public TdSelEPolitica {
    Q_OBJECT
public:
    explicit TdSelColonia(QWidget* padre = nullptr) : TdSelEPolitica(4, padre) {}
};
