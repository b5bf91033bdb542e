// CFDI 3.3 generation for the companies whose version setting still names it. The
// document is read as for CFDI 4.0 and written in the 3.3 layout; the checks before the
// seal are the same but for what 3.3 does not have.
#include "cfdi/VldCFD.h"

QByteArray cCFD::generarXMLCFDv33(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                                  bool opcion2, bool addenda)
{
    using namespace cfdi::tipodoc;
    if (tipo == Traslado) return generarXMLCFDv33Traslado(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    if (tipo == ReciboPago) return generarXMLCFDv33RecPgo(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    if (tipo == ReciboPagoMDB)
        return generarXMLCFDv33RecPgoMulDB(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    if (tipo == FacturaGlobal || esFacturaGlobal)
        return generarXMLCFDv33FacGlobal(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    return generarXMLCFDv33Normal(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
}

QByteArray cCFD::generarXMLCFDv33Normal(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                        bool addenda)
{
    return generaNormal(tipo, serie, noDocto, cfdi::FormaCfdi::V33, addenda);
}
