#include "screens/ArchivosArticulo.h"
#include "screens/EligeArchivo.h"

#include "dataobjects/AlmacenArchivos.h"

#include "dialogs/SelComun.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {

PaginaArchivosArticulo::Selector& selector()
{
    static PaginaArchivosArticulo::Selector s = [](QWidget* padre) { return eligeArchivoAdjunto(padre); };
    return s;
}

PaginaArchivosArticulo::Abridor& abridor()
{
    static PaginaArchivosArticulo::Abridor a = [](const QString& ruta) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    };
    return a;
}

QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }


}  // namespace

namespace archivos {

AlmacenArchivos::Dueno dueno(const QString& codArt)
{
    AlmacenArchivos::Dueno d;
    d.tipo = kTipoArticulo;
    d.codArt = codArt.trimmed();
    return d;
}

int agrega(FbDatabase& db, const QString& codArt, const QString& ruta)
{
    return AlmacenArchivos(db).agrega(dueno(codArt), ruta);
}

void describe(FbDatabase& db, int codigo, const QString& descripcion)
{
    AlmacenArchivos(db).describe(codigo, descripcion);
}

bool quita(FbDatabase& db, const QString& codArt, int codigo)
{
    return AlmacenArchivos(db).quita(dueno(codArt), codigo);
}

QString nombreSeguro(const QString& nomArch, const QString& extension)
{
    QString base = QFileInfo(QString(nomArch).replace(u'\\', u'/')).completeBaseName();
    base.remove(u'/').remove(u':');
    while (base.startsWith(u'.')) base.remove(0, 1);
    if (base.trimmed().isEmpty()) base = QStringLiteral("archivo");
    QString ext = extension.trimmed();
    ext.remove(u'/').remove(u'\\').remove(u':');
    if (!ext.isEmpty() && !ext.startsWith(u'.')) ext.prepend(u'.');
    return base + ext;
}

QString escribeTemporal(FbDatabase& db, int codigo)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select NomArch, Extension, Archivo from %1 where Codigo = :codigo").arg(tabla("ARCHI_")));
    q.paramByName(QStringLiteral("codigo")).set(codigo);
    q.open();
    if (q.eof()) throw std::runtime_error("El archivo ya no existe.");
    const QString nombre = nombreSeguro(q.fieldByName(QStringLiteral("NOMARCH")).asString(),
                                        q.fieldByName(QStringLiteral("EXTENSION")).asString());
    const QByteArray contenido = q.fieldByName(QStringLiteral("ARCHIVO")).asBytes();
    tr.commit();
    QString usuario = UsuarioActual;
    usuario.remove(u'/').remove(u'\\').remove(u':');
    const QString carpeta = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                .filePath(QStringLiteral("valdrik-%1").arg(usuario.isEmpty() ? QStringLiteral("usuario") : usuario));
    if (!QDir().mkpath(carpeta))
        throw std::runtime_error(QStringLiteral("No se pudo crear la carpeta %1.").arg(carpeta).toStdString());
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString ruta = QDir(carpeta).filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenido) != contenido.size())
        throw std::runtime_error(QStringLiteral("No se pudo escribir %1: %2").arg(ruta, f.errorString()).toStdString());
    return ruta;
}

}  // namespace archivos

void PaginaArchivosArticulo::setSelector(Selector s) { selector() = std::move(s); }
void PaginaArchivosArticulo::setAbridor(Abridor a) { abridor() = std::move(a); }

