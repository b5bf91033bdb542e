// The rows of the SAT catalog tables that are the program's and not the SAT's: codes
// that documents and accounts of earlier releases carry, and the payment methods of the
// electronic accounting, which the program fixes whole. A change here changes the
// edition that every company records, so the next verification merges it.
#include "satcatalogs/Vlddatamodulo.h"

#include <map>

namespace catalogosSat {

namespace {

Fila fila(std::initializer_list<const char*> valores)
{
    Fila f;
    for (const char* v : valores) f.emplace_back(QString::fromUtf8(v));
    return f;
}

}  // namespace

const std::vector<Fila>& filasPropias(const QString& codigo)
{
    static const std::map<QString, std::vector<Fila>> filas = {
        {QStringLiteral("CONCA_"),
         {
             fila({"000", "Código para uso exclusivo de contribuyentes del sector financiero"}),
             fila({"-1", "No se Envia al SAT"}),
         }},
        {QStringLiteral("BASAT_"),
         {
             fila({"999", "", "N/A"}),
             fila({"-1", "BANCO EXTRANJERO", "BANCOEXT"}),
         }},
        {QStringLiteral("CECMP_"),
         {
             fila({"1", "Efectivo"}),
             fila({"2", "Cheque "}),
             fila({"3", "Transferencia "}),
             fila({"4", "Tarjetas de crédito "}),
             fila({"5", "Monederos electrónicos"}),
             fila({"6", "Dinero electrónico"}),
             fila({"7", "Tarjetas digitales"}),
             fila({"8", "Vales de despensa"}),
             fila({"9", "Bienes"}),
             fila({"10", "Servicio"}),
             fila({"11", "Por cuenta de tercero"}),
             fila({"12", "Dación en pago"}),
             fila({"13", "Pago por subrogación"}),
             fila({"14", "Pago por consignación"}),
             fila({"15", "Condonación"}),
             fila({"16", "Cancelación"}),
             fila({"17", "Compensación"}),
             fila({"98", "NA"}),
             fila({"99", "Otros"}),
         }},
    };
    static const std::vector<Fila> ninguna;
    const auto it = filas.find(codigo);
    return it == filas.end() ? ninguna : it->second;
}

}  // namespace catalogosSat
