#include "configscreens/logica/PaginasInstalG.h"

#include "configscreens/logica/Conversiones.h"
#include "platform/rutinas/RutinasBase.h"
#include "settings/VldinstaAjustes.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace instalg {

namespace {

const ajustes::Miembro* miembro(const QString& clave)
{
    static const QHash<QString, const ajustes::Ajuste*> porClave = [] {
        QHash<QString, const ajustes::Ajuste*> h;
        for (const ajustes::Ajuste& a : ajustes::tabla()) {
            if (std::holds_alternative<std::monostate>(a.miembro) || !a.clave) continue;
            const QString k = QString::fromLatin1(a.clave);
            if (!h.contains(k)) h.insert(k, &a);
            const QString w = QString::fromLatin1(a.claveEscrita());
            if (!h.contains(w)) h.insert(w, &a);
        }
        return h;
    }();
    const ajustes::Ajuste* a = porClave.value(clave);
    return a ? &a->miembro : nullptr;
}

// The member as a number or a text, whatever its type in the settings object.
double numero(const ajustes::Miembro& m, const Instalacion& i)
{
    if (auto p = std::get_if<int Instalacion::*>(&m)) return i.**p;
    if (auto p = std::get_if<double Instalacion::*>(&m)) return i.**p;
    if (auto p = std::get_if<float Instalacion::*>(&m)) return i.**p;
    if (auto p = std::get_if<bool Instalacion::*>(&m)) return i.**p ? 1 : 0;
    if (auto p = std::get_if<QString Instalacion::*>(&m))
        return conversion::decimalTexto(i.**p);
    return 0;
}

QString texto(const ajustes::Miembro& m, const Instalacion& i)
{
    if (auto p = std::get_if<QString Instalacion::*>(&m)) return i.**p;
    if (auto p = std::get_if<int Instalacion::*>(&m)) return QString::number(i.**p);
    if (auto p = std::get_if<double Instalacion::*>(&m)) return conversion::generalDecimal(i.**p);
    if (auto p = std::get_if<float Instalacion::*>(&m)) return conversion::generalDecimal(i.**p);
    if (auto p = std::get_if<bool Instalacion::*>(&m)) return QString::number(i.**p ? 1 : 0);
    return QString();
}

void ponNumero(const ajustes::Miembro& m, Instalacion& i, double v)
{
    if (auto p = std::get_if<int Instalacion::*>(&m)) i.**p = static_cast<int>(std::trunc(v));
    else if (auto p = std::get_if<double Instalacion::*>(&m)) i.**p = v;
    else if (auto p = std::get_if<float Instalacion::*>(&m)) i.**p = static_cast<float>(v);
    else if (auto p = std::get_if<bool Instalacion::*>(&m)) i.**p = v != 0;
    else if (auto p = std::get_if<QString Instalacion::*>(&m))
        i.**p = QString::number(static_cast<long long>(std::trunc(v)));
}

void ponTexto(const ajustes::Miembro& m, Instalacion& i, const QString& t)
{
    if (auto p = std::get_if<QString Instalacion::*>(&m)) i.**p = t;
    else ponNumero(m, i, conversion::decimalTexto(t));
}

QString fechaTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("0");
}

}  // namespace

bool enlazado(const QString& clave) { return miembro(clave) != nullptr; }

QString textoAjuste(const QString& clave, const Instalacion& i)
{
    const ajustes::Miembro* m = miembro(clave);
    return m ? texto(*m, i) : QString();
}

void ponTextoAjuste(const QString& clave, Instalacion& i, const QString& t)
{
    if (const ajustes::Miembro* m = miembro(clave)) ponTexto(*m, i, t);
}

bool esEntero(const QString& clave)
{
    const ajustes::Miembro* m = miembro(clave);
    return m && (std::holds_alternative<int Instalacion::*>(*m)
                 || std::holds_alternative<QString Instalacion::*>(*m));
}

