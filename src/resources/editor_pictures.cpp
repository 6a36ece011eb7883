// Pictures of the settings windows: the channel tabs of their picture
// areas, their download buttons and the third-series window's first
// diagram picture, drawn by the program itself.
#include "platform/pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace varn::resources {

namespace {

// The three looks a channel tab can take. Each one only chooses the gradient and the text colour
// in drawTab.
enum class TabState { Front, Selectable, Unavailable };

// Draws a 199 by 41 tab labelled with name on a flat grey ground. The outline, font and text
// position are the same in every state, so only the colours tell the states apart.
QPixmap drawTab(const QString& name, TabState state)
{
    const int w = 199;
    const int h = 41;
    QPixmap pm(w, h);
    pm.fill(QColor(224, 224, 224));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath tab;
    // The rect runs from y 3.5 to y 41.5, which is below the 41-pixel pixmap. The closing bottom
    // edge of the path therefore falls outside, and the tab shows open at the bottom. The 1.5
    // insets keep the sides of the 1.5-wide pen inside the pixmap.
    const QRectF r(1.5, 3.5, w - 3, h - 3);
    const double radius = 9;
    // The path goes from the bottom-left corner up the left side, then around each top corner with
    // a quadratic curve whose control point is the corner itself, giving a radius of 9, then down
    // the right side.
    tab.moveTo(r.left(), r.bottom());
    tab.lineTo(r.left(), r.top() + radius);
    tab.quadTo(r.left(), r.top(), r.left() + radius, r.top());
    tab.lineTo(r.right() - radius, r.top());
    tab.quadTo(r.right(), r.top(), r.right(), r.top() + radius);
    tab.lineTo(r.right(), r.bottom());
    tab.closeSubpath();

    // The gradient spans the full pixmap height from top to bottom, not just the tab rect.
    QLinearGradient fill(0, 0, 0, h);
    QColor text;
    switch (state) {
    case TabState::Front:
        fill.setColorAt(0, QColor(20, 80, 160));
        fill.setColorAt(1, QColor(0, 40, 100));
        text = QColor(255, 214, 0);
        break;
    case TabState::Selectable:
        fill.setColorAt(0, QColor(70, 95, 130));
        fill.setColorAt(1, QColor(40, 60, 90));
        text = Qt::white;
        break;
    case TabState::Unavailable:
        fill.setColorAt(0, QColor(170, 170, 170));
        fill.setColorAt(1, QColor(140, 140, 140));
        text = QColor(205, 205, 205);
        break;
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(fill);
    p.drawPath(tab);

    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(19);
    f.setBold(true);
    p.setFont(f);
    p.setPen(text);
    // The text box starts at y 3, the top of the tab, so the label is centred in the tab body
    // rather than in the whole pixmap.
    p.drawText(QRectF(0, 3, w, h - 3), Qt::AlignCenter, name);
    return pm;
}

enum class ButtonState { Rest, Pressed, Disabled };

// Draws a 417 by 61 download button: a rounded body with a shadow, a computer, an arrow and an
// instrument, then the word. Pressed shifts the body 2 px right and down and drops the shadow.
// Disabled is drawn with greyer colours and then greyed pixel by pixel.
QPixmap drawDownload(ButtonState state)
{
    const bool pressed = state == ButtonState::Pressed;
    const bool disabled = state == ButtonState::Disabled;
    const int w = 417;
    const int h = 61;
    QPixmap pm(w, h);
    pm.fill(disabled ? QColor(120, 120, 120) : QColor(0, 40, 85));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double shift = pressed ? 2 : 0;
    // The body is 409 by 53. At rest it spans x 3 to 412; when pressed it spans x 5 to 414.
    const QRectF body(3 + shift, 3 + shift, w - 8, h - 8);

    if (!pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // The shadow is the body moved 3 px down and right, in black with alpha 90.
        p.drawRoundedRect(body.translated(3, 3), 10, 10);
    }
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    if (disabled) {
        fill.setColorAt(0, QColor(200, 200, 200));
        fill.setColorAt(1, QColor(165, 165, 165));
    } else {
        fill.setColorAt(0, pressed ? QColor(20, 110, 40) : QColor(90, 200, 100));
        fill.setColorAt(1, pressed ? QColor(10, 70, 20) : QColor(20, 120, 40));
    }
    p.setPen(QPen(disabled ? QColor(100, 100, 100) : QColor(10, 50, 15), 2));
    p.setBrush(fill);
    p.drawRoundedRect(body, 10, 10);

    // A PC, an arrow, and the instrument.
    const double cy = body.center().y();
    // Every icon piece is placed relative to x0 and the body centre cy, so the icon moves with the
    // body when pressed. At rest x0 is 25; when pressed it is 27.
    const double x0 = body.left() + 22;
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(x0, cy - 15, 34, 24));
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(QRectF(x0 + 3, cy - 12, 28, 18));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(x0 + 10, cy + 9, 14, 5));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF arrow;
    // The arrow's shaft, 8 px high, runs from x0+42 to x0+58. The head widens to 22 px and ends in
    // a tip at x0+72.
    arrow << QPointF(x0 + 42, cy - 4) << QPointF(x0 + 58, cy - 4) << QPointF(x0 + 58, cy - 11)
          << QPointF(x0 + 72, cy) << QPointF(x0 + 58, cy + 11) << QPointF(x0 + 58, cy + 4)
          << QPointF(x0 + 42, cy + 4);
    p.drawPolygon(arrow);

    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(x0 + 80, cy - 15, 40, 30), 3, 3);
    p.setBrush(QColor(20, 30, 20));
    p.drawRect(QRectF(x0 + 85, cy - 11, 30, 12));
    p.setPen(QColor(90, 255, 90));
    QFont lcd(QStringLiteral("Monospace"));
    lcd.setPixelSize(10);
    lcd.setBold(true);
    p.setFont(lcd);
    p.drawText(QRectF(x0 + 85, cy - 11, 30, 12), Qt::AlignCenter, QStringLiteral("88.8"));

    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(disabled ? QColor(230, 230, 230) : pressed ? QColor(210, 230, 210) : Qt::white);
    // The text box starts 130 px right of x0 and ends 10 px left of the body's right edge. At rest
    // it spans x 155 to 402, a width of 247. Pressed keeps the same width, moved 2 px.
    p.drawText(QRectF(x0 + 130, body.top(), body.right() - x0 - 140, body.height()), Qt::AlignCenter,
        QStringLiteral("DOWNLOAD"));
    // Ends painting so that every stroke is in the pixmap before toImage reads its pixels.
    p.end();
    if (!disabled)
        return pm;
    // A button that cannot be used shows no colour at all.
    QImage grey = pm.toImage();
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            // Maps each pixel's grey level 0..255 into 110..237. For example, grey 200 becomes
            // 110+100=210, so dark parts turn mid-grey and the contrast is halved.
            const int g = 110 + qGray(grey.pixel(x, y)) / 2;
            grey.setPixel(x, y, qRgb(g, g, g));
        }
    }
    return QPixmap::fromImage(grey);
}

} // namespace

