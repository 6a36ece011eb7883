#pragma once
// What one simulated LCD panel of the monitor shows, as plain data. The
// starts set the static icons, the polls fill digits and lamps, and the
// drawing and the log only ever read these records, so everything a panel
// will show (and log) can be built and checked without a window.
#include <QString>

#include <array>
#include <cstdint>

namespace varn {

// Digit codes of a digit place besides 0..9.
constexpr std::uint8_t kLcdMinus = 98; // middle segment only
constexpr std::uint8_t kLcdBlank = 99; // every segment dark

using LcdDigits = std::array<std::uint8_t, 6>; // place 0 leftmost
using LcdLamps = std::array<std::uint8_t, 2>;

// One panel. Byte fields hold small codes; a code names its picture as the
// family prefix followed by the code in decimal (see lcd_panel.h).
struct LcdRecord {
    std::uint8_t nAU = 0;        // AU lamp: 0 dark, 1 lit
    std::uint8_t nOnOff = 0;     // 0 OFF lit, 1 ON lit, 2 both dark
    std::uint8_t nSpare = 0;     // never drawn
    std::uint8_t nGroup = 0;     // 0 none, 1 A, 2 B, 3 C, 4 A and B
    std::uint8_t nCountDir = 0;  // 0 none, 1 Up, 2 Dw, 3 AM, 4 PM
    std::uint8_t nKP = 0;        // key-protection lamp: 0 dark, 1 lit
    std::uint8_t nRangeMode = 0; // 0 none, 1 Mode, 2 Range
    std::uint8_t nTimerMode = 0; // 0 none, 1 D, 2 H, 3 M, 4 S, 5 H and M, 6 M and S
    LcdDigits nCharA {};         // upper row
    LcdDigits nCharB {};         // lower row
    LcdLamps nDPColA {};         // upper separators (between digits 1|2 and 3|4): 0 dark, 1 point, 2 colon
    LcdLamps nDPColB {};         // lower separators
    LcdLamps nDPA {};            // upper decimal points (between digits 2|3 and 4|5): 0 dark, 1 lit
    LcdLamps nDPB {};            // lower decimal points
    QString sTB;                 // "0"/"1": the small T in front of the lower row
    QString sCharSpB;            // "99" blank or "B": the small place before the lower digits
    QString sWeek;               // seven "0"/"1": lamp strip bars 1..7 (RST1, RST2, OUT1, OUT2 on 1, 3, 5, 7)

    bool operator==(const LcdRecord&) const = default;
};

// The records of a monitoring run: the work records that starts and polls
// build, and the records last drawn. They are never cleared, so they keep
// their values between polls, after Stop and from one run to the next.
extern LcdRecord LcdWorkA;
extern LcdRecord LcdWorkB;
extern LcdRecord LcdShownA;
extern LcdRecord LcdShownB;

// The icons a timer-series or counter-series start leaves dark on a panel:
// AU, ON and OFF, the count direction, the small T and the small character
// before the lower row.
void fDarkStartIcons(LcdRecord& r);

// The text of one panel row for the log: a space (or "-" for a minus in
// place 0), then the digits with the separators' "." or ":" between them.
// Codes outside the lamp lists give no separator. A blank place is written
// as a space, so an unreadable digit never logs as a wrong number.
void fFormatLcdText(QString& text, const LcdLamps& separators, const LcdLamps& points, const LcdDigits& digits);

// The log text of a record's upper row (the row every poll logs).
QString fUpperRowText(const LcdRecord& r);

} // namespace varn
