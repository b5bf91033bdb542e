#pragma once
// A company for the grid, dataset and screen tests: a copy of the template database
// with a table of articles of the size a test asks for.

#include "platform/db/FbDatabase.h"
#include "PruebaBD.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class EmpresaGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        archivo = prueba::copiaPlantilla();
        db = prueba::abreLocal(archivo);
    }
    void TearDown() override
    {
        if (db) db->close();
    }

    // The name of article i: seven words in turn, and one name no other row shares.
    static QString nombreArticulo(int i)
    {
        static const char* const palabras[] = {"TORNILLO", "ZAPATA", "CAÑO",    "BISAGRA",
                                               "ÁNGULO",   "TUERCA", "ARANDELA"};
        if (i == kUnico) return QStringLiteral("ÚNICO %1").arg(i);
        return QStringLiteral("%1 %2")
            .arg(QString::fromUtf8(palabras[i % 7]))
            .arg(i, 5, 10, QLatin1Char('0'));
    }
    static double precioArticulo(int i) { return (i % 97) * 1.25; }
    static int fechaArticulo(int i)
    {
        const QDate d = QDate(2024, 1, 1).addDays(i % 366);
        return d.year() * 10000 + d.month() * 100 + d.day();
    }
    static constexpr int kUnico = 4321;

    // PRUEBA_ARTIC with articles 1..n: CODIGO, NOMBRE, PRECIO, FECHA (yyyymmdd), HORA (hhnnss).
    void creaArticulos(int n)
    {
        db->ejecuta("create table PRUEBA_ARTIC (CODIGO integer not null primary key, "
                    "NOMBRE varchar(40), PRECIO double precision, FECHA integer, HORA integer)");
        FbTransaction tr(*db);
        FbQuery q(*db, &tr);
        q.setSQL("insert into PRUEBA_ARTIC values (:c, :n, :p, :f, :h)");
        for (int i = 1; i <= n; ++i) {
            q.paramByName("c").setInteger(i);
            q.paramByName("n").setString(nombreArticulo(i));
            q.paramByName("p").setDouble(precioArticulo(i));
            q.paramByName("f").setInteger(fechaArticulo(i));
            q.paramByName("h").setInteger((i % 24) * 10000 + (i % 60) * 100 + 5);
            q.execute();
        }
        tr.commit();
    }

    QString archivo;
    std::unique_ptr<FbDatabase> db;
};
