#pragma once
// "Relación de Documentos con Saldos Vencidos": the customer's receivable balances due
// today or earlier, listed for the user before an invoice goes on. Esc closes it.

#include "screens/Pantalla.h"

class QTableWidget;

class TdSdosVencidos : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSdosVencidos(int cliente, QWidget* padre = nullptr);
    QTableWidget* cxGrid1;
};
