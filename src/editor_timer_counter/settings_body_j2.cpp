// Timer set's body of the settings image: its writer and its loader.
//
// Byte positions of the body (one ASCII character each, "0" wherever no
// setting is stored):
//   10 key-protect level, 11 signal width, 12 NPN/PNP, 13 key protection,
//   31 function (0 timer, 1 twin timer, 2 2-stage timer);
//   timer:         32 range, 33 direction, 34 output mode,
//                  35..40 set value, 41..46 output time, 47..52 duty ratio;
//   twin timer:    81 OFF range, 82 ON range, 83 direction, 84 start mode,
//                  85..90 OFF set value, 91..96 ON set value;
//   2-stage timer: 121 setting method, 122 range, 123 output mode,
//                  124..129 SV1, 130..135 SV2.
// Option positions hold the list position as a decimal digit, value
// positions the captions of elements 0..5 of their row. Every function's
// positions are written and read whatever the current function is.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "base/errors.h"
#include "editor_common/image_codec.h"
#include "editor_common/settings_routing.h"


namespace varn {

namespace {

using ListMember = platform::ListBox* TimerSetPane_J2::*;
using RowMember = DigitLabelEditor* TimerSetPane_J2::*;

constexpr int kPosKeyProtect = 13;
constexpr int kPosFunction = 31;

// An option position: its list, its byte and how many entries the list has.
struct OptionCell {
    std::size_t pos;
    ListMember list;
    std::uint8_t* byte;
    int entries;
};

// A value position: six captions from `pos` on; `rangePos` names the time
// range that governs the row (0 for rows that follow no range).
struct ValueCell {
    std::size_t pos;
    RowMember row;
    std::size_t rangePos;
};

constexpr int kTimeRanges = 10;

const OptionCell kCommon[] = {
    { 10, &TimerSetPane_J2::cboKP_All_J2, &nKPLevel_J2, 5 },
    { 11, &TimerSetPane_J2::cboSGWidth_All_J2, &nSGWidth_J2, 2 },
    { 12, &TimerSetPane_J2::cboInputMethod_All_J2, &nInputMethod_J2, 2 },
};

const OptionCell kTimerLists[] = {
    { 32, &TimerSetPane_J2::cboTimerRange_A_J2, &nTimerRange_A_J2, kTimeRanges },
    { 33, &TimerSetPane_J2::cboTimerDirection_A_J2, &nTimerDirection_A_J2, 2 },
    { 34, &TimerSetPane_J2::cboOutputMode_A_J2, &nOutputMode_A_J2, 10 },
};
const ValueCell kTimerRows[] = {
    { 35, &TimerSetPane_J2::lblTimerSetting_A_J2, 32 },
    { 41, &TimerSetPane_J2::lblHoldTime_A_J2, 0 },
    { 47, &TimerSetPane_J2::lblDutyRatio_A_J2, 0 },
};

const OptionCell kTwinLists[] = {
    { 81, &TimerSetPane_J2::cboTimerRangeOFF_B_J2, &nTimerRangeOFF_B_J2, kTimeRanges },
    { 82, &TimerSetPane_J2::cboTimerRangeON_B_J2, &nTimerRangeON_B_J2, kTimeRanges },
    { 83, &TimerSetPane_J2::cboTimerDirection_B_J2, &nTimerDirection_B_J2, 2 },
    { 84, &TimerSetPane_J2::cboOutputMode_B_J2, &nOutputMode_B_J2, 2 },
};
const ValueCell kTwinRows[] = {
    { 85, &TimerSetPane_J2::lblSettingValueOFF_B_J2, 81 },
    { 91, &TimerSetPane_J2::lblSettingValueON_B_J2, 82 },
};

const OptionCell kTwoStageLists[] = {
    { 121, &TimerSetPane_J2::cboSettingMode_C_J2, &nSettingMode_C_J2, 2 },
    { 122, &TimerSetPane_J2::cboTimerRange_C_J2, &nTimerRange_C_J2, kTimeRanges },
    { 123, &TimerSetPane_J2::cboOutputMode_C_J2, &nOutputMode_C_J2, 2 },
};
const ValueCell kTwoStageRows[] = {
    { 124, &TimerSetPane_J2::lblSV1_C_J2, 122 },
    { 130, &TimerSetPane_J2::lblSV2_C_J2, 122 },
};

constexpr std::size_t kDutyRatioPos = 47;

// A block of the body: its lists, then the rows those lists lay out.
struct Block {
    const OptionCell* lists;
    std::size_t listCount;
    const ValueCell* rows;
    std::size_t rowCount;
};

template <std::size_t L, std::size_t R>
constexpr Block block(const OptionCell (&lists)[L], const ValueCell (&rows)[R])
{
    return { lists, L, rows, R };
}

const Block kBlocks[] = {
    block(kTimerLists, kTimerRows),
    block(kTwinLists, kTwinRows),
    block(kTwoStageLists, kTwoStageRows),
};

// A list position stored as a digit that names one of the list's entries.
bool namesEntry(const SettingsImage& image, std::size_t pos, int entries)
{
    return fWithin(fDecimalCell(image, static_cast<int>(pos)), 0, entries - 1);
}

// Whether the image holds only what the body's layout allows, so that it
// can be applied whole: a function 0..2, option digits that name existing
// entries, key protection 0 or 1, digit cells holding digits, the tens
// digit behind a colon 0..5 under the minutes:seconds and hours:minutes
// ranges, and a duty ratio of at most 100 in its three lower digits.
bool fIsLoadable(const SettingsImage& image)
{
    const std::uint8_t function = image[kPosFunction];
    if (function < '0' || function > '2')
        return false;
    for (const OptionCell& o : kCommon)
        if (!namesEntry(image, o.pos, o.entries))
            return false;
    if (image[kPosKeyProtect] != '0' && image[kPosKeyProtect] != '1')
        return false;
    for (const Block& b : kBlocks) {
        for (std::size_t i = 0; i < b.listCount; ++i)
            if (!namesEntry(image, b.lists[i].pos, b.lists[i].entries))
                return false;
        for (std::size_t r = 0; r < b.rowCount; ++r) {
            const ValueCell& v = b.rows[r];
            if (!fDigitCells(image, static_cast<int>(v.pos), 6))
                return false;
            if (v.rangePos != 0) {
                const std::uint8_t range = image[v.rangePos];
                if ((range == '3' || range == '6') && image[v.pos + 4] > '5')
                    return false;
            }
        }
    }
    const auto duty = [&image](std::size_t k) { return image[kDutyRatioPos + k] - '0'; };
    if (duty(0) != 0 || duty(1) != 0 || duty(2) != 0)
        return false;
    return duty(3) * 100 + duty(4) * 10 + duty(5) <= 100;
}

// Sets a list to the position stored at `pos`; its handler stores the byte
// and lays out what depends on it. False when the list has no such entry.
bool applyList(TimerSetPane_J2* w, const OptionCell& o, const SettingsImage& image)
{
    return (w->*o.list)->setListIndex(image[o.pos] - '0');
}

void applyRow(TimerSetPane_J2* w, const ValueCell& v, const SettingsImage& image)
{
    fLoadRowCells(image, static_cast<int>(v.pos), w->*v.row);
}

// The list handlers ran while the image's captions were not yet in their
// rows, and each output-mode handler loads its own diagram whatever the
// function: bring the duty ratio's hundreds digit and the diagram in line
// with what the window now shows.
void fShowLoadedDiagram(frmModeSetting_J4* w, int function)
{
    DigitLabelEditor* duty = w->picMode_J2->lblDutyRatio_A_J2;
    if (nOutputMode_A_J2 == 9)
        duty->setElementEnabled(3, duty->caption(4) == QLatin1String("0") && duty->caption(5) == QLatin1String("0"));

    const std::uint8_t mode = function == 0 ? nOutputMode_A_J2 : function == 1 ? nOutputMode_B_J2 : nOutputMode_C_J2;
    int flag = 0;
    if (function == 0 && (mode == 4 || mode == 5))
        for (int i = 0; i < 6 && flag == 0; ++i)
            if (w->picMode_J2->lblHoldTime_A_J2->caption(i) != QLatin1String("0"))
                flag = 1;
    w->ShowOutputPicture_J2(function, mode, flag);
}

} // namespace

std::int16_t fSaveSetting_J2()
{
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    nSettingImage.fill('0');
    fWriteImageEnvelope(nSettingImage, nMacTypeCode);
    if (!w)
        return kErrSaveFile;

    for (const OptionCell& o : kCommon)
        fPutDecimalCell(nSettingImage, static_cast<int>(o.pos), *o.byte);
    fPutDecimalCell(nSettingImage, kPosKeyProtect, nKeyProtect);
    fPutDecimalCell(nSettingImage, kPosFunction, nFuncMode);
    for (const Block& b : kBlocks) {
        for (std::size_t i = 0; i < b.listCount; ++i)
            fPutDecimalCell(nSettingImage, static_cast<int>(b.lists[i].pos), *b.lists[i].byte);
        for (std::size_t r = 0; r < b.rowCount; ++r)
            if (!fPutRowCells(nSettingImage, static_cast<int>(b.rows[r].pos), w->picMode_J2->*b.rows[r].row))
                return kErrSaveFile;
    }
    return 0;
}

std::int16_t fLoadSetting_J2(const SettingsImage& image, std::int16_t code)
{
    // The whole image is checked before the window is touched: a refused
    // image leaves nothing half-applied.
    if (!fIsLoadable(image))
        return code;

    frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
    const int function = image[kPosFunction] - '0';
    // The selection shows the function's panel and resets the timer set to
    // its defaults, on which the image is applied.
    w->mFuncModeSelect_Click(function);
    if (nFuncMode != function)
        return code;

    for (const OptionCell& o : kCommon)
        if (!applyList(w->picMode_J2, o, image))
            return code;

    // Setting key protection from a file is no change of the settings.
    w->fSetKeyProtect(image[kPosKeyProtect] == '1');

    // Each list before the rows it lays out, so the image's captions are
    // the ones that remain.
    for (const Block& b : kBlocks) {
        for (std::size_t i = 0; i < b.listCount; ++i)
            if (!applyList(w->picMode_J2, b.lists[i], image))
                return code;
        for (std::size_t r = 0; r < b.rowCount; ++r)
            applyRow(w->picMode_J2, b.rows[r], image);
    }
    fShowLoadedDiagram(w, function);
    return 0;
}

} // namespace varn
