#pragma once
// The invoice's "Docto. Rel." page: the stamped invoices this one is related to and the
// relation type. It edits the related-CFDI section, which the invoice save writes in its
// own unit of work.

#include "factura/secciones/SeccionDoctosRelacionados.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTableWidget;
class cPNombres;

class PaginaDoctosRelacionados : public QWidget {
    Q_OBJECT
public:
    PaginaDoctosRelacionados(factura::SeccionDoctosRelacionados& seccion, cPNombres& nombres,
                             QWidget* padre = nullptr);

    // The relation types of the SAT catalog (code shown with its name, the code as key).
    void cargaTiposRelacion(const std::vector<std::pair<QString, QString>>& tipos);
    // The relation type chosen, empty when none; selecting an unknown code chooses none.
    QString tipoRelacion() const;
    void setTipoRelacion(const QString& codigo);

    void muestra();
    // Appends a row (type 600) and opens the invoice selection for it at once.
    void agrega();
    void quita();
    // The invoice selection for the current row (button and F9): only a stamped invoice is
    // taken; an unstamped one shows the refusal and leaves the row as it was.
    void buscaFactura();

    QTableWidget* cxGrid3DBTableView1;
    QComboBox* cxTipoRelacion;
    QPushButton *btAgrega, *btQuita, *btBusca;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    factura::SeccionDoctosRelacionados& seccion_;
    cPNombres& nombres_;
};