void registerEditorPictures()
{
    using platform::registerPicture;
    // Only Channel B has an unavailable (_G) look among the IMAGE_CH keys. Channel A is registered
    // with just its front and selectable looks.
    registerPicture(QStringLiteral("IMAGE_CHA_B"), [] { return drawTab(QStringLiteral("Channel A"), TabState::Front); });
    registerPicture(
        QStringLiteral("IMAGE_CHA_W"), [] { return drawTab(QStringLiteral("Channel A"), TabState::Selectable); });
    registerPicture(QStringLiteral("IMAGE_CHB_B"), [] { return drawTab(QStringLiteral("Channel B"), TabState::Front); });
    registerPicture(
        QStringLiteral("IMAGE_CHB_W"), [] { return drawTab(QStringLiteral("Channel B"), TabState::Selectable); });
    registerPicture(
        QStringLiteral("IMAGE_CHB_G"), [] { return drawTab(QStringLiteral("Channel B"), TabState::Unavailable); });
    registerPicture(QStringLiteral("IMAGE_DOWNLOAD_E"), [] { return drawDownload(ButtonState::Rest); });
    registerPicture(QStringLiteral("IMAGE_DOWNLOAD_D"), [] { return drawDownload(ButtonState::Pressed); });

    // The third-series window draws its channel tabs and its download
    // button as picture buttons, each with a normal, a disabled and a
    // pressed picture; a pressed tab is the channel in front.
    for (const char* ch : { "A", "B" }) {
        // Each lambda captures its own QString copy of name, so the pictures do not depend on the
        // loop's locals.
        const QString name = QStringLiteral("Channel %1").arg(QLatin1String(ch));
        const QString key = QStringLiteral("J8_TAB_%1").arg(QLatin1String(ch));
        // The plain key gets the selectable look and the _PRESSED key gets the front look.
        registerPicture(key, [name] { return drawTab(name, TabState::Selectable); });
        registerPicture(key + QStringLiteral("_DISABLED"), [name] { return drawTab(name, TabState::Unavailable); });
        registerPicture(key + QStringLiteral("_PRESSED"), [name] { return drawTab(name, TabState::Front); });
    }
    registerPicture(QStringLiteral("J8_DOWNLOAD"), [] { return drawDownload(ButtonState::Rest); });
    registerPicture(QStringLiteral("J8_DOWNLOAD_DISABLED"), [] { return drawDownload(ButtonState::Disabled); });
    registerPicture(QStringLiteral("J8_DOWNLOAD_PRESSED"), [] { return drawDownload(ButtonState::Pressed); });
}

} // namespace varn::resources
