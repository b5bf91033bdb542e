#pragma once
// A company with the document, article and stock tables, and small builders that write
// rows as the capture screens leave them: headers, lines (local amounts at the line's
// exchange rate), origins, articles, taxes, kits and stock rows.

#include "EmpresaObjetosDatos.h"

#include <QStringList>

class EmpresaDocumentos : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"DOCTO_", "DOCOR_", "DOCAC_", "DOCEX_", "MOVTO_", "ARTIC_", "UNIDA_",
                      "CLIEN_", "IMPTO_", "EXIST_", "PAQUE_", "DOLAR_", "ALMAC_"});
    }

    // A trigger that refuses the rows matching the condition with "rechazado por la
    // prueba", so that a step fails half way through an operation.
    void rechaza(const char* codigo, const QString& condicion)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setParamCheck(false);
        q.setSQL(QStringLiteral("create exception E_PRUEBA 'rechazado por la prueba'"));
        try {
            q.execute();
            tr.commit();
        } catch (const FbError&) {
            tr.rollback();
        }
        FbTransaction tr2(db());
        FbQuery q2(db(), &tr2);
        q2.setParamCheck(false);
        q2.setSQL(QStringLiteral("create trigger T_PRUEBA_%1 for %2 before insert or update as begin if (%3) then "
                                 "exception E_PRUEBA; end")
                      .arg(QLatin1String(codigo).chopped(1), tabla(codigo), condicion));
        q2.execute();
        tr2.commit();
    }

    // One row with the given columns, committed.
    void inserta(const QString& tablaFisica, const QVariantMap& valores, FbDatabase* base = nullptr)
    {
        FbDatabase& d = base ? *base : db();
        FbTransaction tr(d);
        FbQuery q(d, &tr);
        const QStringList c = valores.keys();
        q.setSQL(
            QStringLiteral("insert into %1 (%2) values (:%3)")
                .arg(tablaFisica, c.join(QStringLiteral(", ")), c.join(QStringLiteral(", :"))));
        for (const QString& n : c) q.paramByName(n).set(valores.value(n));
        q.execute();
        tr.commit();
    }

    void documento(int tipo, const QString& serie, int noDocto, int fecha = 20260115,
                   QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("TIPO"), tipo);
        extra.insert(QStringLiteral("SERIE"), serie);
        extra.insert(QStringLiteral("NODOCTO"), noDocto);
        extra.insert(QStringLiteral("FECHA"), fecha);
        inserta(tabla("DOCTO_"), extra);
    }

    struct Linea {
        QString codArt;
        double cant1 = 0;
        double monto = 0;
        double idescto = 0;
        double impto1 = 0;
        double impto2 = 0;
        double tCambio = 1;
        int almcen = 1;
        int lote = 0;
        double costoP = 0;
        double cant2 = 0;
        QVariantMap extra = {};
    };
    // A line as the capture screens write it: local amounts at the line's exchange rate.
    void linea(int tipo, const QString& serie, int noDocto, int numero, const Linea& l,
               FbDatabase* base = nullptr, const QString& tablaLineas = QString())
    {
        QVariantMap v = l.extra;
        v.insert(QStringLiteral("TIPO"), tipo);
        v.insert(QStringLiteral("SERIE"), serie);
        v.insert(QStringLiteral("NODOCTO"), noDocto);
        v.insert(QStringLiteral("LINEA"), numero);
        v.insert(QStringLiteral("CODART"), l.codArt);
        v.insert(QStringLiteral("ALMCEN"), l.almcen);
        v.insert(QStringLiteral("LOTE"), l.lote);
        v.insert(QStringLiteral("CANT1"), l.cant1);
        v.insert(QStringLiteral("CANT2"), l.cant2);
        v.insert(QStringLiteral("TCAMBIO"), l.tCambio);
        v.insert(QStringLiteral("PUNIT"), l.cant1 != 0 ? l.monto / l.cant1 : 0.0);
        v.insert(QStringLiteral("MONTO"), l.monto);
        v.insert(QStringLiteral("IDESCTO"), l.idescto);
        v.insert(QStringLiteral("IMPTO1"), l.impto1);
        v.insert(QStringLiteral("IMPTO2"), l.impto2);
        v.insert(QStringLiteral("MNMONTO"), l.monto * l.tCambio);
        v.insert(QStringLiteral("MNIDESCTO"), l.idescto * l.tCambio);
        v.insert(QStringLiteral("MNIMPTO1"), l.impto1 * l.tCambio);
        v.insert(QStringLiteral("MNIMPTO2"), l.impto2 * l.tCambio);
        v.insert(QStringLiteral("COSTOP"), l.costoP);
        inserta(tablaLineas.isEmpty() ? tabla("MOVTO_") : tablaLineas, v, base);
    }

    void origen(int tipo, const QString& serie, int noDocto, int oriTipo, const QString& oriSerie,
                int oriNoDocto, int iAdic = 0, const QString& empresa = QString())
    {
        inserta(tabla("DOCOR_"), {{QStringLiteral("TIPO"), tipo},
                                  {QStringLiteral("SERIE"), serie},
                                  {QStringLiteral("NODOCTO"), noDocto},
                                  {QStringLiteral("ORITIPO"), oriTipo},
                                  {QStringLiteral("ORISERIE"), oriSerie},
                                  {QStringLiteral("ORINODOCTO"), oriNoDocto},
                                  {QStringLiteral("IADIC"), iAdic},
                                  {QStringLiteral("EMPRESA"), empresa}});
    }

    void impuesto(int codigo, double tasa)
    {
        inserta(tabla("IMPTO_"), {{QStringLiteral("CODIGO"), codigo},
                                  {QStringLiteral("NOMBRE"), QStringLiteral("IVA")},
                                  {QStringLiteral("IMPTON"), tasa}});
    }

    void articulo(const QString& codigo, QVariantMap extra = {})
    {
        extra.insert(QStringLiteral("CODIGO"), codigo);
        if (!extra.contains(QStringLiteral("NOMBRE")))
            extra.insert(QStringLiteral("NOMBRE"), QStringLiteral("Artículo ") + codigo);
        inserta(tabla("ARTIC_"), extra);
    }

    void existencia(const QString& codigo, int almacen, int lote, double unidades, double importe)
    {
        inserta(tabla("EXIST_"), {{QStringLiteral("CODIGO"), codigo},
                                  {QStringLiteral("ALMACEN"), almacen},
                                  {QStringLiteral("LOTE"), lote},
                                  {QStringLiteral("SALDOUNI1"), unidades},
                                  {QStringLiteral("SALDOUNI2"), 0.0},
                                  {QStringLiteral("SALDOIMP"), importe}});
    }

    // The lines of a document in line order, each column by its upper-case name.
    QList<QVariantMap> lineas(int tipo, const QString& serie, int noDocto)
    {
        return filas(QStringLiteral("select * from %1 where Tipo=%2 and Serie='%3' and "
                                    "NoDocto=%4 order by Linea")
                         .arg(tabla("MOVTO_"))
                         .arg(tipo)
                         .arg(serie)
                         .arg(noDocto));
    }

    // Units 1 in stock of an article in one warehouse and lot (0 without a row).
    double saldo(const QString& codigo, int almacen = 1, int lote = 0)
    {
        const auto f = fila(QStringLiteral("select SaldoUni1 from %1 where Codigo='%2' and "
                                           "Almacen=%3 and Lote=%4")
                                .arg(tabla("EXIST_"), codigo)
                                .arg(almacen)
                                .arg(lote));
        return f.isEmpty() ? 0.0 : f.value(QStringLiteral("SALDOUNI1")).toDouble();
    }
};
