#include "Skins.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

// The skins' own look over Fusion: the boxes of check boxes and radio buttons get an
// edge in the text colour, since Fusion draws it a shade darker than the window, which
// on a dark skin leaves an unchecked box invisible.
class EstiloSkin : public QProxyStyle {
public:
    EstiloSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* op, QPainter* p,
                       const QWidget* w) const override
    {
        QProxyStyle::drawPrimitive(pe, op, p, w);
        if (pe != PE_IndicatorCheckBox && pe != PE_IndicatorRadioButton) return;
        const bool activo = op->state & State_Enabled;
        QColor borde = op->palette.color(activo ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, pe == PE_IndicatorRadioButton);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(borde, 1));
        const QRectF r = QRectF(op->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (pe == PE_IndicatorRadioButton)
            p->drawEllipse(r);
        else
            p->drawRect(r);
        if (op->state & State_HasFocus) {
            p->setPen(QPen(op->palette.color(QPalette::Highlight), 1));
            p->drawRect(QRectF(op->rect).adjusted(-1.5, -1.5, 1.5, 1.5));
        }
        p->restore();
    }
};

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
    // Disabled text dimmer than the text, still readable on its background (a contrast of
    // at least 3 to 1), on every skin.
    const QColor apagado = a == Aspecto::Oscuro ? QColor(150, 150, 150) : QColor(112, 112, 112);
    for (QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, r, apagado);
    p.setColor(QPalette::Disabled, QPalette::Base, ventana);
    p.setColor(QPalette::PlaceholderText, apagado);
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
    app->setStyle(new EstiloSkin);
    app->setPalette(paleta(aspectoDe(nombre)));
}

QString actual() { return actual_; }

}  // namespace skins
