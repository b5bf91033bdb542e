#include "cfdi/dialogs/VldCFDEnvEMail.h"

#include "platform/db/FbDatabase.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/net/CorreoSmtp.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Valdrik");

bool existe(const QString& ruta) { return !ruta.trimmed().isEmpty() && QFileInfo(ruta.trimmed()).isFile(); }

QString opcionUsuario(const QString& clave)
{
    try {
        return TIniFirebird(EmpresaActual, DMValdrik->IBBasesD1, SistemaActual)
            .ReadString(UsuarioActual, clave, QStringLiteral("No"));
    } catch (const FbError&) {
        return QStringLiteral("No");
    }
}

}  // namespace

TdCFDEnvEMail::TdCFDEnvEMail(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdCFDEnvEMail"));
    setWindowTitle(QStringLiteral("Envío de CFDI por E-Mail"));
    auto* cuerpo = new QVBoxLayout(this);
    auto* forma = new QFormLayout;
    lbServidor = new QLabel(QStringLiteral("<Debe configurar un servidor SMTP>"), this);
    lbCuenta = new QLabel(QStringLiteral("<Debe configurar una cuenta>"), this);
    forma->addRow(QStringLiteral("Servidor SMTP:"), lbServidor);
    forma->addRow(QStringLiteral("Cuenta:"), lbCuenta);
    cxDestinatarios = new QLineEdit(this);
    cxDestinatarios->setObjectName(QStringLiteral("cxDestinatarios"));
    cxDestinatarios->setToolTip(QStringLiteral("Separe los destinatarios por coma."));
    cxDestinatarios->setPlaceholderText(QStringLiteral("Separe los destinatarios por coma."));
    forma->addRow(QStringLiteral("Destinatarios:"), cxDestinatarios);
    cuerpo->addLayout(forma);
    auto* grupo = new QGroupBox(QStringLiteral("Documentos a enviar"), this);
    auto* lg = new QVBoxLayout(grupo);
    lsDocumentos = new QListWidget(grupo);
    lg->addWidget(lsDocumentos);
    chkCopiaCliente = new QCheckBox(QStringLiteral("Enviar copia CFDI de Cliente."), grupo);
    chkCopiaCliente->setVisible(false);
    lg->addWidget(chkCopiaCliente);
    cuerpo->addWidget(grupo);
    auto* forma2 = new QFormLayout;
    cxTitulo = new QLineEdit(QStringLiteral("Envio de CFDI"), this);
    forma2->addRow(QStringLiteral("Título:"), cxTitulo);
    cuerpo->addLayout(forma2);
    cuerpo->addWidget(new QLabel(QStringLiteral("Comentarios"), this));
    cxComentarios = new QPlainTextEdit(QStringLiteral("Se adjuntan documentos de CFDI."), this);
    cuerpo->addWidget(cxComentarios);
    auto* nota = new QLabel(QStringLiteral("Nota: Es requerido enviar el comprobante, verifique los datos por favor."), this);
    nota->setWordWrap(true);
    cuerpo->addWidget(nota);
    btnEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    cuerpo->addWidget(btnEnviar, 0, Qt::AlignRight);
    connect(btnEnviar, &QPushButton::clicked, this, [this] { enviarCorreo(); });
    resize(620, 520);
}

TdCFDEnvEMail::~TdCFDEnvEMail() = default;

QString TdCFDEnvEMail::archivoDepuracion()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("log-email.txt"));
}

void TdCFDEnvEMail::avisa(const QString& texto)
{
    if (!automatico) mensajes::advierte(texto, kTitulo);
}

QString TdCFDEnvEMail::llena(QString t) const
{
    t.replace(QStringLiteral("RFCCte"), rfcCliente);
    t.replace(QStringLiteral("NomCte"), nombreCliente);
    t.replace(QStringLiteral("DirCte"), direccionCliente);
    t.replace(QStringLiteral("SerieDoc"), serie);
    t.replace(QStringLiteral("NoDocto"), QString::number(noDocto));
    t.replace(QStringLiteral("FechaDoc"), MascaraColumna::fechaEntera().texto(fechaDocto));
    return t;
}

void TdCFDEnvEMail::poneTituloyMsg()
{
    cxTitulo->setText(llena(instal.tituloMail));
    cxComentarios->setPlainText(llena(instal.comentMail));
}

