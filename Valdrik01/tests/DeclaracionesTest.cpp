// Every registered table declaration: its notation parses, no code is declared twice,
// its module condition agrees with the steps of the verification run that name it, and
// the table it describes is created in a live database exactly as declared.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "schema/dmTablas.h"
#include "schemaupgrade/OrdenVerificacion.h"
#include "settings/Vldinsta.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

const std::vector<esquema::Conjunto> kConjuntos = {
    esquema::Conjunto::Sistema, esquema::Conjunto::Empresa, esquema::Conjunto::Servicio};

QString nombreConjunto(esquema::Conjunto c)
{
    switch (c) {
        case esquema::Conjunto::Sistema:
            return QStringLiteral("sistema");
        case esquema::Conjunto::Empresa:
            return QStringLiteral("empresa");
        case esquema::Conjunto::Servicio:
            return QStringLiteral("servicio");
    }
    return QString();
}

TEST(Declaraciones, TodasSonValidas)
{
    QStringList errores = esquema::erroresRegistro();
    for (esquema::Conjunto c : kConjuntos)
        for (const esquema::Definicion* d : esquema::definiciones(c))
            for (const QString& e : d->errores)
                errores << QStringLiteral("%1 (%2): %3").arg(d->codigo, d->familia, e);
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST(Declaraciones, LaCondicionDeVerificacionCoincideConElOrdenDeLaVerificacion)
{
    // The groups of the run that name each code, as the declarations write them.
    QMap<QString, QStringList> grupos;
    int indice = 0;
    for (const verificacion::Grupo& g : verificacion::orden()) {
        QStringList modulos;
        for (const char* m : g.modulos) modulos << QString::fromLatin1(m);
        const QString condicion = modulos.isEmpty() ? QStringLiteral("siempre") : modulos.join('|');
        for (const verificacion::Paso& p : g.pasos) {
            QString codigo = QString::fromLatin1(p.codigo);
            if (!p.clave) codigo = codigo.left(codigo.indexOf('_') + 1);  // "GRSIS_GRSIS"
            QStringList& l = grupos[codigo];
            const QString marca = QStringLiteral("%1#%2").arg(indice).arg(condicion);
            if (!l.contains(marca)) l << marca;
        }
        ++indice;
    }
    QStringList diferencias;
    for (esquema::Conjunto c : {esquema::Conjunto::Sistema, esquema::Conjunto::Empresa}) {
        for (const esquema::Definicion* d : esquema::definiciones(c)) {
            QStringList condiciones;
            for (const QString& m : grupos.value(d->codigo)) condiciones << m.section('#', 1);
            const QString esperada =
                condiciones.isEmpty() ? QStringLiteral("nunca") : condiciones.join(';');
            if (esperada != d->verifica)
                diferencias << QStringLiteral(
                                   "%1: declarada \"%2\", la verificación la nombra \"%3\"")
                                   .arg(d->codigo, d->verifica, esperada);
        }
    }
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join('\n').toStdString();
}

TEST(Declaraciones, SeCreanTalComoEstanDeclaradas)
{
    const QString archivo = prueba::archivoNuevo(QString());
    FbDatabase db;
    db.setDatabaseName(archivo);
    db.setForcedWrites(false);
    db.create();
    mensajes::CapturaMensajes mensajes;

    QStringList diferencias;
    int creadas = 0;
    for (esquema::Conjunto c : kConjuntos) {
        const auto& defs = esquema::definiciones(c);
        dmTablas generador(db, c);
        for (const esquema::Definicion* d : defs) {
            const QString nombre = d->codigo + QStringLiteral("T");
            generador.agregaTablaGenerar(nombre);
            int coinciden = 0;
            for (const esquema::Definicion* o : defs)
                coinciden += nombre.contains(o->codigo) ? 1 : 0;
            const catalogo::Tabla t = catalogo::lee(db, nombre);
            const QString quien = QStringLiteral("%1 (%2)").arg(d->codigo, nombreConjunto(c));
            if (!t.existe) {
                diferencias << quien + QStringLiteral(": no se creó");
                continue;
            }
            ++creadas;
            if (coinciden > 1) continue;  // two definitions shape that name; each is read alone
            diferencias << catalogo::difiereDeDeclaracion(t, nombre, d, quien);
        }
        diferencias << generador.fallas();
    }
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join('\n').toStdString();
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    EXPECT_GE(creadas, 5);
}

TEST(Declaraciones, LosCodigosDeLaVerificacionTienenNombreEnLaInstalacion)
{
    const QStringList conocidos = Instalacion::codigosTabla();
    QStringList faltan;
    for (const verificacion::Grupo& g : verificacion::orden())
        for (const verificacion::Paso& p : g.pasos)
            if (p.clave && !conocidos.contains(QString::fromLatin1(p.codigo)))
                faltan << QString::fromLatin1(p.codigo);
    EXPECT_TRUE(faltan.isEmpty()) << faltan.join(',').toStdString();
}

// The notation of the family files.
struct CasoNotacion {
    const char* nombre;
    esquema::DefTabla tabla;
    bool valida;
    int campos;
    int indices;
};
void PrintTo(const CasoNotacion& c, std::ostream* os)
{
    *os << c.nombre;
}

class Notacion : public ::testing::TestWithParam<CasoNotacion> {};

TEST_P(Notacion, SeAnalizaOSeRechaza)
{
    const esquema::Definicion d =
        esquema::analiza(esquema::Conjunto::Empresa, "prueba", GetParam().tabla);
    EXPECT_EQ(d.errores.isEmpty(), GetParam().valida) << d.errores.join("; ").toStdString();
    if (GetParam().valida) {
        EXPECT_EQ(d.campos.size(), GetParam().campos);
        EXPECT_EQ(d.indices.size(), GetParam().indices);
    }
}

using esquema::DefTabla;
INSTANTIATE_TEST_SUITE_P(
    Declaraciones, Notacion,
    ::testing::Values(
        CasoNotacion{"copiada_con_punto_final",
                     DefTabla{.codigo = "DOCOR_",
                              .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; "
                                        "`Observ` BLOB SUB_TYPE 1; `Fecha` TIMESTAMP NN.",
                              .indices = "`PX2` (OriTipo, tipo); `PX6` descending (nodocto); "
                                         "`PX9` computed by (upper(cfdiuuid))."},
                     true, 4, 3},
        CasoNotacion{"generica", DefTabla{.codigo = "CLAPR_", .campos = esquema::kGenerica}, true,
                     7, 0},
        CasoNotacion{"con_forma_de_otra", DefTabla{.codigo = "PROVE_", .como = "CLIEN_"}, true, 0,
                     0},
        CasoNotacion{"dos_grupos_de_modulos",
                     DefTabla{.codigo = "RCLAS_",
                              .verifica = "esRastro|esSalaCorte;esEngorda",
                              .campos = esquema::kGenerica},
                     true, 7, 0},
        CasoNotacion{"tipo_desconocido",
                     DefTabla{.codigo = "XXXXX_", .campos = "`A` NUMERIC(15,2)"}, false, 0, 0},
        CasoNotacion{"sin_tipo", DefTabla{.codigo = "XXXXX_", .campos = "`A` INTEGER; `B`"}, false,
                     0, 0},
        CasoNotacion{"nombre_con_guion", DefTabla{.codigo = "XXXXX_", .campos = "`A-B` INTEGER"},
                     false, 0, 0},
        CasoNotacion{"campo_repetido",
                     DefTabla{.codigo = "XXXXX_", .campos = "`A` INTEGER; `a` INTEGER"}, false, 0,
                     0},
        CasoNotacion{"sin_campos", DefTabla{.codigo = "XXXXX_"}, false, 0, 0},
        CasoNotacion{"codigo_sin_guion_bajo", DefTabla{.codigo = "XXXXX", .campos = "`A` INTEGER"},
                     false, 0, 0},
        CasoNotacion{"expresion_que_cierra_la_sentencia",
                     DefTabla{.codigo = "XXXXX_",
                              .campos = "`A` INTEGER PK",
                              .indices = "`PX2` computed by (upper(A)); drop table X; --)"},
                     false, 0, 0},
        CasoNotacion{
            "campo_de_indice_que_no_es_nombre",
            DefTabla{.codigo = "XXXXX_", .campos = "`A` INTEGER PK", .indices = "`PX2` (A, 'x')"},
            false, 0, 0},
        CasoNotacion{
            "condicion_mal_escrita",
            DefTabla{.codigo = "XXXXX_", .verifica = "cuando esCRM", .campos = "`A` INTEGER"},
            false, 0, 0},
        CasoNotacion{"forma_y_campos_a_la_vez",
                     DefTabla{.codigo = "XXXXX_", .campos = "`A` INTEGER", .como = "CLIEN_"}, false,
                     0, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
