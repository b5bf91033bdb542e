#include "catalogs/DirectorioContactos.h"

#include "dataobjects/Vlddmdirec.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

namespace {
// Engines busy with a conflicting save answer with a conflict; the save is run again
// against what the other committed.
constexpr int kIntentos = 20;
}  // namespace

int enteroInicial(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i).isSpace()) ++i;
    qsizetype inicio = i;
    if (i < texto.size() && (texto.at(i) == u'-' || texto.at(i) == u'+')) ++i;
    const qsizetype digitos = i;
    while (i < texto.size() && texto.at(i).isDigit() && texto.at(i).unicode() < 128) ++i;
    if (i == digitos) return 0;
    bool ok = false;
    const qlonglong n = texto.mid(inicio, i - inicio).toLongLong(&ok);
    if (!ok || n > INT_MAX || n < INT_MIN) return 0;
    return static_cast<int>(n);
}

DirectorioContactos::DirectorioContactos(FbDatabase& db) : db_(db), tabla_(instal.nombreTabla(QStringLiteral("DIREC_"))) {}

const QStringList& DirectorioContactos::columnas() { return cDMDirectorio::columnas(); }

const QVariantMap& DirectorioContactos::fijas()
{
    static const QVariantMap m = {{QStringLiteral("NICKNAME"), QString()},
                                  {QStringLiteral("GRUPOREL"), 0},
                                  {QStringLiteral("STATUS"), 0}};
    return m;
}

const QStringList& DirectorioContactos::perfil()
{
    static const QStringList l = QStringLiteral("SEXO TAMZAPATO PANTALONW PANTALONH CAMISAW CAMISAH SOMBRERO "
                                                "COLORPIEL TIPOPELO ALTO PESO ALERGIAS TIPOSANGRE MESSENGERUSR "
                                                "MESSENGERTYPE SALUDO")
                                     .split(u' ');
    return l;
}

int DirectorioContactos::siguienteCodigo()
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select coalesce(max(Codigo), 0) as ULTIMO from %1").arg(tabla_));
    q.open();
    return q.fieldByName(QStringLiteral("ULTIMO")).asInteger() + 1;
}

bool DirectorioContactos::existe(int codigo)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select count(*) as CUANTOS from %1 where Codigo = :codigo").arg(tabla_));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    return q.fieldByName(QStringLiteral("CUANTOS")).asInteger() > 0;
}

QList<int> DirectorioContactos::codigos()
{
    QList<int> l;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select distinct Codigo from %1 order by Codigo").arg(tabla_));
    q.open();
    for (; !q.eof(); q.next()) l << q.field(0).asInteger();
    return l;
}

QVariantMap DirectorioContactos::lee(int codigo)
{
    // The data object's select carries the joins of every name the form shows; a failure
    // to open it is in the activity log and shows as no contact.
    QVariantMap m;
    cDMDirectorio dm(db_);
    dm.preparaSelect();
    dm.ParamByName(QStringLiteral("codigo")).setInteger(codigo);
    dm.Open();
    if (!dm.GetActive() || dm.GetEof()) return m;
    static const QStringList nombres = QStringLiteral("NOMPAIS NOMEST NOMMUNI NOMPOBL NOMCOLO NOMTIPCLT NOMCLACLT "
                                                      "NOMGRUPO NOMPROF NOMDEPTO NOMPUESTO NOMJEFE NOMASISTENTE "
                                                      "NOMCLTE NOMPROV NOMNACION TRABAJONOMBRE")
                                           .split(u' ');
    for (const QString& c : columnas() + nombres) m.insert(c.toUpper(), dm.FieldByName(c).variant());
    dm.Commit();
    return m;
}

