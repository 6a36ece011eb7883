/*
 * Wraps QLabel as a picture control. Pictures come from platform::LoadResPicture by name, and two
 * name fields record which kind is shown, each setter clearing the other. A left-button release
 * inside the enabled control runs onClick after the base handling.
 */
#include "editor_common/ImageControl.h"

#include "platform/pictures.h"

#include <QMouseEvent>
#include <QPixmap>

namespace varn {

ImageControl::ImageControl(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setAlignment(Qt::AlignCenter);
}

void ImageControl::setResPicture(const QString& name)
{
    // The name is kept whatever pixmap the load returns.
    m_name = name;
    m_diagram.clear();
    setPixmap(platform::LoadResPicture(name));
}

bool ImageControl::showDiagram(const QString& name)
{
    const QPixmap pm = platform::LoadResPicture(name);
    // A failed diagram clears both names and the shown pixmap.
    if (pm.isNull()) {
        clearPicture();
        return false;
    }
    m_name.clear();
    m_diagram = name;
    setPixmap(pm);
    return true;
}

void ImageControl::clearPicture()
{
    m_name.clear();
    m_diagram.clear();
    clear();
}

bool ImageControl::hasPicture() const { return !pixmap().isNull(); }

void ImageControl::setBorder(bool single)
{
    setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(single ? 1 : 0);
}

bool ImageControl::hasBorder() const { return frameShape() != QFrame::NoFrame; }

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // A release dragged outside the control, or one on a disabled control, does not count as a
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled() && onClick)
        onClick();
}

} // namespace varn
