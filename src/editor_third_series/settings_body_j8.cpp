// The third series' body of the settings image: the writer builds it from
// the settings model, the loader applies it to the window through its menu
// handlers and its panes, which choose their lists' entries and set their
// rows (pane_j8.h), so that every dependent control follows as it does for
// the operator's choices.
#include "editor_third_series/settings_body_j8.h"

#include "base/digits.h"
#include "base/errors.h"
#include "editor_common/image_codec.h"
#include "editor_common/settings_routing.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "device/value_checks_j8.h"

#include <algorithm>
#include <vector>

namespace varn {

namespace {

// How a field's characters map to its row's elements, in storage order.
// The element 6 is the separator cell: "." or, in front of a whole number,
// "0".
using Storage = std::vector<int>;
// Index k is the character's offset in the field and the value is the row element it comes from:
// with kTime, a row reading 1234.56 is stored as elements 0..3, then element 6 (the separator) at
// offset 4, then elements 4 and 5.
const Storage kTime { 0, 1, 2, 3, 6, 4, 5 };
// The separator cell comes first, so the whole number 123456 is stored as 0123456 with the greyed
// "0" leading.
const Storage kWhole { 6, 0, 1, 2, 3, 4, 5 };
const Storage kOneDecimal { 0, 1, 2, 3, 4, 6, 5 };
const Storage kThreeDecimals { 0, 1, 2, 6, 3, 4, 5 };
// Six cells for dd.ddd: element 0 is skipped, so neither writer nor loader stores the hundreds
// digit, and fLoadField_J8 sets it to "0".
const Storage kPrescale { 1, 2, 6, 3, 4, 5 }; // the hundreds digit is not stored

// The storage of a channel-B set value for its decimal point, nullptr
// outside 0..3.
const Storage* byDecimalPoint(int p)
{
    // Points 0..3 give 0dddddd, ddddd.d, dddd.dd (the same layout as a time) and ddd.ddd. The
    // nullptr makes putBlock return kErrSaveFile and ImageCheck::field fail.
    switch (p) {
    case 0: return &kWhole;
    case 1: return &kOneDecimal;
    case 2: return &kTime;
    case 3: return &kThreeDecimals;
    default: return nullptr;
    }
}

// Range 0 stores timer A's set value as dddd.dd, and every other range as a whole number. The
// result is one of the static layouts, so its address stays valid inside a Field.
const Storage& timerASetValue(int range) { return range == 0 ? kTime : kWhole; }

using namespace imageJ8;

// ---------------------------------------------------------------------
// Writing.
// ---------------------------------------------------------------------

struct Option {
    // pos is the image offset; value is written there as one hexadecimal cell through fPutHexCell.
    int pos;
    std::uint8_t value;
};
struct Field {
    int pos;
    RowJ8 row;
    // nullptr marks a field whose layout could not be chosen; putBlock stops there with
    // kErrSaveFile.
    const Storage* storage;
};

// A block: its check, then its options and fields. 0, the check's code, or
// 15 for a field that cannot be written.
std::int16_t putBlock(SettingsImage& image, std::int16_t check, std::initializer_list<Option> options,
    std::initializer_list<Field> fields, const SettingsJ8& s)
{
    // nErrCode takes the check's code before anything is written, 0 when the check passes, so a
    // refused block leaves the image as it was but its code published.
    nErrCode = check;
    if (check != 0)
        return check;
    // Options go in before any field, so a field that fails later leaves them already written.
    for (const Option& o : options)
        fPutHexCell(image, o.pos, o.value);
    for (const Field& f : fields) {
        if (!f.storage)
            return kErrSaveFile;
        const QStringList& captions = s.row(f.row);
        for (std::size_t k = 0; k < f.storage->size(); ++k) {
            const int element = (*f.storage)[k];
            // Each stored element must exist in the row and have a caption. A shorter row or an
            // empty caption stops the block with kErrSaveFile, and no further cell is written.
            if (element >= captions.size() || captions[element].isEmpty())
                return kErrSaveFile;
            // Cell pos+k gets the first character of its element's caption, kept to its low byte.
            image[static_cast<std::size_t>(f.pos) + k]
                = static_cast<std::uint8_t>(captions[element].at(0).unicode() & 0xFF);
        }
    }
    return 0;
}

std::int16_t putTimerA(SettingsImage& image, const SettingsJ8& s)
{
    // The set value's layout follows nTimeRangeA_J8, the same choice fImageLoadable_J8 makes from
    // the range cell.
    return putBlock(image, fCheckTimerA_J8(s),
        { { kPosTimeRangeA, s.nTimeRangeA_J8 }, { kPosCountDirectionA, s.nCountDirectionA_J8 },
            { kPosOutputModeA, s.nOutputModeA_J8 } },
        { { kPosTimerSettingA, RowJ8::lblTimerSettingA, &timerASetValue(s.nTimeRangeA_J8) },
            { kPosHoldTimeA, RowJ8::lblHoldTimeA, &kTime } },
        s);
}

std::int16_t putChannelB(SettingsImage& image, const SettingsJ8& s)
{
    // The check runs once for either kind. Kind 0 writes the counter block; any other kind writes
    // the tachometer block.
    const std::int16_t check = fCheckChannelB_J8(s);
    if (s.nChannelBKind_J8 == 0)
        return putBlock(image, check,
            { { kPosCountInputModeB, s.nCountInputModeB_J8 }, { kPosDotAdjB, s.nDotAdjB_J8 },
                { kPosMaxFreqB, s.nMaxFreqB_J8 }, { kPosOutputModeB, s.nOutputModeB_J8 } },
            { { kPosMagnificationB, RowJ8::lblMagnificationB, &kPrescale },
                { kPosCounterSettingB, RowJ8::lblCounterSettingB, byDecimalPoint(s.nDotAdjB_J8) },
                { kPosHoldCounterB, RowJ8::lblHoldCounterB, &kTime } },
            s);
    // A tachometer decimal point outside 0..3 gives a nullptr layout, so the block returns
    // kErrSaveFile after its options are already written.
    return putBlock(image, check,
        { { kPosSampleAvgB_F, s.nSampleAvgB_F_J8 }, { kPosDotAdjB_F, s.nDotAdjB_F_J8 },
            { kPosMaxFreqB_F, s.nMaxFreqB_F_J8 }, { kPosOutputModeB_F, s.nOutputModeB_F_J8 } },
        { { kPosMagnificationB_F, RowJ8::lblMagnificationB_F, &kPrescale },
            { kPosCounterSettingB_F, RowJ8::lblCounterSettingB_F, byDecimalPoint(s.nDotAdjB_F_J8) },
            { kPosHoldCounterB_F, RowJ8::lblHoldCounterB_F, &kTime } },
        s);
}

// Both stages store their set values as whole numbers and their output times as dddd.dd.
std::int16_t putDualTimer(SettingsImage& image, const SettingsJ8& s)
{
    return putBlock(image, fCheckDualTimer_J8(s),
        { { kPosOutputMode_T_Dual_0, s.nOutputMode_T_Dual_0_J8 },
            { kPosOutputMode_T_Dual_1, s.nOutputMode_T_Dual_1_J8 } },
        { { kPosTimerSetting_T_Dual_0, RowJ8::lblTimerSetting_T_Dual_0, &kWhole },
            { kPosHoldTime_T_Dual_0, RowJ8::lblHoldTime_T_Dual_0, &kTime },
            { kPosTimerSetting_T_Dual_1, RowJ8::lblTimerSetting_T_Dual_1, &kWhole },
            { kPosHoldTime_T_Dual_1, RowJ8::lblHoldTime_T_Dual_1, &kTime } },
        s);
}

// The sub-type is written as a hex cell, which the loader reads back to pick the configuration and
// to decide which output codes it accepts.
std::int16_t putDualCounter(SettingsImage& image, const SettingsJ8& s)
{
    return putBlock(image, fCheckDualCounter_J8(s),
        { { kPosDualCounterType, s.nDualCounterType_J8 }, { kPosOutputMode_C_Dual_0, s.nOutputMode_C_Dual_0_J8 },
            { kPosCountInputMode_C_Dual_1, s.nCountInputMode_C_Dual_1_J8 },
            { kPosMaxFreq_C_Dual_1, s.nMaxFreq_C_Dual_1_J8 },
            { kPosOutputMode_C_Dual_1, s.nOutputMode_C_Dual_1_J8 } },
        { { kPosCounterSetting_C_Dual_0, RowJ8::lblCounterSetting_C_Dual_0, &kWhole },
            { kPosHoldCounter_C_Dual_0, RowJ8::lblHoldCounter_C_Dual_0, &kTime },
            { kPosCounterSetting_C_Dual_1, RowJ8::lblCounterSetting_C_Dual_1, &kWhole },
            { kPosHoldCounter_C_Dual_1, RowJ8::lblHoldCounter_C_Dual_1, &kTime } },
        s);
}

std::int16_t putDualTacho(SettingsImage& image, const SettingsJ8& s)
{
    return putBlock(image, fCheckDualTacho_J8(s),
        { { kPosOutputModeA_Dual_F, s.nOutputModeA_Dual_F_J8 }, { kPosSampleAvgB_Dual_F, s.nSampleAvgB_Dual_F_J8 },
            { kPosMaxFreqB_Dual_F, s.nMaxFreqB_Dual_F_J8 }, { kPosOutputModeB_Dual_F, s.nOutputModeB_Dual_F_J8 } },
        { { kPosCounterSettingA_Dual_F, RowJ8::lblCounterSettingA_Dual_F, &kWhole },
            { kPosCounterSettingB_Dual_F, RowJ8::lblCounterSettingB_Dual_F, &kWhole },
            { kPosHoldCounterB_Dual_F, RowJ8::lblHoldCounterB_Dual_F, &kTime } },
        s);
}

// Reached only after every block of the configuration has succeeded; both values are written as
// decimal digits.
void putCommon(SettingsImage& image, const SettingsJ8& s)
{
    fPutDecimalCell(image, kPosSGWidth, s.nSGWidth_J8);
    fPutDecimalCell(image, kPosInputMethod, s.nInputMethod_J8);
}

// ---------------------------------------------------------------------
// Reading: one character turned into a value as the loader reads it.
// ---------------------------------------------------------------------

// A hexadecimal digit of either case; any other character reads as 0.
int hexReading(const SettingsImage& image, int pos) { return std::max(fHexDigit(fCell(image, pos)), 0); }
// A decimal digit; any other character reads as 0.
int decimalReading(const SettingsImage& image, int pos) { return std::max(fDecimalDigit(fCell(image, pos)), 0); }

// Returns the index of the first entry of kBatchOutputCodes equal to code, found by a linear scan,
// or -1 when none matches.
int batchEntryOfCode(int code)
{
    for (std::size_t i = 0; i < kBatchOutputCodes.size(); ++i)
        if (kBatchOutputCodes[i] == code)
            return static_cast<int>(i);
    return -1;
}

// Walks an image the way the loader does and says whether every step can
// be taken.
class ImageCheck {
public:
    // Keeps a reference to the image, so the checker must not outlive it.
    explicit ImageCheck(const SettingsImage& image)
        : m_image(image)
    {
    }