int DirectorioContactos::graba(const QVariantMap& valores, bool nuevo)
{
    int codigo = valores.value(QStringLiteral("CODIGO")).toInt();
    for (int intento = 1;; ++intento) {
        FbTransaction tr(db_);
        try {
            const bool inserta = nuevo || ![&] {
                FbQuery q(db_, &tr);
                q.setSQL(QStringLiteral("select count(*) from %1 where Codigo = :codigo").arg(tabla_));
                q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
                q.open();
                return q.field(0).asInteger() > 0;
            }();
            if (inserta) {
                // Every workstation numbering a new contact locks the same row (the
                // lowest contact) first, so they number one after the other; what the
                // others committed meanwhile is read after the lock is held.
                FbQuery bloqueo(db_, &tr);
                bloqueo.setSQL(QStringLiteral("select Codigo from %1 where Codigo = (select min(Codigo) from %1) "
                                              "with lock")
                                   .arg(tabla_));
                bloqueo.open();
                for (; !bloqueo.eof(); bloqueo.next()) {
                }
                FbQuery usado(db_, &tr);
                usado.setSQL(QStringLiteral("select (select count(*) from %1 where Codigo = :codigo), "
                                            "(select coalesce(max(Codigo), 0) from %1) from rdb$database")
                                 .arg(tabla_));
                usado.paramByName(QStringLiteral("codigo")).setInteger(codigo);
                usado.open();
                const int ultimo = usado.field(1).asInteger();
                if (usado.field(0).asInteger() > 0) codigo = ultimo + 1;
            }
            if (DMValdrik && DMValdrik->logActividad)
                DMValdrik->logActividad->guardaRegistro(
                    1, inserta ? QStringLiteral("Guardando") : QStringLiteral("Modificando"),
                    QStringLiteral("DirectorioContactos::graba"), __LINE__,
                    QStringLiteral("Directorio: ") + QString::number(codigo), 0, QString(), 0);
            FbQuery q(db_, &tr);
            const QStringList& cols = columnas();
            if (inserta) {
                q.setSQL(QStringLiteral("insert into %1 (%2)\nvalues (:%3)")
                             .arg(tabla_, cols.join(QStringLiteral(", ")), cols.join(QStringLiteral(", :"))));
            } else {
                QStringList sets;
                for (const QString& c : cols.mid(1)) sets << QStringLiteral("%1 = :%1").arg(c);
                q.setSQL(QStringLiteral("update %1 set %2\nwhere Codigo = :CODIGO").arg(tabla_, sets.join(", ")));
            }
            for (const QString& c : cols) {
                const QString k = c.toUpper();
                FbParam& p = q.paramByName(c);
                if (k == QLatin1String("CODIGO"))
                    p.setInteger(codigo);
                else if (fijas().contains(k))
                    fijas().value(k).typeId() == QMetaType::Int ? p.setInteger(fijas().value(k).toInt())
                                                                : p.setString(fijas().value(k).toString());
                else if (perfil().contains(k) || !valores.contains(k) || valores.value(k).isNull())
                    p.setNull();
                else if (valores.value(k).typeId() == QMetaType::QString)
                    p.setString(valores.value(k).toString());
                else if (valores.value(k).typeId() == QMetaType::Double)
                    p.setDouble(valores.value(k).toDouble());
                else
                    p.setInteger(valores.value(k).toLongLong());
            }
            q.execute();
            tr.commit();
            return codigo;
        } catch (const FbError& e) {
            tr.deshaceSinFallar();
            if (e.esConflicto() && intento < kIntentos) continue;
            throw;
        }
    }
}

void DirectorioContactos::borra(int codigo)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Eliminando"),
                                                QStringLiteral("DirectorioContactos::borra"), __LINE__,
                                                QStringLiteral("Directorio: ") + QString::number(codigo), 0,
                                                QString(), 0);
    FbTransaction tr(db_);
    try {
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("delete from %1 where Codigo = :codigo").arg(tabla_));
        q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
        q.execute();
        tr.commit();
    } catch (const FbError&) {
        tr.deshaceSinFallar();
        throw;
    }
}
