#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

namespace platform {

// Bitmap resources by name. Every picture of the program is its own,
// drawn with QPainter (or authored for it); they are registered by name
// and looked up without regard to case.
using PictureFactory = std::function<QPixmap()>;

void registerPicture(const QString& name, PictureFactory factory);
bool hasPicture(const QString& name);
// The picture of that name (drawn once, then cached); a null pixmap when
// no picture has the name.
QPixmap LoadResPicture(const QString& name);

} // namespace platform
