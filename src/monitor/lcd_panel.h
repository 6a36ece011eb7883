#pragma once
// The picture controls of the two LCD panels, without the window: which
// picture each control shows, how a record becomes those pictures
// (fDrawLcd), how a panel is blanked (ClearLcdPanel) and how a panel is
// painted. The monitor window only paints what is here and repaints the
// places of the pictures that a panel tells it have changed.
//
// A picture is named by its family prefix and the field's value ("image_"
// and 98 give "image_98"), looked up without regard to case. A value with
// no picture shows the control's dark picture instead, and the drawing
// always goes on to the next control, so one bad value never freezes the
// rest of the display.
#include "monitor/lcd_record.h"

#include <QRect>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>

class QPainter;

namespace varn {

// The controls of one panel, in drawing order.
enum LcdControl : int {
    kLcdAU,
    kLcdOnOff,
    kLcdGroup,
    kLcdCountDir,
    kLcdKP,
    kLcdRangeMode,
    kLcdTimerMode,
    kLcdDPColA0, kLcdDPColB0, kLcdDPA0, kLcdDPB0, kLcdCharA0, kLcdCharB0,
    kLcdDPColA1, kLcdDPColB1, kLcdDPA1, kLcdDPB1, kLcdCharA1, kLcdCharB1,
    kLcdCharA2, kLcdCharB2,
    kLcdCharA3, kLcdCharB3,
    kLcdCharA4, kLcdCharB4,
    kLcdCharA5, kLcdCharB5,
    kLcdTB,
    kLcdCharSpB,
    kLcdWeek,
    kLcdControlCount
};

// The black LCD area of a panel, in twips.
constexpr int kLcdAreaWidthTwips = 5295;
constexpr int kLcdAreaHeightTwips = 2895;

// A control's name: panel A's as "image_char_A(0)", panel B's with "T_" in
// front. `panel` 0 is A, 1 is B.
QString fLcdControlName(int panel, LcdControl control);
// Its place in the LCD area: left, top, width, height in twips (the same
// in both panels).
QRect fLcdControlPlace(LcdControl control);

// The picture name that a record's field asks for, before any look-up.
QString fLcdPictureName(const LcdRecord& r, LcdControl control);
// The dark picture of a control: what ClearLcdPanel shows there.
QString fLcdDarkPictureName(LcdControl control);

// The record field a control shows, as its picture name is made from it:
// a number, or the field's text.
struct LcdFieldValue {
    int number = 0;
    QString text;
    bool isText = false;
    bool operator==(const LcdFieldValue&) const = default;
};

// What the controls of one panel show.
struct LcdPanelPictures {
    std::array<QString, kLcdControlCount> names; // picture per control
    // The field values the last drawing made those pictures from, so that a
    // poll that read the same values looks nothing up again; not valid
    // after a clearing.
    std::array<LcdFieldValue, kLcdControlCount> drawnFrom;
    bool drawnFromValid = false;
    // The controls whose picture the last drawing or clearing changed.
    std::array<bool, kLcdControlCount> changed {};
    // Runs after a drawing or a clearing changed at least one picture (a
    // poll that read the same values changes none), so the window repaints
    // those places; the window sets it while it exists and clears it as it
    // goes.
    std::function<void()> onChange;
};

// Panel 0 (A) or 1 (B); both start dark.
LcdPanelPictures& LcdPanel(int panel);

// Draws LcdShownA into panel A and LcdShownB into panel B.
void fDrawLcd();

// Blanks panel 0 or 1 (any other value does nothing); the records are not
// changed.
void ClearLcdPanel(int panel);

// The pixels a control's picture covers when its panel is painted into
// `area`.
QRect fLcdControlPixels(LcdControl control, const QRectF& area);

// Paints a panel's LCD area into `area`: black, with every control's
// picture stretched to its place, the whole scaled from twips to `area`.
// With `dirty` given, only that part: the controls that reach into it.
void fPaintLcdPanel(QPainter& p, const LcdPanelPictures& panel, const QRectF& area, const QRect& dirty = QRect());

} // namespace varn
