/*
 * Paints buttons from named pictures. fButtonPicture picks the disabled, pressed or normal name
 * from the button's state. The shared paint routine loads that picture, stretches it over the
 * button and adds a dotted focus frame. The option button counts as pressed while it is checked or
 * held down, and it takes clicks anywhere in its rectangle.
 */
#include "editor_common/picture_buttons.h"

#include "platform/pictures.h"

#include <QPainter>

namespace varn {

namespace {

void paintPicture(QWidget* w, const QString& name, const ButtonPictures& pictures)
{
    QPainter p(w);
    // Without a disabled picture of its own, a disabled button shows its
    // normal picture faded.
    const bool faded = name.isEmpty() && !w->isEnabled();
    const QPixmap pm = platform::LoadResPicture(faded ? pictures.normal : name);
    if (faded)
        p.setOpacity(0.4);
    if (!pm.isNull())
        p.drawPixmap(w->rect(), pm);
    // Opacity is restored first so the focus frame is drawn at full strength even on a faded
    // button.
    p.setOpacity(1.0);
    if (w->hasFocus()) {
        QPen pen(Qt::DotLine);
        pen.setColor(Qt::black);
        p.setPen(pen);
        p.drawRect(w->rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace

QString fButtonPicture(const ButtonPictures& pictures, bool enabled, bool pressed)
{
    if (!enabled)
        return pictures.disabled;
    return pressed ? pictures.pressed : pictures.normal;
}

PictureOptionButton::PictureOptionButton(ButtonPictures pictures, QWidget* parent)
    : platform::OptionButton(QString(), parent)
    , m_pictures(std::move(pictures))
{
}

QString PictureOptionButton::shownPicture() const
{
    return fButtonPicture(m_pictures, isEnabled(), isChecked() || isDown());
}

void PictureOptionButton::paintEvent(QPaintEvent*) { paintPicture(this, shownPicture(), m_pictures); }

bool PictureOptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

PictureButton::PictureButton(ButtonPictures pictures, QWidget* parent)
    : QPushButton(parent)
    , m_pictures(std::move(pictures))
{
}

QString PictureButton::shownPicture() const { return fButtonPicture(m_pictures, isEnabled(), isDown()); }

void PictureButton::paintEvent(QPaintEvent*) { paintPicture(this, shownPicture(), m_pictures); }

} // namespace varn
