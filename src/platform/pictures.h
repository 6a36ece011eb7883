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

// A family of pictures too large to list one by one (the output diagrams):
// the resolver is asked with the name exactly as given and returns a
// factory for it, or an empty factory when the name is none of its own.
// Names registered one by one are looked up first.
using PictureResolver = std::function<PictureFactory(const QString& name)>;
void registerPictureResolver(PictureResolver resolver);

bool hasPicture(const QString& name);
// The picture of that name (drawn once, then cached); a null pixmap when
// no picture has the name. Pictures of a resolver are kept in a cache of
// bounded size and drawn again when they have dropped out of it.
QPixmap LoadResPicture(const QString& name);

} // namespace platform
