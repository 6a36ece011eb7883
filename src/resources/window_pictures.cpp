// Pictures of the program's windows: the splash, the About box picture and
// the program icon.
#include "platform/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace varn::resources {

// Draws the splash on a white w×h pixmap. The title sits in the band from h/6 to h/2, with a pixel
// size of h/6. The subtitle is centred on h/2. The version is drawn in white, right-aligned at the
// bottom of the blue lower third and inset 20 px from the right and 10 px from the bottom. For h =
// 300 the title is 50 px high and the band starts at y = 200.
QPixmap drawSplash(int w, int h, const QString& version)
{
    QPixmap pm(w, h);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, w, 0);
    band.setColorAt(0, QColor(20, 50, 120));
    band.setColorAt(1, QColor(60, 120, 200));
    // The gradient runs from left to right across the whole width, from dark to lighter blue, and
    // fills only the lower third.
    p.fillRect(QRect(0, h * 2 / 3, w, h / 3), band);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(h / 6);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(20, 50, 120));
    p.drawText(QRect(0, h / 6, w, h / 3), Qt::AlignCenter, QStringLiteral("VARN SET"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(h / 22);
    p.setFont(sub);
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRect(0, h / 2 - h / 20, w, h / 10), Qt::AlignCenter,
        QStringLiteral("Timer / counter settings and monitoring"));
    p.setPen(Qt::white);
    p.drawText(QRect(0, h * 2 / 3, w - 20, h / 3 - 10), Qt::AlignRight | Qt::AlignBottom, version);
    return pm;
}

// Registers two pictures under the names the rest of the program asks for. Each lambda paints a
// fresh 64×64 pixmap.
void registerWindowPictures()
{
    // The background is transparent so only the drawn shape shows: a rounded blue body, a dark
    // display with "12.3" in green, and two yellow dots below it.
    platform::registerPicture(QStringLiteral("PROGRAM_ICON"), [] {
        QPixmap pm(64, 64);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 40, 90), 2));
        p.setBrush(QColor(40, 90, 170));
        p.drawRoundedRect(QRectF(4, 8, 56, 48), 8, 8);
        p.setBrush(QColor(20, 30, 20));
        p.drawRect(QRectF(12, 16, 40, 20));
        QFont f(QStringLiteral("Monospace"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(90, 255, 90));
        p.drawText(QRectF(12, 16, 40, 20), Qt::AlignCenter, QStringLiteral("12.3"));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(20, 46), 4, 4);
        p.drawEllipse(QPointF(44, 46), 4, 4);
        return pm;
    });
    // The About picture is a circle of radius 24 centred on a white square, with two lines drawn
    // out from its centre.
    platform::registerPicture(QStringLiteral("ABOUT_PICTURE"), [] {
        QPixmap pm(64, 64);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 90, 170), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 24, 24);
        p.drawLine(QPointF(32, 32), QPointF(32, 14));
        p.drawLine(QPointF(32, 32), QPointF(46, 38));
        return pm;
    });
}

} // namespace varn::resources
