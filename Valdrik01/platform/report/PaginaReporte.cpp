#include "platform/report/PaginaReporte.h"

QStringList Pagina::textos() const
{
    QStringList r;
    for (const Primitiva& p : primitivas)
        if (p.tipo == Primitiva::Tipo::Texto) r << p.texto;
    return r;
}

std::vector<const Primitiva*> Pagina::delElemento(const QString& elemento) const
{
    std::vector<const Primitiva*> r;
    for (const Primitiva& p : primitivas)
        if (p.elemento == elemento) r.push_back(&p);
    return r;
}

QStringList Documento::textos() const
{
    QStringList r;
    for (const Pagina& p : paginas) r << p.textos();
    return r;
}

bool Documento::exportableAHoja() const
{
    for (const FilaHoja& f : filasHoja)
        if (!f.encabezado && !f.celdas.empty()) return true;
    return false;
}

void Documento::agrega(Documento&& otro)
{
    if (titulo.isEmpty()) titulo = otro.titulo;
    for (Pagina& p : otro.paginas) paginas.push_back(std::move(p));
    for (FilaHoja& f : otro.filasHoja) filasHoja.push_back(std::move(f));
}
