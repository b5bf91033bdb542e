// The open receivables look-ups over a copy of the template company: which instalments
// are open (balances under one peso listed, zero sums hidden), the stamp and payment
// method columns, the document-number search, and the references by words and dates.
#include "EmpresaObjetosDatos.h"
#include "dialogs/SelCartera.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/FechaNula.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

class SelCartera : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"CCSDO_", "CCMOV_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    }
    void saldo(int cliente, const QString& factura, int plazo, double s, int fecha, int vto, int tipoDoc = 0,
               const QString& serie = QString(), int noDocto = 0)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Saldo, Fecha, FecVto, TipoDoc, Serie, NoDocto) "
                                "values (:c, :f, :p, :s, :fe, :v, :t, :se, :n)")
                     .arg(tabla("CCSDO_")));
        q.paramByName("c").set(cliente);
        q.paramByName("f").set(factura);
        q.paramByName("p").set(plazo);
        q.paramByName("s").set(s);
        q.paramByName("fe").set(fecha);
        q.paramByName("v").set(vto);
        q.paramByName("t").set(tipoDoc);
        q.paramByName("se").set(serie);
        q.paramByName("n").set(noDocto);
        q.execute();
        tr.commit();
    }
    static QStringList filasTexto(QAbstractItemModel* m)
    {
        while (m->canFetchMore({})) m->fetchMore({});
        QStringList l;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < m->columnCount(); ++k) c << m->data(m->index(r, k)).toString().trimmed();
            l << c.join('|');
        }
        return l;
    }
};

TEST_F(SelCartera, losPlazosAbiertosSeSumanAntesDeDecidir)
{
    const QString d = tabla("DOCTO_");
    ejecuta(QStringLiteral("delete from %1").arg(d));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CFDIUUID, FiscCPgo) values (600, 'A', 15, "
                           "'5E2B1C34-0000-4000-8000-00000000000A', 1)").arg(d));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CFDIUUID, FiscCPgo) values (600, 'A', 16, ' ', 0)").arg(d));
    saldo(7, "A15", 1, 0.40, 20260105, 20260304, 600, "A", 15);
    saldo(7, "A16", 1, -50, 20260106, 20260201, 600, "A", 16);
    saldo(7, "A17", 1, 0.004, 20260107, 20260101);  // nothing left to the cent
    saldo(7, "A18", 2, 0, 20260108, 20260101);
    saldo(8, "B1", 1, 900, 20260101, 20260101);      // another customer

    TdSelCCDocto s;
    s.cliente = 7;
    s.show();
    EXPECT_EQ(filasTexto(s.modelo()),
              (QStringList{"A16|1|06/ene/2026|01/feb/2026|-50.00|-|PUE", "A15|1|05/ene/2026|04/mar/2026|0.40|Si|PPD"}));
    s.grid()->setFilaActual(1);
    s.sbTomarClick();
    EXPECT_EQ(s.result(), 1);
    EXPECT_EQ(s.factura, "A15");
    EXPECT_EQ(s.fecEmi, 20260105);
    EXPECT_EQ(s.plazo, 1);
    EXPECT_MONTO(s.saldo, 0.40);

    // the payables balances through the same dialog
    ejecuta(QStringLiteral("delete from %1").arg(tabla("CPSDO_")));
    ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Saldo, Fecha, FecVto) values (7, 'P9', 1, 3.5, "
                           "20260110, 20260110)").arg(tabla("CPSDO_")));
    TdSelCCDocto p;
    p.tabla = tabla("CPSDO_");
    p.cliente = 7;
    p.show();
    EXPECT_EQ(filasTexto(p.modelo()), QStringList{"P9|1|10/ene/2026|10/ene/2026|3.50|-|PUE"});
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

TEST_F(SelCartera, todosLosClientesConBusquedaPorNumero)
{
    saldo(7, "A15", 1, 0.40, 20260105, 20260304);
    saldo(8, "A150", 1, 10, 20260101, 20260101);
    saldo(9, "B15", 1, 0.001, 20260101, 20260101);
    saldo(9, "O'15", 1, 5, 20260109, 20260101);
    TdSelCCDocto2 d;
    d.show();
    EXPECT_EQ(filasTexto(d.modelo()).size(), 3);
    struct Caso {
        const char* texto;
        QStringList facturas;
    };
    for (const Caso& c : {Caso{"a 15", {"A150", "A15"}}, Caso{"a&50", {"A150"}}, Caso{"o'1", {"O'15"}},
                          Caso{"') or 1=1 --", {}}}) {
        d.buscador()->setText(QString::fromUtf8(c.texto));
        d.sbBuscarClick();
        QStringList f;
        for (int r = 0; r < d.modelo()->rowCount(); ++r) f << d.modelo()->valor(r, "FACTURA").toString();
        EXPECT_EQ(f, c.facturas) << c.texto;
    }
    d.buscador()->setText("A15");
    d.sbBuscarClick();
    d.grid()->setFilaActual(1);
    d.sbTomarClick();
    EXPECT_EQ(d.cliente, 7);
    EXPECT_EQ(d.factura, "A15");
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

TEST_F(SelCartera, referenciasPorPalabrasYFechas)
{
    reloj::RelojFijo fijo(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    const QString m = tabla("CCMOV_");
    const struct {
        const char* ref;
        int fecha;
    } movs[] = {{"PAGO-ENE", 20260110}, {"PAGO-ENE", 20260110}, {"ABONO 7", 20260310}, {"NOTA O'X", 20260309},
                {"AJUSTE", 20260311}};
    int r = 0;
    for (const auto& x : movs)
        ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon) values ('%2', %3, %4)")
                    .arg(m, QString::fromUtf8(x.ref).replace("'", "''"))
                    .arg(x.fecha)
                    .arg(++r));
    TdSelReferencias d;
    d.tabla = m;
    d.orden = QStringLiteral("m.Referencia, m.Fecha");
    d.consulta().setSQL(QStringLiteral("select m.Referencia, m.Fecha from %1 m where m.Referencia='AJUSTE'").arg(m));
    d.consulta().open();
    d.show();
    EXPECT_EQ(filasTexto(d.modelo()), QStringList{"AJUSTE|11/mar/2026"}) << "the caller's first list";
    EXPECT_FALSE(d.bFiltrar->isEnabled());

    d.vReferencia->setText("PAGO&ENE ABONO");
    d.bFiltrarClick();
    EXPECT_EQ(filasTexto(d.modelo()), (QStringList{"ABONO 7|10/mar/2026", "PAGO-ENE|10/ene/2026"}));
    d.vReferencia->setText("O'X");
    d.bFiltrarClick();
    EXPECT_EQ(filasTexto(d.modelo()), QStringList{"NOTA O'X|09/mar/2026"});

    // both ends of the range count; checking the box starts at today
    d.vReferencia->clear();
    d.vTomaFecha->setChecked(true);
    EXPECT_EQ(d.vFecIni->fecha(), QDate(2026, 3, 10));
    d.vFecIni->setFecha(QDate(2026, 3, 9));
    EXPECT_EQ(d.vFecFin->fecha(), QDate(2026, 3, 9)) << "the start date is copied to the end";
    d.vFecFin->setFecha(QDate(2026, 3, 10));
    d.bFiltrarClick();
    EXPECT_EQ(filasTexto(d.modelo()), (QStringList{"ABONO 7|10/mar/2026", "NOTA O'X|09/mar/2026"}));

    d.grid()->setFilaActual(1);
    d.vAceptarClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccion, "NOTA O'X");
    EXPECT_EQ(d.fecha, 20260309);
}

}  // namespace
