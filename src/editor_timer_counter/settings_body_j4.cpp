// Counter set's body of the settings image: its table of cells, its checks,
// its writer and its loader.
//
// One character per byte. Option bytes are stored as a decimal digit, the
// output codes (which reach 11) as one upper-case hexadecimal digit, and
// each digit row as the captions of its elements 0..5 ("-" in element 0 of
// a negative set value). The separator never is stored: the decimal point
// or the row's fixed layout gives its place. Every block is written
// whatever the function, so a file holds all six panels as they stood;
// positions the body does not use hold "0".
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "base/errors.h"
#include "editor_common/image_codec.h"
#include "editor_common/settings_routing.h"

namespace varn {

namespace {

using P = CounterSetPane_J4;
using Cell = ImageCell<P>;
constexpr CellKind kDec = CellKind::Decimal;
constexpr CellKind kHex = CellKind::Hex;

constexpr int kPosKeyProtect = 21;
constexpr int kPosFunction = 31;
constexpr int kPosInputBatch = 131;

// A set value may hold "-" while its panel's output code is 8 or more.
constexpr SignRule signFrom(int outputPos) { return { outputPos, kHex, 8 }; }

// The dual counter with SUB lists the output codes 8..11 from entry 0.
int batchOutputEntry(int code, const SettingsImage& image)
{
    const bool sub = fDecimalCell(image, kPosFunction) == 7 && fDecimalCell(image, kPosInputBatch) == 1;
    return sub ? code - kSubOffset : code;
}

// Common column (10..21) and the function (31).
const Cell kCommon[] = {
    Cell::option(10, kDec, 0, 4, &nKPLevel_J4, &P::cboKP_Comm_J4),
    Cell::option(11, kDec, 0, 3, &nDotAdj_J4, &P::cboDotAdj_Comm_J4),
    Cell::option(12, kDec, 0, 1, &nInputMethod_J4, &P::cboInputMethod_Comm_J4),
    Cell::digits(13, &P::lblMagnification_Comm_J4),
    Cell::option(19, kDec, 0, 1, &nMaxFreq_J4, &P::cboMaxFreq_Comm_J4),
    Cell::option(20, kDec, 0, 1, &nSGWidth_J4, &P::cboSGWidth_Comm_J4),
    Cell::option(kPosKeyProtect, kDec, 0, 1, &nKeyProtect),
    Cell::option(kPosFunction, kDec, 3, 8, &nFuncMode), // "-" while no function is chosen
};

// 1-stage / total counter. Each input mode before its output list: the
// input decides whether the list holds the Up/Down codes.
const Cell kFirst[] = {
    Cell::option(32, kDec, 0, 4, &nCountInputMode_1st_J4, &P::cboCountInputMode_1st_J4),
    Cell::option(33, kHex, 0, 11, &nOutputMode_1st_J4, &P::cboOutputMode_1st_J4),
    Cell::digits(36, &P::lblHoldCounter_1st_J4),
    Cell::digits(42, &P::lblCounterSetting_1st_J4, signFrom(33)),
};

// 2-stage counter.
const Cell kSecond[] = {
    Cell::option(81, kDec, 0, 4, &nCountInputMode_2nd_J4, &P::cboCountInputMode_2nd_J4),
    Cell::option(82, kHex, 0, 11, &nOutputMode_2nd_J4, &P::cboOutputMode_2nd_J4),
    Cell::digits(85, &P::lblHoldCounter_2nd_1_J4),
    Cell::digits(91, &P::lblHoldCounter_2nd_2_J4),
    Cell::digits(97, &P::lblCounterSetting_2nd_1_J4, signFrom(82)),
    Cell::digits(103, &P::lblCounterSetting_2nd_2_J4, signFrom(82)),
};

// Batch / dual counter.
const Cell kBatch[] = {
    Cell::option(kPosInputBatch, kDec, 0, 4, &nCountInputMode_batch_J4, &P::cboCountInputMode_batch_J4),
    Cell::option(132, kHex, 0, 11, &nOutputMode_batch_J4, &P::cboOutputMode_batch_J4, batchOutputEntry),
    Cell::digits(135, &P::lblHoldCounter_batch_J4),
    Cell::digits(141, &P::lblCounterSetting_batch_1_J4, signFrom(132)),
    Cell::digits(147, &P::lblCounterSetting_batch_2_J4),
};

// Tachometer.
const Cell kTachometer[] = {
    Cell::option(181, kHex, 0, 3, &nOutputMode_freq_J4, &P::cboOutputMode_freq_J4),
    Cell::option(183, kDec, 0, 3, &nSampleAvg_freq_J4, &P::cboSampleAvg_freq_J4),
    Cell::digits(184, &P::lblAuto2ZeroTime_freq_J4),
    Cell::digits(190, &P::lblDelay2StartTime_freq_J4),
    Cell::digits(196, &P::lblCounterSetting_freq_1_J4),
    Cell::digits(202, &P::lblCounterSetting_freq_2_J4),
};

const CellBlock<P> kBody[] = { { kCommon }, { kFirst }, { kSecond }, { kBatch }, { kTachometer } };

// The output lists hold what their inputs and the function put in them
// when the bytes before them are applied: codes 8..11 only with an Up/Down
// input (2..4); the dual counter's input is ADD or SUB, and SUB offers only
// 8..11; outside the batch and dual counters the batch output list keeps
// its eight entries.
const CellCheck kChecks[] = {
    { 33, kHex, 1, 0, 7, fCellIs(32, { 0, 1 }) },
    { 82, kHex, 1, 0, 7, fCellIs(81, { 0, 1 }) },
    { kPosInputBatch, kDec, 1, 0, 1, fCellIs(kPosFunction, { 7 }) },
    { 132, kHex, 1, kSubOffset, 11, fCellIs(kPosFunction, { 7 }), fCellIs(kPosInputBatch, { 1 }) },
    { 132, kHex, 1, 0, 7, fCellIs(kPosFunction, { 6 }), fCellIs(kPosInputBatch, { 0, 1 }) },
    { 132, kHex, 1, 0, 7, fCellIs(kPosFunction, { 3, 4, 5, 8 }) },
};

} // namespace

bool CounterSetPane_J4::fBodyAllowed_J4(const SettingsImage& image)
{
    return fCellsAllowed<P>(image, kBody) && fChecksPass(image, kChecks);
}

bool CounterSetPane_J4::fPutBody_J4(SettingsImage& image) const { return fPutCells<P>(image, *this, kBody); }

bool CounterSetPane_J4::fApplyBody_J4(const SettingsImage& image) { return fApplyCells<P>(image, *this, kBody); }

std::int16_t fSaveSetting_J4()
{
    const frmModeSetting_J4* w = frmModeSetting_J4::instance();
    if (!w)
        return kErrSaveFile;

    nSettingImage.fill('0');
    fWriteImageEnvelope(nSettingImage, nMacTypeCode);
    return w->picMode_J4->fPutBody_J4(nSettingImage) ? 0 : static_cast<std::int16_t>(kErrSaveFile);
}

std::int16_t fLoadSetting_J4(const SettingsImage& image, std::int16_t code)
{
    // Refuse before touching the window: a refused file leaves no window
    // behind with part of its values applied.
    if (!CounterSetPane_J4::fBodyAllowed_J4(image))
        return code;

    frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
    // Selecting the function resets the whole counter set to its defaults,
    // so a list whose byte is "0" keeps its state below.
    w->mFuncModeSelect_Click(fDecimalCell(image, kPosFunction));
    // Loading a file is no change of the settings.
    w->fSetKeyProtect(fDecimalCell(image, kPosKeyProtect) == 1);

    // Each selection runs the list's handler, which stores the byte and
    // lays out its rows before the next step; the rows follow their lists,
    // so the image's captions win over what a handler wrote (000.500, a
    // cleared sign). Lists refilled by an earlier window may lack an entry
    // the check allowed; that is refused too.
    if (!w->picMode_J4->fApplyBody_J4(image))
        return code;
    return 0;
}

} // namespace varn