void TdCFDEnvEMail::iniciarForma(bool cargarDestinatarios, bool sinVerificarArchivos)
{
    if (!instal.FESMTPServidor.trimmed().isEmpty()) lbServidor->setText(instal.FESMTPServidor);
    if (!instal.FESMTPCuenta.trimmed().isEmpty()) lbCuenta->setText(instal.FESMTPCuenta);
    poneTituloyMsg();
    if (!sinVerificarArchivos) {
        const bool hayXML = existe(archivoXML);
        const bool hayPDF = existe(archivoPDF);
        if (!hayXML && !sinXML)
            avisa(QStringLiteral("Atención, no se ha podido encontrar el archivo XML indicado para el envio."));
        if (!hayPDF) avisa(QStringLiteral("Atención, no se ha podido encontrar el archivo PDF indicado para el envio."));
        if (!hayXML && !sinXML && !hayPDF) {
            btnEnviar->setEnabled(false);
            return;
        }
    }
    if (instal.FESMTPServidor.trimmed().isEmpty()) {
        if (!automatico) {
            mensajes::advierte(QStringLiteral("Atención, aun no se ha configurado un servidor de correo."), kTitulo);
            btnEnviar->setEnabled(false);
        }
        return;
    }
    const QString bloquea = opcionUsuario(QStringLiteral("Envio de Correo: Bloquear destinatarios"));
    depurar = !opcionUsuario(QStringLiteral("Envio de Correo: Debug")).startsWith(u'N');
    const bool bloqueados = bloquea.trimmed().toUpper() == QLatin1String("SI") && !Administrador;
    if (cargarDestinatarios) {
        QStringList lista;
        auto lee = [&](const QString& sql) {
            try {
                FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
                FbQuery q(*DMValdrik->IBBasesD1, &tr);
                q.setSQL(sql);
                q.paramByName(QStringLiteral("CLIENTE")).set(cliente);
                if (q.hasParam(QStringLiteral("TIPOPROV")))
                    q.paramByName(QStringLiteral("TIPOPROV")).set(instal.tipoProveedores);
                q.open();
                for (; !q.eof(); q.next()) {
                    const QString d = q.field(0).asString().trimmed();
                    if (!d.isEmpty()) lista << d;
                }
            } catch (const FbError&) {
                // the addresses read so far stay
            }
        };
        // The directory holds the contacts of customers and of suppliers under the same
        // party numbers; only the customer's own contacts are its recipients.
        lee(QStringLiteral("select E_Mail from %1 where Empresa=:CLIENTE and coalesce(Tipo, 0)<>:TIPOPROV order by Codigo")
                .arg(instal.nombreTabla(QStringLiteral("DIREC_"))));
        lee(QStringLiteral("select EMail from %1 where Codigo=:CLIENTE").arg(instal.nombreTabla(QStringLiteral("CLIEM_"))));
        cxDestinatarios->setText(lista.join(u',').trimmed());
    }
    lsDocumentos->clear();
    for (const QString& a : {archivoXML, archivoPDF, archivoAdicional, archivoPDFCliente})
        if (existe(a)) lsDocumentos->addItem(a.trimmed());
    chkCopiaCliente->setVisible(existe(archivoPDFCliente));
    cxDestinatarios->setReadOnly(bloqueados);
}

void TdCFDEnvEMail::alMostrar()
{
    if (cxDestinatarios->isReadOnly() || !cxDestinatarios->text().trimmed().isEmpty())
        btnEnviar->setFocus();
    else
        cxDestinatarios->setFocus();
}

void TdCFDEnvEMail::enviarCorreo()
{
    const QString host = instal.FESMTPServidor.trimmed();
    if (host.isEmpty()) {
        avisa(QStringLiteral("ERROR: *** Servidor de correo no encontrado, verifique configuración."));
        return;
    }
    correo::Servidor s;
    s.host = host;
    s.puerto = instal.FESMTPPuerto > 0 ? instal.FESMTPPuerto : 25;
    s.usuario = instal.FESMTPCuenta;
    s.clave = instal.FESMTPClave;
    s.autentica = instal.FESMTPAuthType != 1;
    s.starttls = instal.FESMTPRequiereSSL != 0;

    correo::Mensaje m;
    m.de = instal.FESMTPEMail.trimmed().isEmpty() ? instal.FESMTPCuenta : instal.FESMTPEMail;
    m.nombreDe = instal.cianom;
    m.responderA = instal.FESMTPEMail;
    m.asunto = cxTitulo->text().trimmed();
    m.cuerpo = cxComentarios->toPlainText().trimmed();
    m.para = correo::direcciones(cxDestinatarios->text());
    m.cc = correo::direcciones(instal.FESMTPCc);
    const bool copia = chkCopiaCliente->isVisible() && chkCopiaCliente->isChecked();
    if (existe(archivoXML)) m.adjuntos.push_back({archivoXML.trimmed(), QStringLiteral("text/xml")});
    if (existe(archivoPDF) && !copia) m.adjuntos.push_back({archivoPDF.trimmed(), QString()});
    if (existe(archivoAdicional)) m.adjuntos.push_back({archivoAdicional.trimmed(), QString()});
    if (copia && existe(archivoPDFCliente)) m.adjuntos.push_back({archivoPDFCliente.trimmed(), QString()});

    QFile depuracion(archivoDepuracion());
    correo::Traza traza;
    if (depurar && depuracion.open(QIODevice::Append | QIODevice::Text)) {
        traza = [&depuracion](const QString& linea) {
            depuracion.write((linea + u'\n').toUtf8());
        };
    }
    try {
        correo::envia(s, m, traza);
    } catch (const correo::ErrorCorreo& e) {
        if (e.tipo() == correo::ErrorCorreo::Tipo::Conexion)
            avisa(QStringLiteral("Problema al Conectarse al Servidor de Correo: *** %1").arg(e.mensaje()));
        else
            avisa(QStringLiteral("ERROR: *** %1").arg(e.mensaje()));
        if (automatico) throw;
        return;
    }
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(
            3, QStringLiteral("Envio correcto de Correo a los destinatarios %1 Cliente:%2").arg(cxDestinatarios->text().trimmed()).arg(cliente),
            QStringLiteral("VldCFDEnvEMail"), 1, QStringLiteral(" "), tipoDocto, serie, noDocto);
    if (automatico) {
        enviado = 1;
        return;
    }
    if (mensajes::muestra(QStringLiteral("Mensaje enviado a los destinatarios asignados,\n"
                                         "comuniquese con destinatario para validar la correcta recepcion de los archivos.\n"
                                         "¿Desea salir del envio de correo?"),
                          kTitulo, mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) == mensajes::Si) {
        enviado = 1;
        accept();
    }
}

static const bool valdrik_registrada_TdCFDEnvEMail = RegistroClases::instancia().registraClase(
    QStringLiteral("TdCFDEnvEMail"),
    [](QObject* padre) -> QObject* { return new TdCFDEnvEMail(qobject_cast<QWidget*>(padre)); });
