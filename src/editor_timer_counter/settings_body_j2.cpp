// Timer set's body of the settings image: its table of cells, its writer
// and its loader.
//
// One ASCII character per byte, "0" wherever no setting is stored. Option
// positions hold the list position as a decimal digit, value positions the
// captions of elements 0..5 of their row. Every function's positions are
// written and read whatever the current function is.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "base/errors.h"
#include "editor_common/image_codec.h"
#include "editor_common/settings_routing.h"

namespace varn {

namespace {

using P = TimerSetPane_J2;
using Cell = ImageCell<P>;
constexpr CellKind kDec = CellKind::Decimal;

constexpr int kPosKeyProtect = 13;
constexpr int kPosFunction = 31;

// Common column, key protection and the function.
const Cell kCommon[] = {
    Cell::option(10, kDec, 0, 4, &nKPLevel_J2, &P::cboKP_All_J2),
    Cell::option(11, kDec, 0, 1, &nSGWidth_J2, &P::cboSGWidth_All_J2),
    Cell::option(12, kDec, 0, 1, &nInputMethod_J2, &P::cboInputMethod_All_J2),
    Cell::option(kPosKeyProtect, kDec, 0, 1, &nKeyProtect),
    Cell::option(kPosFunction, kDec, 0, 2, &nFuncMode),
};

// Timer: 32 range, 33 direction, 34 output mode, 35..40 set value,
// 41..46 output time, 47..52 duty ratio.
const Cell kTimer[] = {
    Cell::option(32, kDec, 0, 9, &nTimerRange_A_J2, &P::cboTimerRange_A_J2),
    Cell::option(33, kDec, 0, 1, &nTimerDirection_A_J2, &P::cboTimerDirection_A_J2),
    Cell::option(34, kDec, 0, 9, &nOutputMode_A_J2, &P::cboOutputMode_A_J2),
    Cell::digits(35, &P::lblTimerSetting_A_J2),
    Cell::digits(41, &P::lblHoldTime_A_J2),
    Cell::digits(47, &P::lblDutyRatio_A_J2),
};

// Twin timer: 81 OFF range, 82 ON range, 83 direction, 84 start mode,
// 85..90 OFF set value, 91..96 ON set value.
const Cell kTwinTimer[] = {
    Cell::option(81, kDec, 0, 9, &nTimerRangeOFF_B_J2, &P::cboTimerRangeOFF_B_J2),
    Cell::option(82, kDec, 0, 9, &nTimerRangeON_B_J2, &P::cboTimerRangeON_B_J2),
    Cell::option(83, kDec, 0, 1, &nTimerDirection_B_J2, &P::cboTimerDirection_B_J2),
    Cell::option(84, kDec, 0, 1, &nOutputMode_B_J2, &P::cboOutputMode_B_J2),
    Cell::digits(85, &P::lblSettingValueOFF_B_J2),
    Cell::digits(91, &P::lblSettingValueON_B_J2),
};

// 2-stage timer: 121 setting method, 122 range, 123 output mode,
// 124..129 SV1, 130..135 SV2.
const Cell kTwoStageTimer[] = {
    Cell::option(121, kDec, 0, 1, &nSettingMode_C_J2, &P::cboSettingMode_C_J2),
    Cell::option(122, kDec, 0, 9, &nTimerRange_C_J2, &P::cboTimerRange_C_J2),
    Cell::option(123, kDec, 0, 1, &nOutputMode_C_J2, &P::cboOutputMode_C_J2),
    Cell::digits(124, &P::lblSV1_C_J2),
    Cell::digits(130, &P::lblSV2_C_J2),
};

const CellBlock<P> kBody[] = { { kCommon }, { kTimer }, { kTwinTimer }, { kTwoStageTimer } };

// Under the minutes:seconds and hours:minutes ranges (3 and 6) the tens
// digit behind the colon runs 0..5; the duty ratio is at most 100, in its
// three lower digits.
const CellCheck kChecks[] = {
    { 35 + 4, kDec, 1, 0, 5, fCellIs(32, { 3, 6 }) },
    { 85 + 4, kDec, 1, 0, 5, fCellIs(81, { 3, 6 }) },
    { 91 + 4, kDec, 1, 0, 5, fCellIs(82, { 3, 6 }) },
    { 124 + 4, kDec, 1, 0, 5, fCellIs(122, { 3, 6 }) },
    { 130 + 4, kDec, 1, 0, 5, fCellIs(122, { 3, 6 }) },
    { 47, kDec, 3, 0, 0 },
    { 50, kDec, 3, 0, 100 },
};

} // namespace

bool TimerSetPane_J2::fBodyAllowed_J2(const SettingsImage& image)
{
    return fCellsAllowed<P>(image, kBody) && fChecksPass(image, kChecks);
}

bool TimerSetPane_J2::fPutBody_J2(SettingsImage& image) const { return fPutCells<P>(image, *this, kBody); }

bool TimerSetPane_J2::fApplyBody_J2(const SettingsImage& image) { return fApplyCells<P>(image, *this, kBody); }

void TimerSetPane_J2::fShowLoadedDiagram_J2(int function)
{
    // The list handlers ran while the image's captions were not yet in
    // their rows, and each output-mode handler loads its own diagram
    // whatever the function: bring the duty ratio's hundreds digit and the
    // diagram in line with what the pane now shows.
    DigitLabelEditor* duty = lblDutyRatio_A_J2;
    if (nOutputMode_A_J2 == 9)
        duty->setElementEnabled(3, duty->caption(4) == QLatin1String("0") && duty->caption(5) == QLatin1String("0"));

    const std::uint8_t mode = function == 0 ? nOutputMode_A_J2 : function == 1 ? nOutputMode_B_J2 : nOutputMode_C_J2;
    m_diagrams.ShowOutputPicture_J2(function, mode, function == 0 ? holdTimeFlag() : 0);
}

std::int16_t fSaveSetting_J2()
{
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    nSettingImage.fill('0');
    fWriteImageEnvelope(nSettingImage, nMacTypeCode);
    if (!w)
        return kErrSaveFile;
    return w->picMode_J2->fPutBody_J2(nSettingImage) ? 0 : static_cast<std::int16_t>(kErrSaveFile);
}

std::int16_t fLoadSetting_J2(const SettingsImage& image, std::int16_t code)
{
    // The whole image is checked before the window is touched: a refused
    // image leaves nothing half-applied.
    if (!TimerSetPane_J2::fBodyAllowed_J2(image))
        return code;

    frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
    const int function = fDecimalCell(image, kPosFunction);
    // The selection shows the function's panel and resets the timer set to
    // its defaults, on which the image is applied.
    w->mFuncModeSelect_Click(function);
    if (nFuncMode != function)
        return code;
    // Setting key protection from a file is no change of the settings.
    w->fSetKeyProtect(fDecimalCell(image, kPosKeyProtect) == 1);

    // Each list before the rows it lays out, so the image's captions are
    // the ones that remain.
    TimerSetPane_J2* set = w->picMode_J2;
    if (!set->fApplyBody_J2(image))
        return code;
    set->fShowLoadedDiagram_J2(function);
    return 0;
}

} // namespace varn
