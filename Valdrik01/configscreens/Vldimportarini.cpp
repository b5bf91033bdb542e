#include "configscreens/Vldimportarini.h"

#include "configscreens/logica/ImportaIni.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TdImportarIniAnterior::TdImportarIniAnterior(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Importación de Ini Anterior"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Importación de Configuración Anterior"), this);
    auto* l = new QVBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Archivo INI Origen:"), g));
    auto* fila = new QHBoxLayout;
    cxIniOrigen = new QLineEdit(g);
    cxIniOrigen->setObjectName(QStringLiteral("cxIniOrigen"));
    auto* b = new QToolButton(g);
    b->setText(QStringLiteral("..."));
    connect(b, &QToolButton::clicked, this, [this] {
        const QString r = QFileDialog::getOpenFileName(
            this, QString(), cxIniOrigen->text().isEmpty() ? QStringLiteral("Valdrik.ini") : cxIniOrigen->text(),
            QStringLiteral("Valdrik INI (valdrik.ini);;Ini (*.ini)"));
        if (!r.isEmpty()) cxIniOrigen->setText(r);
    });
    fila->addWidget(cxIniOrigen, 1);
    fila->addWidget(b);
    l->addLayout(fila);
    auto* aviso = new QLabel(QStringLiteral("Esta operación es IRREVERSIBLE"), g);
    aviso->setObjectName(QStringLiteral("cxLabel1"));
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    l->addWidget(aviso);
    cxProgressBar1 = new QProgressBar(g);
    cxProgressBar1->setObjectName(QStringLiteral("cxProgressBar1"));
    cxProgressBar1->setValue(0);
    l->addWidget(cxProgressBar1);
    auto* importar = new QPushButton(QStringLiteral("Importar"), g);
    importar->setObjectName(QStringLiteral("cxButton1"));
    connect(importar, &QPushButton::clicked, this, &TdImportarIniAnterior::cxButton1Click);
    l->addWidget(importar, 0, Qt::AlignRight);
    raiz->addWidget(g);
    raiz->addStretch();
    resize(640, 260);
}

void TdImportarIniAnterior::cxButton1Click()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) return;
    cxProgressBar1->setValue(0);
    try {
        importaini::importa(cxIniOrigen->text(), *DMValdrik->IBBasesD1, EmpresaActual,
                            [this](int hechas, int total) {
                                cxProgressBar1->setMaximum(total);
                                cxProgressBar1->setValue(hechas);
                                cxProgressBar1->repaint();
                                return true;
                            });
    } catch (const ErrorImportacion& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Importación de Ini Anterior"));
        return;
    }
    try {
        instal.Lee();
    } catch (const std::exception& e) {
        mensajes::error(QString::fromLocal8Bit(e.what()));
        return;
    }
    mensajes::informa(QStringLiteral("Se recomienda cerrar la sesión y volver a iniciar para que "
                                     "se apliquen los cambios correctamente"));
}

static const bool registradoTdImportarIniAnterior = RegistroClases::instancia().registraClase(
    QStringLiteral("TdImportarIniAnterior"), [](QObject* padre) -> QObject* {
        return new TdImportarIniAnterior(qobject_cast<QWidget*>(padre));
    });
