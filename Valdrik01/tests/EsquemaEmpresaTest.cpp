// A company opened with every module switched on (the test template is made that way)
// holds every table the verification run names and that has a declaration, each one
// exactly as declared.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "schemaupgrade/OrdenVerificacion.h"
#include "settings/Vldinsta.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(EsquemaEmpresa, laEmpresaConTodosLosModulosTieneCadaTablaDeclarada)
{
    auto db = prueba::abreLocal(prueba::copiaPlantilla());
    Instalacion inst(QStringLiteral("PLANTILLA"), db.get(), QStringLiteral("Valdrik.exe"));

    QStringList diferencias;
    QSet<QString> revisadas;
    int comparadas = 0;
    for (const verificacion::Grupo& grupo : verificacion::orden()) {
        for (const verificacion::Paso& paso : grupo.pasos) {
            const QString codigo = QString::fromLatin1(paso.codigo);
            const QString nombre = paso.clave ? inst.nombreTabla(codigo) : codigo;
            if (revisadas.contains(nombre)) continue;
            revisadas.insert(nombre);
            const auto conjunto = paso.sistema ? esquema::Conjunto::Sistema : esquema::Conjunto::Empresa;
            // the generator shapes a name by every declaration whose code it contains
            std::vector<const esquema::Definicion*> suyas;
            for (const esquema::Definicion* d : esquema::definiciones(conjunto))
                if (nombre.contains(d->codigo)) suyas.push_back(d);
            if (suyas.empty()) continue;  // named by the run, never declared
            const catalogo::Tabla t = catalogo::lee(*db, nombre);
            if (!t.existe) {
                diferencias << nombre + QStringLiteral(": no existe");
                continue;
            }
            if (suyas.size() > 1) continue;
            diferencias << catalogo::difiereDeDeclaracion(t, nombre, suyas.front(), nombre);
            ++comparadas;
        }
    }
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join('\n').toStdString();
    EXPECT_GT(comparadas, 400);
}

}  // namespace
