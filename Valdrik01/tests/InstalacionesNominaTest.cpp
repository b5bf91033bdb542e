// The payroll installation's companies that belong to the current company: read from the
// payroll INI under this company's own keys, written back without touching the keys of
// the other companies that share the installation.
#include "EmpresaObjetosDatos.h"
#include "cfdi/dialogs/Vldvqxselecsucursal.h"
#include "platform/grid/GridDatos.h"
#include "platform/ini/IniFile.h"
#include "runtime/TIniFirebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>

class InstalacionesNomina : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ASSERT_TRUE(dir.isValid());
        nomina = dir.filePath(QStringLiteral("Hestian.ini"));
        IniFile f(nomina);
        f.WriteString(QStringLiteral("Empresas"), QStringLiteral("Nomina Norte"), QStringLiteral("c:/n/norte.ini"));
        f.WriteString(QStringLiteral("Empresas"), QStringLiteral("Nomina Sur"), QStringLiteral("c:/n/sur.ini"));
        f.WriteInteger(QStringLiteral("Nomina Norte"), kEmpresa + QStringLiteral("ssActivo"), 1);
        f.WriteString(QStringLiteral("Nomina Norte"), kEmpresa + QStringLiteral("ssCorto"), QStringLiteral("NTE"));
        // another company of this system shares the installation
        f.WriteInteger(QStringLiteral("Nomina Norte"), QStringLiteral("02ssActivo"), 0);
        f.WriteString(QStringLiteral("Nomina Norte"), QStringLiteral("02ssCorto"), QStringLiteral("Otra"));
        f.WriteInteger(QStringLiteral("Nomina Sur"), QStringLiteral("02ssActivo"), 1);
    }
    QString ajuste()
    {
        return TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).ReadString(QStringLiteral("InstalacionHestian"),
                                                                          QStringLiteral("IniEmpresas"), QString());
    }

    QTemporaryDir dir;
    QString nomina;
};

TEST_F(InstalacionesNomina, abreConLaRutaGuardadaYGrabaSoloLasClavesDeLaEmpresa)
{
    TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(QStringLiteral("InstalacionHestian"),
                                                               QStringLiteral("IniEmpresas"), nomina);
    TdVqxSelecSucursal p;
    p.show();
    QCoreApplication::processEvents();
    QStandardItemModel* m = p.dxMDEmpresas;
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->item(0, TdVqxSelecSucursal::Empresa)->text(), QStringLiteral("Nomina Norte"));
    EXPECT_EQ(m->item(0, TdVqxSelecSucursal::ArchivoIni)->text(), QStringLiteral("c:/n/norte.ini"));
    EXPECT_EQ(m->item(0, TdVqxSelecSucursal::Activo)->checkState(), Qt::Checked);
    EXPECT_EQ(m->item(0, TdVqxSelecSucursal::NomCorto)->text(), QStringLiteral("NTE"));
    // a company without a section of its own: unticked, a blank short name
    EXPECT_EQ(m->item(1, TdVqxSelecSucursal::Activo)->checkState(), Qt::Unchecked);
    EXPECT_EQ(m->item(1, TdVqxSelecSucursal::NomCorto)->text(), QStringLiteral(" "));
    EXPECT_EQ(p.grid->valorResumen(TdVqxSelecSucursal::Empresa), 2);
    EXPECT_EQ(p.grid->valorResumen(TdVqxSelecSucursal::Activo), 1);
    if (qEnvironmentVariableIsSet("VALDRIK_CAPTURAS")) {
        p.resize(1366, 768);
        QCoreApplication::processEvents();
        p.grab().save(QDir::temp().filePath(QStringLiteral("TdVqxSelecSucursal.png")));
    }

    m->item(0, TdVqxSelecSucursal::Activo)->setCheckState(Qt::Unchecked);
    m->item(1, TdVqxSelecSucursal::Activo)->setCheckState(Qt::Checked);
    m->item(1, TdVqxSelecSucursal::NomCorto)->setText(QStringLiteral("SUR"));
    EXPECT_EQ(p.grid->valorResumen(TdVqxSelecSucursal::Activo), 1);
    p.cxGrabarClick();
    const IniFile f(nomina);
    EXPECT_EQ(f.ReadInteger(QStringLiteral("Nomina Norte"), kEmpresa + QStringLiteral("ssActivo"), -1), 0);
    EXPECT_EQ(f.ReadInteger(QStringLiteral("Nomina Sur"), kEmpresa + QStringLiteral("ssActivo"), -1), 1);
    EXPECT_EQ(f.ReadString(QStringLiteral("Nomina Sur"), kEmpresa + QStringLiteral("ssCorto"), QString()), QStringLiteral("SUR"));
    // the other company's choices stay as they were
    EXPECT_EQ(f.ReadString(QStringLiteral("Nomina Norte"), QStringLiteral("02ssCorto"), QString()), QStringLiteral("Otra"));
    EXPECT_EQ(f.ReadInteger(QStringLiteral("Nomina Sur"), QStringLiteral("02ssActivo"), -1), 1);
    EXPECT_EQ(ajuste(), nomina);
}

TEST_F(InstalacionesNomina, unArchivoQueNoExisteNoMuestraNiEscribeNada)
{
    TdVqxSelecSucursal p;
    p.show();
    EXPECT_EQ(p.dxMDEmpresas->rowCount(), 0);  // no path stored: nothing opened
    const QString falta = dir.filePath(QStringLiteral("no-existe.ini"));
    p.cxVqxIniEmpresas->setText(falta);
    p.cxAbrirClick();
    EXPECT_EQ(p.dxMDEmpresas->rowCount(), 0);
    p.cxGrabarClick();
    EXPECT_EQ(ajuste(), falta);
    EXPECT_FALSE(QFile::exists(falta));
}