QVariant muestra(const Control& c, const Instalacion& i)
{
    if (c.tipo == Tipo::SoloMuestra) return RFCFiscal;
    if (c.tipo == Tipo::ModoFE) {
        const int usar = i.FEUsar, version = i.FEVersion;
        return usar != 0 && version >= 0 && version < c.opciones.size() ? version : 0;
    }
    const ajustes::Miembro* m = miembro(c.clave);
    if (!m) return QVariant();
    switch (c.tipo) {
    case Tipo::Casilla: return numero(*m, i) != 0;
    case Tipo::Codigo: return QString::number(static_cast<long long>(numero(*m, i)));
    case Tipo::Importe: return conversion::generalDecimal(numero(*m, i));
    case Tipo::Numero:
    case Tipo::Decimales: return numero(*m, i);
    case Tipo::TextoEntero: return static_cast<double>(conversion::enteroTexto(texto(*m, i)));
    case Tipo::Lista:
    case Tipo::Radio: return static_cast<int>(numero(*m, i));
    case Tipo::PersonaFiscal: return numero(*m, i) != 0 ? 1 : 0;
    case Tipo::Fecha: return Fec2Date(static_cast<int>(numero(*m, i)));
    case Tipo::FechaTexto:
        return Fec2Date(static_cast<int>(conversion::enteroTexto(texto(*m, i))));
    case Tipo::ListaComas: {
        const QString t = texto(*m, i);
        return t.isEmpty() ? QString() : t.split(QLatin1Char(',')).join(QLatin1Char('\n'));
    }
    case Tipo::ListaBarras: {
        const QString t = texto(*m, i);
        return t.isEmpty() ? QString() : t.split(QLatin1Char('|')).join(QLatin1Char('\n'));
    }
    case Tipo::Etapas: {
        QStringList etapas;
        for (const QString& s : texto(*m, i).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            etapas << QString::number(conversion::enteroTexto(s));
        return etapas;
    }
    case Tipo::Terna: {
        const QStringList partes =
            texto(*m, i).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
        QStringList r;
        for (int k = 0; k < 3; ++k) r << (k < partes.size() ? partes.at(k) : QString());
        return r;
    }
    case Tipo::Texto:
    case Tipo::Clave:
    case Tipo::ListaTexto:
    case Tipo::ListaClave:
    case Tipo::Multilinea:
    case Tipo::Unidad:
    case Tipo::ModoFE:
    case Tipo::SoloMuestra: break;
    }
    return texto(*m, i);
}

void asigna(const Control& c, Instalacion& i, const QVariant& valor)
{
    if (c.tipo == Tipo::SoloMuestra) return;
    if (c.tipo == Tipo::ModoFE) {
        const int indice = valor.toInt();
        i.FEUsar = indice != 0 ? 1 : 0;
        i.FEVersion = indice != 0 ? indice : 0;
        return;
    }
    const ajustes::Miembro* m = miembro(c.clave);
    if (!m) return;
    auto textoLeido = [&] {
        const QString t = valor.toString();
        return c.recortado ? t.trimmed() : t;
    };
    switch (c.tipo) {
    case Tipo::Casilla: ponNumero(*m, i, valor.toBool() ? 1 : 0); return;
    case Tipo::Codigo: ponNumero(*m, i, conversion::enteroTexto(textoLeido())); return;
    case Tipo::Importe: ponNumero(*m, i, conversion::decimalTexto(textoLeido())); return;
    case Tipo::Numero: ponNumero(*m, i, valor.toDouble()); return;
    case Tipo::Decimales: {
        const double d = std::trunc(valor.toDouble());
        ponNumero(*m, i, d < 1 ? 2 : d);
        return;
    }
    case Tipo::TextoEntero:
        ponTexto(*m, i, QString::number(static_cast<long long>(std::trunc(valor.toDouble()))));
        return;
    case Tipo::Lista:
    case Tipo::Radio:
    case Tipo::PersonaFiscal: ponNumero(*m, i, valor.toInt()); return;
    case Tipo::Fecha:
        ponNumero(*m, i, conversion::enteroTexto(fechaTexto(valor.toDate())));
        return;
    case Tipo::FechaTexto: ponTexto(*m, i, fechaTexto(valor.toDate())); return;
    case Tipo::ListaComas: {
        QStringList lineas = valor.toString().split(QLatin1Char('\n'));
        if (valor.toString().isEmpty()) lineas.clear();
        QString t;
        for (const QString& l : lineas) {
            if (!t.isEmpty()) t += QLatin1Char(',');
            t += l;
        }
        ponTexto(*m, i, t);
        return;
    }
    case Tipo::ListaBarras: {
        QString t;
        for (const QString& l : valor.toString().split(QLatin1Char('\n'))) {
            if (!t.isEmpty()) t += QLatin1Char('|');
            t += l.trimmed();
        }
        ponTexto(*m, i, t);
        return;
    }
    case Tipo::Etapas: {
        QString t = QStringLiteral(" ");
        for (const QString& e : valor.toStringList()) {
            if (!t.trimmed().isEmpty()) t += QLatin1Char('|');
            t += QString::number(conversion::enteroTexto(e));
        }
        ponTexto(*m, i, t);
        return;
    }
    case Tipo::Terna: {
        const QStringList t = valor.toStringList();
        auto n = [&](int k) { return k < t.size() ? conversion::enteroTexto(t.at(k)) : 0L; };
        ponTexto(*m, i, QStringLiteral("%1,%2,%3").arg(n(0)).arg(n(1)).arg(n(2)));
        return;
    }
    case Tipo::Unidad: ponTexto(*m, i, valor.toString().left(3)); return;
    case Tipo::Texto:
    case Tipo::Clave:
    case Tipo::ListaTexto:
    case Tipo::ListaClave:
    case Tipo::Multilinea:
    case Tipo::ModoFE:
    case Tipo::SoloMuestra: break;
    }
    ponTexto(*m, i, textoLeido());
}

}  // namespace instalg
