// The program's own pictures, drawn with QPainter and registered by name.
#include "platform/pictures.h"
#include "resources/resources.h"
#include "resources/string_table.h"

#include <QFont>
#include <cmath>
#include <functional>
#include <QPainter>
#include <QPainterPath>

namespace varn::resources {

void registerToolbarPictures();
void registerWindowPictures();
void registerEditorPictures();
void registerDiagramPictures();
void registerMonitorPictures();

// Registers the string table first, then each group of pictures in turn.
void registerResources()
{
    platform::registerStringTable(kStringTable, kStringTableSize);
    registerToolbarPictures();
    registerWindowPictures();
    registerEditorPictures();
    registerDiagramPictures();
    registerMonitorPictures();
}

namespace {

// A transparent canvas, 32 by 32 by default, so each icon shows only what is drawn on it.
QPixmap canvas(int w = 32, int h = 32)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// Draws a page whose top-right corner is cut 7 px in each direction. The two extra lines then draw
// the fold of that corner.
void page(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 7, r.top());
    path.lineTo(r.right(), r.top() + 7);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 7, r.top()), QPointF(r.right() - 7, r.top() + 7));
    p.drawLine(QPointF(r.right() - 7, r.top() + 7), QPointF(r.right(), r.top() + 7));
}

// The arc span is 180*16 because Qt gives arc angles in sixteenths of a degree, so only the top
// half of the ellipse is drawn. For closed, the arc box spans x 9 to 23, so its ends sit at (9,12)
// and (23,12). The two legs run down from there into the body, which starts at y 14.
void padlock(QPainter& p, bool closed)
{
    p.setPen(QPen(QColor(70, 70, 70), 3));
    p.setBrush(Qt::NoBrush);
    if (closed)
        p.drawArc(QRectF(9, 4, 14, 16), 0, 180 * 16);
    else
        p.drawArc(QRectF(15, 2, 14, 16), 0, 180 * 16);
    p.drawLine(QPointF(9, 12), QPointF(9, 15));
    if (closed)
        p.drawLine(QPointF(23, 12), QPointF(23, 15));
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.setBrush(closed ? QColor(230, 170, 30) : QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(5, 14, 22, 15), 2, 2);
    p.setBrush(QColor(70, 70, 70));
    p.drawEllipse(QPointF(16, 20.5), 2, 2);
    p.drawRect(QRectF(15.3, 21, 1.4, 4));
}

void chip(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(40, 70, 110));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(QColor(140, 230, 140), 1));
    p.setBrush(QColor(20, 40, 20));
    // The screen is inset 3 px on the left, top and right, and loses half the height at the
    // bottom. For the 14 by 12 chip at (2,3), it spans x 5 to 13 and y 6 to 9.
    p.drawRect(r.adjusted(3, 3, -3, -r.height() / 2));
}

// Draws a 3-wide line with a filled head. It uses the unit direction u and its normal n. The
// head's tip lies 3 px past to, and its base lies 5 px behind, 10 px wide, so it covers the round
// end of the line. For Upload, d is (4,7) and len is about 8.06.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to + u * 3 << to - u * 5 + n * 5 << to - u * 5 - n * 5;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

void pc(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(r);
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(r.adjusted(2, 2, -2, -2));
}

// Two cubic curves run from the stem at (6,27) up to the tip at (28,4) and back. The final line is
// the vein from the stem toward the middle of the leaf. on chooses the green colours over the grey
// ones.
void leaf(QPainter& p, bool on)
{
    QPainterPath path;
    path.moveTo(6, 27);
    path.cubicTo(4, 10, 16, 4, 28, 4);
    path.cubicTo(28, 18, 20, 28, 6, 27);
    p.setPen(QPen(on ? QColor(20, 100, 20) : QColor(100, 100, 100), 1.5));
    p.setBrush(on ? QColor(80, 190, 70) : QColor(200, 200, 200));
    p.drawPath(path);
    p.drawLine(QPointF(6, 27), QPointF(20, 12));
}

