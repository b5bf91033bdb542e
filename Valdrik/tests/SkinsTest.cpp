// Every skin keeps what a user must read: an unchecked check box, the focus and the text
// of a disabled field stand out from what lies behind them.
#include "Skins.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <gtest/gtest.h>

namespace {

double luminancia(const QColor& c)
{
    auto canal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double contraste(const QColor& a, const QColor& b)
{
    const double x = luminancia(a) + 0.05;
    const double y = luminancia(b) + 0.05;
    return x > y ? x / y : y / x;
}

// The strongest contrast between the box of an unchecked check box and the window.
double contrasteCasilla(bool foco)
{
    QCheckBox c(QStringLiteral("Opción"));
    c.resize(c.sizeHint());
    QStyleOptionButton op;
    op.initFrom(&c);
    op.state |= QStyle::State_Off;
    if (foco) op.state |= QStyle::State_HasFocus;
    op.rect = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &op, &c);
    QImage img(c.size(), QImage::Format_ARGB32);
    const QColor fondo = QApplication::palette().color(QPalette::Window);
    img.fill(fondo);
    QPainter p(&img);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &op, &p, &c);
    p.end();
    double mejor = 1.0;
    for (int y = op.rect.top(); y <= op.rect.bottom(); ++y)
        for (int x = op.rect.left(); x <= op.rect.right(); ++x)
            mejor = std::max(mejor, contraste(img.pixelColor(x, y), fondo));
    return mejor;
}

TEST(Skins, CasillasFocoYTextoApagadoSeLeenEnCadaSkin)
{
    const QString antes = skins::actual();
    for (const QString& s : skins::nombres()) {
        skins::aplica(s);
        const QPalette p = QApplication::palette();
        EXPECT_GE(contrasteCasilla(false), 3.0) << s.toStdString() << ": unchecked box";
        EXPECT_GE(contraste(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Window)), 3.0)
            << s.toStdString() << ": disabled caption";
        EXPECT_GE(contraste(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)), 3.0)
            << s.toStdString() << ": disabled field";
        EXPECT_GE(contraste(p.color(QPalette::Highlight), p.color(QPalette::Window)), 2.0)
            << s.toStdString() << ": focus";
        // A disabled text still looks disabled.
        EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text)) << s.toStdString();
    }
    skins::aplica(antes);
}

}  // namespace
