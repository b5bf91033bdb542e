#pragma once
// A company of the template database ready to issue CFDI: the SAT's test issuer as the
// company, its certificate registered, the XML folder in a temporary directory and the
// engine bound to the test's query.
#include "EmpresaObjetosDatos.h"
#include "cfdi/Certificados.h"
#include "cfdi/VldCFD.h"

#include <QTemporaryDir>
#include <memory>

class EmpresaCfdi : public EmpresaObjetosDatos {
protected:
    static QString sat(const char* relativo) { return prueba::dirSat() + QLatin1Char('/') + QString::fromUtf8(relativo); }

    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        rfcAntes = RFCFiscal;
        RFCFiscal = QStringLiteral("EKU9003173C9");
        ASSERT_TRUE(dir.isValid());
        instal.FERutaXML = dir.path();
        instal.FEDECodPos = QStringLiteral("86000");
        instal.FENombreFiscalXML = QStringLiteral("ESCUELA KEMPER URGATE");
        instal.FE33RegFiscal = QStringLiteral("601");
        cfdi::Certificados c(db(), tabla("CFDCE_"));
        const auto v = c.valida(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"),
                                sat("csd/eku9003173c9_2023/EKU9003173C9.key"), QStringLiteral("12345678a"), RFCFiscal);
        c.agrega(v, sat("csd/eku9003173c9_2023/EKU9003173C9.cer"), sat("csd/eku9003173c9_2023/EKU9003173C9.key"),
                 QStringLiteral("12345678a"), QString());
        motor = std::make_unique<cCFD>(consulta.get());
    }
    void TearDown() override
    {
        motor.reset();
        RFCFiscal = rfcAntes;
        EmpresaObjetosDatos::TearDown();
    }

    QTemporaryDir dir;
    QString rfcAntes;
    std::unique_ptr<cCFD> motor;
};
