#pragma once
// The code-and-name catalogs: one maintenance form over any catalog table keyed by
// CODIGO, told apart only by its declaration (the editors in table order, the titles
// and data texts of the document-change log, the rights). The look-up's "Agregar"
// gives the form its table and statements; the form proposes the next code, refuses a
// code that exists before posting, commits every save and delete at once and logs
// them (6001 a new row, 6002 a change, 6003 a deletion).

#include "catalogs/CatalogoRejilla.h"

#include <QPair>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace catalogo {

// Lista: a drop-down of fixed items or of a SAT catalogue table, keeping the item's
// code; Oculto: written back as read, never shown.
enum class Tipo { Texto, Entero, Real, Marca, Memo, Lista, Oculto };

struct Campo {
    QString campo;     // column, upper case
    QString etiqueta;  // caption of the editor
    Tipo tipo = Tipo::Texto;
    int largo = 0;     // characters of a text; decimals of a real
    QString formato;   // display of a real
    QString grupo;     // the group box it sits in; empty: none
    bool mayusculas = false;
    bool oculto = false;  // an editor kept off the form (its column is still written back)
    QList<QPair<QVariant, QString>> items;  // a fixed list: code, text
    QString tablaLista;                     // a list read from this table (CODIGO, NOMBRE)
    bool soloNombre = false;                // that list shows the names alone
};

// A right that guards the editing of existing rows of one table (by its logical code);
// every key must be granted.
struct DerechoTabla {
    QString codigoTabla;
    QStringList claves;
};

struct Declaracion {
    QString clase;
    QString caption;               // the form's own caption
    std::vector<Campo> campos;     // the editors, in table order, CODIGO first
    bool conLog = true;
    QString tituloAdicionando;     // %1: the form's caption
    QString tituloGrabado;         // %1 code, %2 name
    QString tituloModificado;
    QString tituloEliminado;
    QStringList camposBloque;      // the values of the data texts, in order
    QString bloqueNuevo;           // %1.. those values
    QString bloqueAnterior;        // empty: bloqueNuevo
    std::vector<DerechoTabla> derechosEdicion;
    QString codigoTabla;          // its table, for forms whose opener gives no statements
    QString preguntaBorrar = QStringLiteral("¿Está seguro de Borrar el Registro?");
    bool proponeCodigo = true;    // the highest code plus one on a new record
    bool verificaDuplicado = true;  // a code that exists is refused before posting
    QString campoInicial;         // the editor "Adicionar" focuses; empty: the key's
    bool enfocaCodigoAlMostrar = true;  // showing the form puts the focus in the code
    bool escCierra = true;        // Esc in the key's editor closes the form (else: back)
    bool rejillaCierra = false;   // Esc in the grid closes; Enter goes to the editor after the key
    QVariantMap valoresNuevos;    // a new record's starting values
    // Why the record cannot be saved (the form says it in its status line); empty: it can.
    std::function<QString(const QVariantMap&)> validacion;
    QString campoValidado;        // the editor that gets the focus when refused
    // A right that disables one editor (refused when the value begins with N).
    QString derechoCampo, campoConDerecho;
};

const std::vector<Declaracion>& declaraciones();
const Declaracion* declaracion(const QString& clase);

// Replaces %1..%9 in one pass, so a value holding "%2" stays as typed.
QString rellena(const QString& plantilla, const QStringList& valores);

}  // namespace catalogo

class CatalogoCodigoNombre : public CatalogoRejilla {
    Q_OBJECT
public:
    explicit CatalogoCodigoNombre(const catalogo::Declaracion& d, QWidget* padre = nullptr);

    QString nomTabla;
    void setTabla(const QString& t) override { nomTabla = t; }
    const catalogo::Declaracion& declaracion() const { return d_; }

