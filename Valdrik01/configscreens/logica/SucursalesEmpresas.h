#pragma once
// Which companies of the installation are branches of the company in use, kept in the
// program INI: in the section of every company listed under "Empresas", the keys made of
// the current company's code followed by "ssActivo", "ssPrincipal" and "ssCorto".

#include <QString>
#include <vector>

namespace sucursales {

struct Empresa {
    QString empresa;
    int activo = 0;
    int principal = 0;
    QString corto = QStringLiteral(" ");
};

// One row per key of "Empresas", in file order, with the current company's keys.
std::vector<Empresa> lee(const QString& archivoIni, const QString& actual);
// Writes the three keys of every row into its company's section.
void graba(const QString& archivoIni, const QString& actual, const std::vector<Empresa>& filas);

}  // namespace sucursales
