#include "Skins.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace skins {

namespace {

QString actual_ = QStringLiteral("Sharp");

enum class Aspecto { Claro, Oscuro, Azul, Calido, Verde, Plata };

Aspecto aspectoDe(const QString& n)
{
    static const QStringList oscuros = {"Black", "Darkroom", "DarkSide", "Office2007Black",
                                        "Office2010Black", "Coffee", "MoneyTwins"};
    static const QStringList azules = {"Blue", "Office2007Blue", "Office2010Blue", "LiquidSky",
                                       "LondonLiquidSky", "GlassOceans", "Seven", "Xmas2008Blue",
                                       "iMaginary"};
    static const QStringList calidos = {"Caramel", "Pumpkin", "Summer2008", "Lilian", "Valentine",
                                        "Office2007Pink"};
    static const QStringList verdes = {"Springtime", "Office2007Green"};
    static const QStringList plata = {"Silver", "Office2007Silver", "Office2010Silver", "Foggy",
                                      "McSkin", "Stardust"};
    if (oscuros.contains(n)) return Aspecto::Oscuro;
    if (azules.contains(n)) return Aspecto::Azul;
    if (calidos.contains(n)) return Aspecto::Calido;
    if (verdes.contains(n)) return Aspecto::Verde;
    if (plata.contains(n)) return Aspecto::Plata;
    return Aspecto::Claro;
}

QPalette paleta(Aspecto a)
{
    QColor ventana, base, texto, resalte, boton;
    switch (a) {
    case Aspecto::Oscuro:
        ventana = QColor(53, 53, 53); base = QColor(35, 35, 35); texto = Qt::white;
        resalte = QColor(42, 130, 218); boton = QColor(60, 60, 60);
        break;
    case Aspecto::Azul:
        ventana = QColor(214, 228, 245); base = Qt::white; texto = QColor(21, 37, 61);
        resalte = QColor(51, 122, 204); boton = QColor(196, 216, 240);
        break;
    case Aspecto::Calido:
        ventana = QColor(247, 234, 214); base = QColor(255, 250, 242); texto = QColor(74, 45, 18);
        resalte = QColor(214, 118, 38); boton = QColor(240, 218, 186);
        break;
    case Aspecto::Verde:
        ventana = QColor(226, 240, 219); base = Qt::white; texto = QColor(30, 56, 24);
        resalte = QColor(76, 153, 60); boton = QColor(208, 232, 196);
        break;
    case Aspecto::Plata:
        ventana = QColor(232, 234, 237); base = Qt::white; texto = QColor(32, 33, 36);
        resalte = QColor(110, 120, 135); boton = QColor(218, 221, 226);
        break;
    case Aspecto::Claro:
        ventana = QColor(240, 240, 240); base = Qt::white; texto = Qt::black;
        resalte = QColor(0, 120, 215); boton = QColor(230, 230, 230);
        break;
    }
    QPalette p;
    p.setColor(QPalette::Window, ventana);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, ventana);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Button, boton);
    p.setColor(QPalette::ButtonText, texto);
    p.setColor(QPalette::Highlight, resalte);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::Disabled, QPalette::Text, texto.lighter(a == Aspecto::Oscuro ? 60 : 250));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               a == Aspecto::Oscuro ? QColor(120, 120, 120) : QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::WindowText,
               a == Aspecto::Oscuro ? QColor(120, 120, 120) : QColor(150, 150, 150));
    return p;
}

}  // namespace

const QStringList& nombres()
{
    static const QStringList l = {
        "Black", "Blue", "Caramel", "Coffee", "Darkroom", "DarkSide", "Foggy", "GlassOceans",
        "iMaginary", "Lilian", "LiquidSky", "LondonLiquidSky", "McSkin", "MoneyTwins",
        "Office2007Black", "Office2007Blue", "Office2007Green", "Office2007Pink",
        "Office2007Silver", "Office2010Black", "Office2010Blue", "Office2010Silver", "Pumpkin",
        "Seven", "Sharp", "Silver", "Springtime", "Stardust", "Summer2008", "UserSkin",
        "Valentine", "Xmas2008Blue"};
    return l;
}

QStringList menu()
{
    QStringList l = nombres();
    l.removeAll(QStringLiteral("UserSkin"));
    return l;
}

void aplica(const QString& nombre)
{
    actual_ = nombre;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion"))) app->setStyle(estilo);
    app->setPalette(paleta(aspectoDe(nombre)));
}

QString actual() { return actual_; }

}  // namespace skins