    // Stays true only while every requirement so far has held.
    bool ok() const { return m_ok; }

    // The cell must read 0 or 1. A non-digit reads as 0, which the loader also takes as off.
    void flag(int pos) { require(decimalReading(m_image, pos) <= 1); }
    // The cell is read as hexadecimal, so 14 entries accepts '0'..'9' and 'A'..'D' in either case.
    // A non-hex character reads as 0 and passes as the first entry.
    void option(int pos, int entries) { require(hexReading(m_image, pos) < entries); }
    void decimalOption(int pos, int entries) { require(decimalReading(m_image, pos) < entries); }
    // Compares the raw byte, so anything outside '0'..highest fails. The result lets the caller
    // stop before branching on that byte; it is also false when an earlier check has failed.
    bool selector(int pos, char highest)
    {
        const std::uint8_t c = fCell(m_image, pos);
        require(c >= '0' && c <= static_cast<std::uint8_t>(highest));
        return m_ok;
    }
    void field(int base, const Storage* storage)
    {
        if (!storage) {
            require(false);
            return;
        }
        // A whole number keeps the greyed "0" in its separator cell.
        const char separator = storage == &kWhole ? '0' : '.';
        // Offsets whose element is 6 must hold the separator and all others a decimal digit: for
        // kTime, offset 4 must be '.' and offsets 0..3, 5 and 6 must be digits.
        for (std::size_t k = 0; k < storage->size(); ++k) {
            const std::uint8_t c = fCell(m_image, base + static_cast<int>(k));
            require((*storage)[k] == 6 ? c == static_cast<std::uint8_t>(separator) : fDecimalDigit(c) >= 0);
        }
    }
    // m_ok latches: once false it stays false, so the order of the checks does not change the
    // result.
    void require(bool condition) { m_ok = m_ok && condition; }

private:
    const SettingsImage& m_image;
    bool m_ok = true;
};

} // namespace

// Filling with '0' first makes every byte that no block writes read "0". The envelope and the
// three cells that every configuration has come next.
std::int16_t fBuildImage_J8(const SettingsJ8& s, SettingsImage& image)
{
    image.fill('0');
    fWriteImageEnvelope(image, s.nMacTypeCode);
    fPutDecimalCell(image, kPosKeyProtect, s.nKeyProtect);
    fPutDecimalCell(image, kPosPowerSaving, s.nPowerSaving_J8);
    fPutDecimalCell(image, kPosFuncGroup, s.nFuncGroup_J8);
    // Group 0 writes timer A, then the channel-B kind cell, then channel B's block. A failing
    // block returns at once and leaves the image partly built.
    if (s.nFuncGroup_J8 == 0) {
        if (const std::int16_t r = putTimerA(image, s))
            return r;
        fPutDecimalCell(image, kPosChannelBKind, s.nChannelBKind_J8);
        if (const std::int16_t r = putChannelB(image, s))
            return r;
        putCommon(image, s);
        return 0;
    }
    // Group 1 writes the pair selector and then one paired block; a selector outside 0..2 writes
    // no block but still writes the common strip. Any other group writes only the cells above and
    // returns 0.
    if (s.nFuncGroup_J8 == 1) {
        fPutDecimalCell(image, kPosDualFunc, s.nDualFunc_J8);
        std::int16_t r = 0;
        switch (s.nDualFunc_J8) {
        case 0: r = putDualTimer(image, s); break;
        case 1: r = putDualCounter(image, s); break;
        case 2: r = putDualTacho(image, s); break;
        default: break;
        }
        if (r != 0)
            return r;
        putCommon(image, s);
    }
    return 0;
}

std::int16_t fSaveSetting_J8()
{
    // nErrCode is set again here, so it ends equal to the result even when a field failure
    // returned 15 after putBlock had left 0 in it.
    const std::int16_t r = fBuildImage_J8(fCurrentSettings_J8(), nSettingImage);
    nErrCode = r;
    return r;
}

bool fImageLoadable_J8(const SettingsImage& image)
{
    // Checks run in the order fLoadSetting_J8 and the panes read the image. Every cell is checked
    // even after a failure; only a bad selector returns early.
    ImageCheck c(image);
    c.flag(kPosKeyProtect);
    c.flag(kPosPowerSaving);
    if (!c.selector(kPosFuncGroup, '1'))
        return false;
    if (fCell(image, kPosFuncGroup) == '0') {
        // The range is read before its own check so that the set value's layout can be chosen. A
        // range of 4 or more fails on the next line whatever layout it picked.
        const int range = hexReading(image, kPosTimeRangeA);
        c.option(kPosTimeRangeA, 4);
        c.option(kPosCountDirectionA, 2);
        c.option(kPosOutputModeA, 8);
        c.field(kPosTimerSettingA, &timerASetValue(range));
        c.field(kPosHoldTimeA, &kTime);
        if (!c.selector(kPosChannelBKind, '1'))
            return false;
        if (fCell(image, kPosChannelBKind) == '0') {
            c.option(kPosCountInputModeB, 8);
            c.option(kPosDotAdjB, 4);
            c.option(kPosMaxFreqB, 4);
            c.option(kPosOutputModeB, 14);
            c.field(kPosMagnificationB, &kPrescale);
            // The set value's layout follows the decimal-point cell: a point of 4 or more gives
            // nullptr, which fails the field.
            c.field(kPosCounterSettingB, byDecimalPoint(hexReading(image, kPosDotAdjB)));
            c.field(kPosHoldCounterB, &kTime);
        } else {
            c.option(kPosSampleAvgB_F, 4);
            c.option(kPosDotAdjB_F, 4);
            c.option(kPosMaxFreqB_F, 4);
            c.option(kPosOutputModeB_F, 2);
            c.field(kPosMagnificationB_F, &kPrescale);
            c.field(kPosCounterSettingB_F, byDecimalPoint(hexReading(image, kPosDotAdjB_F)));
            c.field(kPosHoldCounterB_F, &kTime);
        }
    } else {
        if (!c.selector(kPosDualFunc, '2'))
            return false;
        // The selector check has already limited the byte to '0'..'2', so default covers '2', the
        // two-set-value tachometer.
        switch (fCell(image, kPosDualFunc)) {
        case '0':
            c.option(kPosOutputMode_T_Dual_0, 2);
            c.field(kPosTimerSetting_T_Dual_0, &kWhole);
            c.field(kPosHoldTime_T_Dual_0, &kTime);
            c.option(kPosOutputMode_T_Dual_1, 2);
            c.field(kPosTimerSetting_T_Dual_1, &kWhole);
            c.field(kPosHoldTime_T_Dual_1, &kTime);
            break;
        case '1': {
            const int type = hexReading(image, kPosDualCounterType);
            // The explicit digit test is needed because hexReading reads a non-hex character as 0;
            // sub-types 0..2 pass.
            c.require(fHexDigit(fCell(image, kPosDualCounterType)) >= 0 && type <= 2);
            c.option(kPosOutputMode_C_Dual_0, 2);
            c.field(kPosCounterSetting_C_Dual_0, &kWhole);
            c.field(kPosHoldCounter_C_Dual_0, &kTime);
            c.option(kPosCountInputMode_C_Dual_1, 8);
            // Sub-type 2 accepts only the first speed entry; the other sub-types accept four.
            c.option(kPosMaxFreq_C_Dual_1, type == 2 ? 1 : 4);
            // With the batch counter, the output cell must be a hex digit whose value is one of
            // kBatchOutputCodes. The other sub-types accept any of 14 list entries.
            if (type == 1)
                c.require(batchEntryOfCode(hexReading(image, kPosOutputMode_C_Dual_1)) >= 0
                    && fHexDigit(fCell(image, kPosOutputMode_C_Dual_1)) >= 0);
            else
                c.option(kPosOutputMode_C_Dual_1, 14);
            c.field(kPosCounterSetting_C_Dual_1, &kWhole);
            c.field(kPosHoldCounter_C_Dual_1, &kTime);
            break;
        }
        default:
            c.option(kPosOutputModeA_Dual_F, 2);
            c.field(kPosCounterSettingA_Dual_F, &kWhole);
            // These three lists are checked as decimal readings, where any non-digit, including a
            // hex letter, reads as 0.
            c.decimalOption(kPosSampleAvgB_Dual_F, 4);
            c.decimalOption(kPosMaxFreqB_Dual_F, 4);
            c.decimalOption(kPosOutputModeB_Dual_F, 2);
            c.field(kPosCounterSettingB_Dual_F, &kWhole);
            c.field(kPosHoldCounterB_Dual_F, &kTime);
            break;
        }
    }
    // The common strip is checked for every configuration.
    c.option(kPosSGWidth, 2);
    c.option(kPosInputMethod, 2);
    return c.ok();
}

// Exposes the readings and the lookup so that the panes read cells exactly as this check does.
int fHexReading_J8(const SettingsImage& image, int pos) { return hexReading(image, pos); }
int fDecimalReading_J8(const SettingsImage& image, int pos) { return decimalReading(image, pos); }
int fBatchEntryOfCode_J8(int code) { return batchEntryOfCode(code); }

FieldJ8 fFieldOfDecimalPoint_J8(int p)
{
    static constexpr FieldJ8 kByPoint[]
        = { FieldJ8::Whole, FieldJ8::OneDecimal, FieldJ8::Time, FieldJ8::ThreeDecimals };
    // Out-of-range points are clamped, not refused: -1 gives Whole and 7 gives ThreeDecimals,
    // whereas byDecimalPoint gives nullptr for both.
    return kByPoint[std::clamp(p, 0, 3)];
}

void fLoadField_J8(DigitLabelEditor* row, const SettingsImage& image, int pos, FieldJ8 field)
{
    // Time is the starting layout, so the Time case needs no change below.
    const Storage* storage = &kTime;
    switch (field) {
    case FieldJ8::Time: break;
    case FieldJ8::Whole: storage = &kWhole; break;
    case FieldJ8::OneDecimal: storage = &kOneDecimal; break;
    case FieldJ8::ThreeDecimals: storage = &kThreeDecimals; break;
    case FieldJ8::Prescale:
        // The hundreds digit is not in the image, so element 0 is set to "0" here and the six
        // stored cells fill the rest.
        row->setCaption(0, QStringLiteral("0"));
        storage = &kPrescale;
        break;
    }
    // Each cell becomes the one-character caption of its element, the separator cell 6 included;
    // row must not be null.
    for (std::size_t k = 0; k < storage->size(); ++k)
        row->setCaption((*storage)[k], QString(QChar(fCell(image, pos + static_cast<int>(k)))));
}

std::int16_t fLoadSetting_J8(const SettingsImage& image, std::int16_t code)
{
    // Checked whole first: a refused image touches nothing and opens no
    // window, so nothing half-loaded can be saved over a good file later.
    if (!fImageLoadable_J8(image))
        return code;

    // Reached only with a loadable image, so the window is opened here and no earlier.
    frmModeSetting_J8* w = frmModeSetting_J8::showWindow();
    // Only a '1' turns a flag on; '0' or a non-digit leaves it off.
    w->fSetKeyProtect_J8(decimalReading(image, kPosKeyProtect) == 1);
    w->fSetPowerSaving_J8(decimalReading(image, kPosPowerSaving) == 1);

    // Each pane chooses its lists' entries before it sets its rows; timer A
    // before the configuration (its handler leaves the panel's values
    // alone), the counter pair after it (it refills counter B's speed and
    // output lists for the sub-type).
    bool ok = true;
    if (fCell(image, kPosFuncGroup) == '0') {
        // The load comes before && ok, so every pane is loaded even after an earlier one has
        // failed.
        ok = w->picST_A->load(image) && ok;
        if (fCell(image, kPosChannelBKind) == '0') {
            // Selecting the counter configuration before picSC_B loads gives that pane's lists the
            // entries it expects.
            w->mFuncModeSelect_0_Click();
            ok = w->picSC_B->load(image) && ok;
        } else {
            w->mFuncModeSelect_1_Click();
            ok = w->picSF_B->load(image) && ok;
        }
    } else {
        switch (fCell(image, kPosDualFunc)) {
        case '0':
            w->mFuncModeSelect_5_Click();
            ok = w->picDT_A->load(image) && ok;
            ok = w->picDT_B->load(image) && ok;
            break;
        case '1':
            // The sub-type's reading picks the item: 0 gives item 2, 1 gives item 3 and 2 gives
            // item 4.
            w->mFuncModeSelect_Click(2 + hexReading(image, kPosDualCounterType));
            ok = w->picDC_A->load(image) && ok;
            ok = w->picDC_B->load(image) && ok;
            break;
        default:
            w->mFuncModeSelect_6_Click();
            ok = w->picDF_A->load(image) && ok;
            ok = w->picDF_B->load(image) && ok;
            break;
        }
    }
    // The common strip loads last, for every configuration.
    ok = w->Picture3->load(image) && ok;
    if (ok)
        return 0;
    // Half-loaded settings are no configuration: Save refuses them.
    w->fForgetConfiguration_J8();
    // The caller's code is returned; the window stays open, with its configuration forgotten.
    return code;
}

} // namespace varn
