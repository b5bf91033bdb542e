#include "platform/grid/GridPivote.h"

#include <QHeaderView>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {
const QByteArray kMarca = "VPIV1\n";

QString nombreArea(GridPivote::Area a)
{
    switch (a) {
    case GridPivote::Area::Fila: return QStringLiteral("fila");
    case GridPivote::Area::Columna: return QStringLiteral("columna");
    case GridPivote::Area::Filtro: return QStringLiteral("filtro");
    case GridPivote::Area::Datos: return QStringLiteral("datos");
    case GridPivote::Area::Oculto: break;
    }
    return QStringLiteral("oculto");
}

bool areaDeNombre(const QString& n, GridPivote::Area* a)
{
    static const std::map<QString, GridPivote::Area> m{
        {QStringLiteral("fila"), GridPivote::Area::Fila},
        {QStringLiteral("columna"), GridPivote::Area::Columna},
        {QStringLiteral("filtro"), GridPivote::Area::Filtro},
        {QStringLiteral("datos"), GridPivote::Area::Datos},
        {QStringLiteral("oculto"), GridPivote::Area::Oculto}};
    auto it = m.find(n);
    if (it == m.end()) return false;
    *a = it->second;
    return true;
}

QString texto(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) return QLocale::c().toString(v.toDouble(), 'f', 2);
    return v.toString();
}
}  // namespace

GridPivote::GridPivote(QWidget* padre) : QWidget(padre)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    vista_ = new QTableView(this);
    vista_->setObjectName(QStringLiteral("vistaPivote"));
    modelo_ = new QStandardItemModel(this);
    vista_->setModel(modelo_);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vista_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &GridPivote::menuCampos);
    l->addWidget(vista_);
}

void GridPivote::agregaCampo(const QString& nombre, const QString& titulo, Area area, int indice)
{
    Campo c;
    c.nombre = nombre;
    c.titulo = titulo;
    c.area = area;
    c.indice = indice;
    campos_.push_back(c);
    recalcula();
}

void GridPivote::setDatos(std::vector<std::vector<QVariant>> filas)
{
    datos_ = std::move(filas);
    recalcula();
}

const GridPivote::Campo* GridPivote::campo(const QString& nombre) const
{
    for (const Campo& c : campos_)
        if (c.nombre == nombre) return &c;
    return nullptr;
}

void GridPivote::setArea(const QString& nombre, Area area, int indice)
{
    for (Campo& c : campos_)
        if (c.nombre == nombre) {
            c.area = area;
            c.indice = indice;
        }
    recalcula();
    emit disposicionCambiada();
}

void GridPivote::setDescendente(const QString& nombre, bool descendente)
{
    for (Campo& c : campos_)
        if (c.nombre == nombre) c.descendente = descendente;
    recalcula();
    emit disposicionCambiada();
}

std::vector<int> GridPivote::enArea(Area a) const
{
    std::vector<int> r;
    for (int i = 0; i < static_cast<int>(campos_.size()); ++i)
        if (campos_[i].area == a) r.push_back(i);
    std::stable_sort(r.begin(), r.end(),
                     [&](int x, int y) { return campos_[x].indice < campos_[y].indice; });
    return r;
}

void GridPivote::guardaDisposicion(QIODevice& flujo) const
{
    QJsonArray arr;
    for (const Campo& c : campos_)
        arr.append(QJsonObject{{QStringLiteral("nombre"), c.nombre},
                               {QStringLiteral("area"), nombreArea(c.area)},
                               {QStringLiteral("indice"), c.indice},
                               {QStringLiteral("descendente"), c.descendente},
                               {QStringLiteral("expandido"), c.expandido}});
    flujo.write(kMarca);
    flujo.write(QJsonDocument(QJsonObject{{QStringLiteral("campos"), arr}})
                    .toJson(QJsonDocument::Compact));
}

