#pragma once
// The pictures of the monitor's LCD panels: seven-segment digits and
// letters, the lamps and word icons and the lamp strip, lit white and unlit
// dark grey on black. Each picture is one row of a table (a face, which is
// the layout of its segments, words or bars, and the mask of the parts that
// are lit); one routine draws any row. They are registered by name with
// the picture registry, drawn on first use and then cached there.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace varn {

// Colours of every LCD picture.
inline const QColor kLcdLit(255, 255, 255);
inline const QColor kLcdUnlit(64, 64, 64);
inline const QColor kLcdBackground(0, 0, 0);

// Registers every LCD picture with the picture registry; runs once, later
// calls do nothing. The drawing and clearing of the panels call it, so a
// caller needs it only to look the pictures up by name first.
void fRegisterLcdPictures();

struct LcdPictureInfo {
    QString name; // as registered, upper case
    QSize size;   // in pixels
};

// Every LCD picture, in table order.
const std::vector<LcdPictureInfo>& fLcdPictureList();

} // namespace varn
