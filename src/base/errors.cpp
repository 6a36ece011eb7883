/*
 * Turns error codes into message boxes. A table maps codes 1 to 32 to a string-table entry and an
 * icon, and fErrMessage builds the box's text, title and icon from it. fShowErrMsg shows that box
 * through the UI seam. fStationIdChecked returns false for a station number outside 1..255, after
 * setting a status text and showing the device-ID error.
 */
#include "base/errors.h"

#include "base/shared_state.h"
#include "platform/strings.h"

namespace varn {
namespace {

struct Row {
    int stringId;
    bool exclamation;
};

// Codes 1..32: the string-table entry of the message and whether the box
// carries the exclamation icon.
constexpr Row kRows[32] = {
    { 266, true }, { 267, true }, { 268, true }, { 269, true }, { 270, true }, { 275, true }, { 339, true },
    { 275, true }, { 274, true }, { 275, true }, { 276, true }, { 277, true }, { 278, true }, { 261, true },
    { 253, true }, { 280, true }, { 281, true }, { 282, true }, { 283, true }, { 284, true }, { 260, true },
    { 285, true }, { 286, true }, { 287, true }, { 288, false }, { 289, false }, { 290, false }, { 340, false },
    { 341, false }, { 342, false }, { 343, false }, { 344, false },
};

} // namespace

ErrMessage fErrMessage(std::int32_t code)
{
    if (code < 1 || code > 32)
        return { QStringLiteral("UnKnow Error !"), QStringLiteral("Error"), platform::MsgIcon::Exclamation };
    // Codes are one-based, so code 1 reads kRows[0]; the range check above keeps the index within
    // 0..31.
    const Row& row = kRows[code - 1];
    // Only kErrCompareSame is titled Compare; every other code is titled Error.
    return { platform::LoadResString(row.stringId),
        code == kErrCompareSame ? QStringLiteral("Compare") : QStringLiteral("Error"),
        row.exclamation ? platform::MsgIcon::Exclamation : platform::MsgIcon::None };
}

void fShowErrMsg(std::int32_t code)
{
    const ErrMessage m = fErrMessage(code);
    platform::ui().message(m.text, m.title, m.icon, platform::MsgButtons::Ok);
}

bool fStationIdChecked()
{
    if (nDeviceID >= 1 && nDeviceID <= 255)
        return true;
    StatusBar1().setText(kPanelProgress, platform::LoadResString(255));
    fShowErrMsg(kErrDeviceId);
    return false;
}

} // namespace varn