PaginaArchivosArticulo::PaginaArchivosArticulo(QWidget* padre) : QWidget(padre)
{
    FbDatabase& db = *DMValdrik->IBBasesD1;
    tr_ = std::make_unique<FbTransaction>(db, FbTransaction::Modo::SoloLectura);
    q_ = std::make_unique<FbQuery>(db, tr_.get());
    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Archivos registrados para el cliente"), this);
    auto* lg = new QVBoxLayout(grupo);
    modelo_ = new ModeloConsulta(q_.get(), this);
    modelo_->agregaColumna(QStringLiteral("NOMARCH"), QStringLiteral("Archivo"));
    modelo_->agregaColumna(QStringLiteral("OBSERV"), QStringLiteral("Descripción"));
    modelo_->agregaColumna(QStringLiteral("FECHA"), QStringLiteral("Fecha"), MascaraColumna::fechaEntera());
    grid_ = new GridDatos(grupo);
    grid_->setObjectName(QStringLiteral("cxGridArchivos"));
    grid_->setModelo(modelo_);
    grid_->setAjustarColumnas(true);
    lg->addWidget(grid_);
    auto* botones = new QHBoxLayout;
    bAgregar = new QPushButton(QStringLiteral("Agregar"), grupo);
    bVer = new QPushButton(QStringLiteral("Ver"), grupo);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), grupo);
    for (QPushButton* b : {bAgregar, bVer, bBorrar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    lg->addLayout(botones);
    raiz->addWidget(grupo);
    connect(bAgregar, &QPushButton::clicked, this, &PaginaArchivosArticulo::agregarClick);
    connect(bVer, &QPushButton::clicked, this, &PaginaArchivosArticulo::verClick);
    connect(bBorrar, &QPushButton::clicked, this, &PaginaArchivosArticulo::borrarClick);
    ajustaBotones();
}

PaginaArchivosArticulo::~PaginaArchivosArticulo() { modelo_->cierra(); }

void PaginaArchivosArticulo::ajustaBotones()
{
    const bool hay = modelo_->rowCount() > 0;
    bVer->setEnabled(hay);
    bBorrar->setEnabled(hay);
}

void PaginaArchivosArticulo::prepara(const QString& codArt)
{
    codArt_ = codArt.trimmed();
    const int fila = grid_->filaActual();
    modelo_->cierra();
    q_->close();
    try {
        if (tr_->inTransaction()) tr_->commit();
        q_->setSQL(QStringLiteral("select ad.CodArt, ad.Codigo, ad.Fecha, ad.Hora, ad.Usuario, a.NomArch, a.Extension, "
                                  "a.Observ\nfrom %1 ad\njoin %2 a on (a.Codigo = ad.Codigo)\nwhere ad.Tipo = :tipo and "
                                  "ad.CodArt = :codart\nOrder by ad.Codigo")
                       .arg(tabla("ARDO2_"), tabla("ARCHI_")));
        q_->paramByName(QStringLiteral("tipo")).set(archivos::kTipoArticulo);
        q_->paramByName(QStringLiteral("codart")).set(codArt_);
        modelo_->abre();
        while (modelo_->canFetchMore({})) modelo_->fetchMore({});
        if (modelo_->rowCount() > 0) grid_->setFilaActual(std::clamp(fila, 0, modelo_->rowCount() - 1));
    } catch (const FbError& e) {
        modelo_->cierra();
        mensajes::error(e.mensaje());
    }
    ajustaBotones();
}

void PaginaArchivosArticulo::agregarClick()
{
    if (codArt_.isEmpty()) return;
    const QString ruta = selector()(this);
    if (ruta.isEmpty()) return;  // cancelled: nothing added
    try {
        archivos::agrega(*DMValdrik->IBBasesD1, codArt_, ruta);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    } catch (const std::runtime_error& e) {
        mensajes::error(QString::fromUtf8(e.what()));
    }
    prepara(codArt_);
}

void PaginaArchivosArticulo::verClick()
{
    const int f = grid_->filaActual();
    if (f < 0 || f >= modelo_->rowCount()) return;
    try {
        abridor()(archivos::escribeTemporal(*DMValdrik->IBBasesD1, modelo_->valor(f, QStringLiteral("CODIGO")).toInt()));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    } catch (const std::runtime_error& e) {
        mensajes::error(QString::fromUtf8(e.what()));
    }
}

void PaginaArchivosArticulo::borrarClick()
{
    const int f = grid_->filaActual();
    if (f < 0 || f >= modelo_->rowCount()) return;
    const int codigo = modelo_->valor(f, QStringLiteral("CODIGO")).toInt();
    if (!mensajes::pregunta(QStringLiteral("¿Desea eliminar el registro seleccionado? \nNOTA: Es posible que no pueda "
                                           "recuperar el archivo registrado."),
                            QStringLiteral("Confirmación")))
        return;
    try {
        archivos::quita(*DMValdrik->IBBasesD1, codArt_, codigo);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    prepara(codArt_);
}
