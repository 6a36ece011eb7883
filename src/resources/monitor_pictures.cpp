// Pictures of the monitor window's Start, Stop and Return buttons: each in
// its normal look ("_E") and its greyed look ("_D"), drawn by the program.
#include "platform/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace varn::resources {

namespace {

// The order must match the colours array in drawButton, which is indexed by the enum's value:
// Start takes the first entry, Stop the second and Return the third.
enum class Symbol { Start, Stop, Return };

// Draws a button 151 px wide and h px high: a rounded body, a coloured disc with the symbol on the
// left, and word centred in the space to its right. Disabled uses a flatter gradient and greys for
// the outline, disc, symbol and text.
QPixmap drawButton(Symbol symbol, const QString& word, int h, bool enabled)
{
    const int w = 151;
    QPixmap pm(w, h);
    pm.fill(QColor(212, 208, 200));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF body(2.5, 2.5, w - 5, h - 5);
    QLinearGradient fill(0, 0, 0, h);
    if (enabled) {
        fill.setColorAt(0, QColor(245, 245, 245));
        fill.setColorAt(1, QColor(190, 190, 190));
    } else {
        fill.setColorAt(0, QColor(215, 215, 215));
        fill.setColorAt(1, QColor(200, 200, 200));
    }
    p.setPen(QPen(enabled ? QColor(70, 70, 70) : QColor(150, 150, 150), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(body, 6, 6);

    // The symbol in a disc at the left.
    const QColor colours[3] = { QColor(30, 150, 50), QColor(200, 40, 30), QColor(40, 90, 170) };
    const QColor disc = enabled ? colours[static_cast<int>(symbol)] : QColor(165, 165, 165);
    // The disc leaves 8 px above and below. With h 55, r is 19.5 and the centre is at (29.5,
    // 27.5).
    const double r = (h - 16) / 2.0;
    const QPointF c(10 + r, h / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    p.setBrush(enabled ? Qt::white : QColor(225, 225, 225));
    switch (symbol) {
    case Symbol::Start: {
        QPolygonF tri;
        // The play triangle sits slightly right of the disc centre, from -0.35r to +0.55r, so it
        // looks balanced in the circle.
        tri << c + QPointF(-r * 0.35, -r * 0.5) << c + QPointF(r * 0.55, 0) << c + QPointF(-r * 0.35, r * 0.5);
        p.drawPolygon(tri);
        break;
    }
    case Symbol::Stop:
        p.drawRect(QRectF(c.x() - r * 0.42, c.y() - r * 0.42, r * 0.84, r * 0.84));
        break;
    case Symbol::Return: {
        QPainterPath arrow;
        arrow.moveTo(c + QPointF(-r * 0.6, 0));
        arrow.lineTo(c + QPointF(-r * 0.1, -r * 0.5));
        arrow.lineTo(c + QPointF(-r * 0.1, -r * 0.2));
        arrow.lineTo(c + QPointF(r * 0.55, -r * 0.2));
        arrow.lineTo(c + QPointF(r * 0.55, r * 0.2));
        arrow.lineTo(c + QPointF(-r * 0.1, r * 0.2));
        arrow.lineTo(c + QPointF(-r * 0.1, r * 0.5));
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    }

    QFont f(QStringLiteral("Liberation Sans"));
    // The pixel size uses integer division: h 55 gives 18 px and h 60 gives 20 px.
    f.setPixelSize(h / 3);
    f.setBold(true);
    p.setFont(f);
    p.setPen(enabled ? QColor(30, 30, 30) : QColor(150, 150, 150));
    // The text box starts 6 px past the disc and stops 6 px short of the right edge. With h 55 it
    // starts at x 55 and is 90 wide; with h 60 it starts at x 60 and is 85 wide.
    const double textLeft = c.x() + r + 6;
    p.drawText(QRectF(textLeft, 0, w - textLeft - 6, h), Qt::AlignCenter, word);
    return pm;
}

} // namespace

void registerMonitorPictures()
{
    using platform::registerPicture;
    struct Button {
        const char* name;
        Symbol symbol;
        const char* word;
        int height;
    };
    // Start and Stop share height 55, while Return is drawn 60 high. Each entry produces an _E and
    // a _D key.
    static const Button buttons[] = {
        { "IMAGE_START", Symbol::Start, "START", 55 },
        { "IMAGE_STOP", Symbol::Stop, "STOP", 55 },
        { "IMAGE_RETURN", Symbol::Return, "RETURN", 60 },
    };
    for (const Button& b : buttons) {
        const QString word = QString::fromLatin1(b.word);
        // The lambdas copy the Button and the word, so drawing needs nothing from this loop later.
        registerPicture(QString::fromLatin1(b.name) + QStringLiteral("_E"),
            [b, word] { return drawButton(b.symbol, word, b.height, true); });
        registerPicture(QString::fromLatin1(b.name) + QStringLiteral("_D"),
            [b, word] { return drawButton(b.symbol, word, b.height, false); });
    }
}

} // namespace varn::resources
