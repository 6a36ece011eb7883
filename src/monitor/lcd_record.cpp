// The panel records of a monitoring run and the log text of a panel row.
#include "monitor/lcd_record.h"

namespace varn {

LcdRecord LcdWorkA;
LcdRecord LcdWorkB;
LcdRecord LcdShownA;
LcdRecord LcdShownB;

void fDarkStartIcons(LcdRecord& r)
{
    r.nAU = 0;
    r.nOnOff = 2;
    r.nCountDir = 0;
    r.sTB = QStringLiteral("0");
    r.sCharSpB = QStringLiteral("99");
}

namespace {

QString separatorText(std::uint8_t code)
{
    switch (code) {
    case 1:
        return QStringLiteral(".");
    case 2:
        return QStringLiteral(":");
    default:
        return {};
    }
}

QString pointText(std::uint8_t code) { return code == 1 ? QStringLiteral(".") : QString(); }

QString digitText(std::uint8_t code)
{
    return code == kLcdBlank ? QStringLiteral(" ") : QString::number(code);
}

} // namespace

void fFormatLcdText(QString& text, const LcdLamps& separators, const LcdLamps& points, const LcdDigits& digits)
{
    // The place in front stands for the sign: a space for plus.
    QString s = digits[0] == kLcdMinus ? QStringLiteral("-") : QStringLiteral(" ") + digitText(digits[0]);
    s += digitText(digits[1]);
    s += separatorText(separators[0]);
    s += digitText(digits[2]);
    s += pointText(points[0]);
    s += digitText(digits[3]);
    s += separatorText(separators[1]);
    s += digitText(digits[4]);
    s += pointText(points[1]);
    s += digitText(digits[5]);
    text = s;
}

QString fUpperRowText(const LcdRecord& r)
{
    QString text;
    fFormatLcdText(text, r.nDPColA, r.nDPA, r.nCharA);
    return text;
}

} // namespace varn
