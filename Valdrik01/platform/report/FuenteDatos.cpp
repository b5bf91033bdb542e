#include "platform/report/FuenteDatos.h"

#include "platform/db/FbDatabase.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/report/ErrorReporte.h"

#include <QSet>

namespace {

ErrorReporte campoInexistente(const QString& nombre)
{
    return ErrorReporte(
        QStringLiteral("El campo \"%1\" no existe en los datos del reporte.").arg(nombre));
}

}  // namespace

QVariant FuenteDatos::valor(const QString& nombre) const
{
    const int n = numeroCampos();
    for (int i = 0; i < n; ++i)
        if (nombreCampo(i).compare(nombre, Qt::CaseInsensitive) == 0) return valor(i);
    throw campoInexistente(nombre);
}

QStringList FuenteDatos::nombresCampo() const
{
    QStringList r;
    const int n = numeroCampos();
    for (int i = 0; i < n; ++i) r << nombreCampo(i);
    return r;
}

// --- FuenteConsulta

FuenteConsulta::FuenteConsulta(FbQuery& consulta) : q_(consulta) { }

void FuenteConsulta::primero()
{
    // The caller may have given the query another statement since the last run.
    leidos_ = -1;
    if (q_.active()) q_.first();
}

void FuenteConsulta::siguiente()
{
    if (q_.active()) q_.next();
}

bool FuenteConsulta::fin() const { return !q_.active() || q_.eof(); }

int FuenteConsulta::numeroCampos() const { return q_.active() ? q_.fieldCount() : 0; }

void FuenteConsulta::leeNombres() const
{
    const int n = numeroCampos();
    if (leidos_ == n && nombres_.size() == n) return;
    nombres_.clear();
    QSet<QString> usados;
    QHash<QString, int> siguiente;  // next suffix to try per repeated name
    for (int i = 0; i < n; ++i) {
        const QString base = q_.fieldName(i).toUpper();
        QString nombre = base;
        if (usados.contains(nombre)) {
            int k = siguiente.value(base, 1);
            do {
                nombre = base + QString::number(k++);
            } while (usados.contains(nombre));
            siguiente[base] = k;
        }
        usados.insert(nombre);
        nombres_ << nombre;
    }
    leidos_ = n;
}

QString FuenteConsulta::nombreCampo(int i) const
{
    leeNombres();
    return nombres_.value(i);
}

QVariant FuenteConsulta::valor(int i) const
{
    if (fin()) return QVariant();
    return q_.field(i).variant();
}

// --- FuenteTablaMemoria

FuenteTablaMemoria::FuenteTablaMemoria(TablaMemoria& tabla) : t_(tabla) { }

bool FuenteTablaMemoria::fin() const { return !t_.active() || fila_ >= t_.recordCount(); }

int FuenteTablaMemoria::numeroCampos() const { return t_.columnCount(); }

QString FuenteTablaMemoria::nombreCampo(int i) const { return t_.columna(i).nombre.toUpper(); }

QVariant FuenteTablaMemoria::valor(int i) const
{
    if (fin()) return QVariant();
    return t_.valor(fila_, i);
}

// --- Registro

std::shared_ptr<const QHash<QString, int>> Registro::indices(const FuenteDatos& fuente)
{
    auto r = std::make_shared<QHash<QString, int>>();
    const int n = fuente.numeroCampos();
    for (int i = 0; i < n; ++i) {
        const QString nombre = fuente.nombreCampo(i).toUpper();
        if (!r->contains(nombre)) r->insert(nombre, i);
    }
    return r;
}

Registro Registro::copia(
    const FuenteDatos& fuente, std::shared_ptr<const QHash<QString, int>> indices)
{
    Registro r;
    r.indices_ = std::move(indices);
    const int n = fuente.numeroCampos();
    r.valores_.resize(n);
    for (int i = 0; i < n; ++i) r.valores_[i] = fuente.valor(i);
    return r;
}

bool Registro::existe(const QString& nombre) const
{
    const QString clave = nombre.toUpper();
    return calculados_.contains(clave) || (indices_ && indices_->contains(clave));
}

QVariant Registro::valor(const QString& nombre) const
{
    const QString clave = nombre.toUpper();
    const auto c = calculados_.constFind(clave);
    if (c != calculados_.constEnd()) return c.value();
    if (indices_) {
        const auto i = indices_->constFind(clave);
        if (i != indices_->constEnd()) return valores_.value(i.value());
    }
    if (!indices_ || indices_->isEmpty()) return QVariant();
    throw campoInexistente(nombre);
}

void Registro::fija(const QString& nombre, const QVariant& valor)
{
    calculados_.insert(nombre.toUpper(), valor);
}