void GridPivote::restauraDisposicion(QIODevice& flujo)
{
    const QByteArray b = flujo.readAll();
    if (!b.startsWith(kMarca))
        throw ErrorDisposicion(QStringLiteral("La configuración guardada no es de este tipo de "
                                              "consulta."));
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(b.mid(kMarca.size()), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ErrorDisposicion(QStringLiteral("La configuración guardada está dañada."));
    // Everything is read before anything changes.
    std::vector<Campo> nuevos = campos_;
    for (const QJsonValue& v : doc.object().value(QStringLiteral("campos")).toArray()) {
        const QJsonObject o = v.toObject();
        Area a;
        if (!areaDeNombre(o.value(QStringLiteral("area")).toString(), &a))
            throw ErrorDisposicion(QStringLiteral("La configuración guardada está dañada."));
        for (Campo& c : nuevos)
            if (c.nombre == o.value(QStringLiteral("nombre")).toString()) {
                c.area = a;
                c.indice = o.value(QStringLiteral("indice")).toInt();
                c.descendente = o.value(QStringLiteral("descendente")).toBool();
                c.expandido = o.value(QStringLiteral("expandido")).toBool();
            }
    }
    campos_ = std::move(nuevos);
    recalcula();
    emit disposicionCambiada();
}

void GridPivote::expandeTodo()
{
    for (Campo& c : campos_) c.expandido = true;
    recalcula();
}

void GridPivote::recalcula()
{
    const std::vector<int> fil = enArea(Area::Fila);
    const std::vector<int> col = enArea(Area::Columna);
    const std::vector<int> dat = enArea(Area::Datos);
    using Clave = std::vector<QString>;
    auto clave = [&](const std::vector<QVariant>& fila, const std::vector<int>& cs) {
        Clave k;
        for (int c : cs) k.push_back(c < static_cast<int>(fila.size()) ? texto(fila[c]) : QString());
        return k;
    };
    auto menor = [&](const std::vector<int>& cs) {
        return [&, cs](const Clave& a, const Clave& b) {
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i] == b[i]) continue;
                const bool m = a[i] < b[i];
                return campos_[cs[i]].descendente ? !m : m;
            }
            return false;
        };
    };
    std::vector<Clave> clavesFila, clavesCol;
    std::map<std::pair<Clave, Clave>, std::vector<double>> sumas;
    for (const auto& f : datos_) {
        const Clave kf = clave(f, fil), kc = clave(f, col);
        if (std::find(clavesFila.begin(), clavesFila.end(), kf) == clavesFila.end())
            clavesFila.push_back(kf);
        if (std::find(clavesCol.begin(), clavesCol.end(), kc) == clavesCol.end())
            clavesCol.push_back(kc);
        auto& s = sumas[{kf, kc}];
        s.resize(dat.size());
        for (size_t i = 0; i < dat.size(); ++i)
            if (dat[i] < static_cast<int>(f.size())) s[i] += f[dat[i]].toDouble();
    }
    std::sort(clavesFila.begin(), clavesFila.end(), menor(fil));
    std::sort(clavesCol.begin(), clavesCol.end(), menor(col));

    modelo_->clear();
    QStringList enc;
    for (int c : fil) enc << campos_[c].titulo;
    const int nd = static_cast<int>(std::max<size_t>(dat.size(), 1));
    for (const Clave& kc : clavesCol)
        for (int d = 0; d < nd; ++d) {
            QStringList partes(kc.begin(), kc.end());
            if (!dat.empty()) partes << campos_[dat[d]].titulo;
            enc << partes.join(QStringLiteral(" / "));
        }
    modelo_->setColumnCount(enc.size());
    modelo_->setHorizontalHeaderLabels(enc);
    for (const Clave& kf : clavesFila) {
        QList<QStandardItem*> fila;
        for (const QString& v : kf) fila << new QStandardItem(v);
        for (const Clave& kc : clavesCol) {
            auto it = sumas.find({kf, kc});
            for (int d = 0; d < nd; ++d) {
                QString t;
                if (it != sumas.end() && !dat.empty())
                    t = QLocale::c().toString(it->second[d], 'f', 2);
                auto* item = new QStandardItem(t);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                fila << item;
            }
        }
        modelo_->appendRow(fila);
    }
}

QStringList GridPivote::encabezados() const
{
    QStringList r;
    for (int c = 0; c < modelo_->columnCount(); ++c)
        r << modelo_->headerData(c, Qt::Horizontal).toString();
    return r;
}

QString GridPivote::celda(int fila, int columna) const
{
    return modelo_->index(fila, columna).data().toString();
}

int GridPivote::filas() const { return modelo_->rowCount(); }

void GridPivote::menuCampos(const QPoint& p)
{
    QMenu menu(this);
    for (const Campo& c : campos_) {
        QMenu* sub = menu.addMenu(c.titulo);
        const std::pair<Area, QString> destinos[] = {
            {Area::Fila, QStringLiteral("A filas")},
            {Area::Columna, QStringLiteral("A columnas")},
            {Area::Filtro, QStringLiteral("A filtros")},
            {Area::Datos, QStringLiteral("A datos")},
            {Area::Oculto, QStringLiteral("Ocultar")}};
        for (const auto& d : destinos) {
            QAction* a = sub->addAction(d.second);
            const QString nombre = c.nombre;
            const Area area = d.first;
            connect(a, &QAction::triggered, this, [this, nombre, area] {
                setArea(nombre, area, static_cast<int>(enArea(area).size()));
            });
        }
        QAction* orden = sub->addAction(QStringLiteral("Orden descendente"));
        orden->setCheckable(true);
        orden->setChecked(c.descendente);
        const QString nombre = c.nombre;
        connect(orden, &QAction::toggled, this,
                [this, nombre](bool on) { setDescendente(nombre, on); });
    }
    menu.exec(vista_->horizontalHeader()->mapToGlobal(p));
}