    // True when the table holds a row with that code (a read of its own).
    bool existeCodigo(qint64 codigo);
    // The highest code plus one; 1 for an empty table.
    qint64 siguienteCodigo();
    QWidget* editor(const QString& campo) const { return editores_.value(campo); }
    QString estadoTexto() const;

protected:
    QString preguntaBorrar() const override { return d_.preguntaBorrar; }
    void alAdicionar() override;
    bool antesDeGrabar() override;
    void despuesDeGrabar(bool nuevo) override;
    void antesDeBorrar() override;
    void despuesDeBorrar() override;
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // What a form adds to the showing, after the common part.
    virtual void alMostrarPropio() {}
    // The stored row of a code as the log shows it (parameter :codigo).
    virtual QString sqlFilaGuardada() const;

private:
    QString caption() const { return windowTitle(); }
    // The data text of a row as the log keeps it: texts trimmed and upper-cased.
    QString bloque(const QVariantMap& fila, bool anterior) const;
    QVariantMap filaActual();
    QVariantMap filaGuardada(qint64 codigo);
    void registra(int accion, const QString& titulo, const QString& ant, const QString& nvo);
    bool puedeEditar() const;

    const catalogo::Declaracion& d_;
    void muestraListas();
    void cargaListas();
    QMap<QString, QWidget*> editores_;
    class QLabel* estado_ = nullptr;
    // What a save must log, decided before the post.
    bool existiaCodigo_ = false;
    QVariantMap anterior_;
    QVariantMap borrando_;
};

// The generic catalog form and the catalogs that add columns of their own.
class TdGirosC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdGirosC(QWidget* padre = nullptr);

protected:
    TdGirosC(const char* clase, QWidget* padre);
};
class TdUsosC : public TdGirosC {
    Q_OBJECT
public:
    explicit TdUsosC(QWidget* padre = nullptr);
};
class TdCondPagC : public TdGirosC {
    Q_OBJECT
public:
    explicit TdCondPagC(QWidget* padre = nullptr);
};
class TdActividadesC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdActividadesC(QWidget* padre = nullptr);
};
class TdFinTipoAsisC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdFinTipoAsisC(QWidget* padre = nullptr);
};
class TdInteresC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdInteresC(QWidget* padre = nullptr);
};
class TdNacionalC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdNacionalC(QWidget* padre = nullptr);
};
class TdRClasifC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdRClasifC(QWidget* padre = nullptr);
};
// Maintenance types over the branches' columns (place, address, account handling);
// nothing of the system opens it, so it keeps the branches table until an opener
// gives it another one.
class TdTipoMantto : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdTipoMantto(QWidget* padre = nullptr);
};

// Single-table catalogs with a few columns of their own.
class TdDivisaC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdDivisaC(QWidget* padre = nullptr);
};
class TdImptoC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdImptoC(QWidget* padre = nullptr);
};
class TdOtroImpto : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdOtroImpto(QWidget* padre = nullptr);
};
class TdUnidadC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdUnidadC(QWidget* padre = nullptr);
};
class TdTPreciosC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdTPreciosC(QWidget* padre = nullptr);
};
class TdTipoPagoC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdTipoPagoC(QWidget* padre = nullptr);
    ~TdTipoPagoC() override;

    // The payables (CONCCXP) or receivables (CONCCXC) concept chosen in its selection; a
    // browsed record goes into editing first.
    void buscaConcepto(const QString& campo);
    QLabel* nombreConcepto(const QString& campo) const;

private:
    void nombraConcepto(const QString& campo);
    std::unique_ptr<class FbQuery> qNombres_;
    std::unique_ptr<class cPNombres> nombres_;
};

// Term types of the credits, with their anti-money-laundering parameters in a second
// table keyed by the same code.
class TdFinTipoPlazoC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdFinTipoPlazoC(QWidget* padre = nullptr);
    void actualizaParametros(qint64 codigo, double liqAntPorc, int vecesPagoDiario, int transMes, int transDia,
                             int transMesCap, int transMesInt, int transMesMan, int transDiaCap, int transDiaInt,
                             int transDiaMan);
    // The interest chosen in its selection; a browsed record goes into editing.
    void ponInteres(qint64 codigo);
    void buscaInteres();

protected:
    bool antesDeGrabar() override;
    void alMostrarPropio() override;
    QString sqlFilaGuardada() const override;
};