// Gives f an antialiased painter on a fresh transparent canvas and returns the canvas.
QPixmap draw(const std::function<void(QPainter&)>& f, int w = 32, int h = 32)
{
    QPixmap pm = canvas(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    f(p);
    return pm;
}

} // namespace

void registerToolbarPictures()
{
    using platform::registerPicture;
    registerPicture(QStringLiteral("KP_OFF"), [] { return draw([](QPainter& p) { padlock(p, false); }); });
    registerPicture(QStringLiteral("KP_ON"), [] { return draw([](QPainter& p) { padlock(p, true); }); });
    registerPicture(QStringLiteral("New"), [] {
        return draw([](QPainter& p) {
            page(p, QRectF(7, 3, 19, 26));
            p.setPen(QPen(QColor(230, 160, 0), 2));
            p.drawLine(QPointF(22, 20), QPointF(22, 28));
            p.drawLine(QPointF(18, 24), QPointF(26, 24));
        });
    });
    registerPicture(QStringLiteral("Open"), [] {
        return draw([](QPainter& p) {
            p.setPen(QPen(QColor(120, 90, 10), 1.5));
            p.setBrush(QColor(240, 200, 80));
            p.drawRect(QRectF(3, 9, 24, 18));
            p.drawRect(QRectF(3, 6, 10, 4));
            QPolygonF flap;
            flap << QPointF(7, 14) << QPointF(30, 14) << QPointF(26, 27) << QPointF(3, 27);
            p.setBrush(QColor(250, 220, 120));
            p.drawPolygon(flap);
        });
    });
    registerPicture(QStringLiteral("Save"), [] {
        return draw([](QPainter& p) {
            p.setPen(QPen(QColor(30, 30, 60), 1.5));
            p.setBrush(QColor(50, 80, 160));
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 4, 16, 9));
            p.setBrush(QColor(180, 180, 190));
            p.drawRect(QRectF(9, 18, 14, 10));
        });
    });
    // Upload places the chip at the top left and the computer at the bottom right with a red arrow
    // between them. Download swaps the two with a green arrow. Both arrows point down and to the
    // right.
    registerPicture(QStringLiteral("Upload"), [] {
        return draw([](QPainter& p) {
            chip(p, QRectF(2, 3, 14, 12));
            pc(p, QRectF(16, 18, 14, 11));
            arrow(p, QPointF(10, 17), QPointF(14, 24), QColor(200, 40, 40));
        });
    });
    registerPicture(QStringLiteral("Download"), [] {
        return draw([](QPainter& p) {
            pc(p, QRectF(2, 3, 14, 11));
            chip(p, QRectF(16, 17, 14, 12));
            arrow(p, QPointF(10, 16), QPointF(14, 23), QColor(30, 140, 40));
        });
    });
    registerPicture(QStringLiteral("PS_ON"), [] { return draw([](QPainter& p) { leaf(p, true); }); });
    registerPicture(QStringLiteral("PS_OFF"), [] { return draw([](QPainter& p) { leaf(p, false); }); });
    registerPicture(QStringLiteral("MonitorStart"), [] {
        return draw([](QPainter& p) {
            p.setPen(QPen(QColor(40, 40, 40), 1.5));
            p.setBrush(QColor(30, 30, 30));
            p.drawRoundedRect(QRectF(2, 4, 28, 19), 2, 2);
            p.setBrush(QColor(120, 120, 120));
            p.drawRect(QRectF(12, 23, 8, 4));
            p.drawRect(QRectF(8, 27, 16, 2));
            // The screen shows the same "88.8" readout as the instrument on the download button,
            // in an 11 px bold monospace font.
            QFont f(QStringLiteral("Monospace"));
            f.setPixelSize(11);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(80, 255, 80));
            p.drawText(QRectF(3, 5, 26, 17), Qt::AlignCenter, QStringLiteral("88.8"));
        });
    });
}

} // namespace varn::resources
