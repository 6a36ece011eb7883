// Counter set's body of the settings image: its writer and its loader.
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

#include <QCoreApplication>

namespace varn {

namespace {

// Byte positions of the body.
constexpr int kPosKPLevel = 10;
constexpr int kPosDotAdj = 11;
constexpr int kPosInputMethod = 12;
constexpr int kPosPrescale = 13; // 13..18
constexpr int kPosMaxFreq = 19;
constexpr int kPosSGWidth = 20;
constexpr int kPosKeyProtect = 21;
constexpr int kPosFunction = 31;
constexpr int kPosInput1st = 32;
constexpr int kPosOutput1st = 33;
constexpr int kPosHold1st = 36;    // 36..41
constexpr int kPosSetting1st = 42; // 42..47
constexpr int kPosInput2nd = 81;
constexpr int kPosOutput2nd = 82;
constexpr int kPosHold2nd1 = 85;    // 85..90
constexpr int kPosHold2nd2 = 91;    // 91..96
constexpr int kPosSetting2nd1 = 97; // 97..102
constexpr int kPosSetting2nd2 = 103; // 103..108
constexpr int kPosInputBatch = 131;
constexpr int kPosOutputBatch = 132;
constexpr int kPosHoldBatch = 135;     // 135..140
constexpr int kPosSettingBatch1 = 141; // 141..146
constexpr int kPosSettingBatch2 = 147; // 147..152
constexpr int kPosOutputFreq = 181;
constexpr int kPosSampleAvg = 183;
constexpr int kPosAutoZero = 184;   // 184..189
constexpr int kPosDelayStart = 190; // 190..195
constexpr int kPosSettingFreq1 = 196; // 196..201
constexpr int kPosSettingFreq2 = 202; // 202..207

constexpr int kDigits = DigitLabelEditor::kSeparator;

// The highest output code a 1-stage, 2-stage or batch output list holds:
// the Up/Down input modes 2..4 add codes 8..11.
int highestOutput(int inputMode) { return inputMode >= 2 ? 11 : 7; }

// Whether the body holds only what its layout allows, so that the loader
// can apply it whole: the function 3..8; list bytes naming entries their
// lists hold once the bytes before them are applied; digit cells holding
// digits, or "-" where a set value may be negative (output codes 8..11).
bool fBodyAllowed_J4(const SettingsImage& image)
{
    const int function = fDecimalCell(image, kPosFunction);
    if (!fWithin(function, 3, 8))
        return false;

    // Common column.
    if (!fWithin(fDecimalCell(image, kPosKPLevel), 0, 4) || !fWithin(fDecimalCell(image, kPosDotAdj), 0, 3)
        || !fWithin(fDecimalCell(image, kPosInputMethod), 0, 1) || !fWithin(fDecimalCell(image, kPosMaxFreq), 0, 1)
        || !fWithin(fDecimalCell(image, kPosSGWidth), 0, 1) || !fWithin(fDecimalCell(image, kPosKeyProtect), 0, 1))
        return false;
    if (!fDigitCells(image, kPosPrescale, kDigits))
        return false;

    // 1-stage / total counter.
    const int input1st = fDecimalCell(image, kPosInput1st);
    const int output1st = fHexCell(image, kPosOutput1st);
    if (!fWithin(input1st, 0, 4) || !fWithin(output1st, 0, highestOutput(input1st)))
        return false;
    if (!fDigitCells(image, kPosHold1st, kDigits) || !fDigitCells(image, kPosSetting1st, kDigits, output1st >= 8))
        return false;

    // 2-stage counter.
    const int input2nd = fDecimalCell(image, kPosInput2nd);
    const int output2nd = fHexCell(image, kPosOutput2nd);
    if (!fWithin(input2nd, 0, 4) || !fWithin(output2nd, 0, highestOutput(input2nd)))
        return false;
    if (!fDigitCells(image, kPosHold2nd1, kDigits) || !fDigitCells(image, kPosHold2nd2, kDigits)
        || !fDigitCells(image, kPosSetting2nd1, kDigits, output2nd >= 8) || !fDigitCells(image, kPosSetting2nd2, kDigits, output2nd >= 8))
        return false;

    // Batch / dual counter. The dual counter's input is ADD or SUB, and SUB
    // stores the output codes 8..11. Outside functions 6 and 7 the input
    // handler leaves the output list at its eight entries.
    const int inputBatch = fDecimalCell(image, kPosInputBatch);
    const int outputBatch = fHexCell(image, kPosOutputBatch);
    if (function == 7) {
        if (!fWithin(inputBatch, 0, 1))
            return false;
        if (!fWithin(outputBatch, inputBatch == 1 ? kSubOffset : 0, 11))
            return false;
    } else {
        if (!fWithin(inputBatch, 0, 4))
            return false;
        if (!fWithin(outputBatch, 0, function == 6 ? highestOutput(inputBatch) : 7))
            return false;
    }
    if (!fDigitCells(image, kPosHoldBatch, kDigits) || !fDigitCells(image, kPosSettingBatch1, kDigits, outputBatch >= 8)
        || !fDigitCells(image, kPosSettingBatch2, kDigits))
        return false;

    // Tachometer.
    if (!fWithin(fHexCell(image, kPosOutputFreq), 0, 3) || !fWithin(fDecimalCell(image, kPosSampleAvg), 0, 3))
        return false;
    for (int pos : { kPosAutoZero, kPosDelayStart, kPosSettingFreq1, kPosSettingFreq2 })
        if (!fDigitCells(image, pos, kDigits))
            return false;
    return true;
}

} // namespace

std::int16_t fSaveSetting_J4()
{
    const frmModeSetting_J4* w = frmModeSetting_J4::instance();
    if (!w)
        return kErrSaveFile;

    nSettingImage.fill('0');
    fWriteImageEnvelope(nSettingImage, nMacTypeCode);

    fPutDecimalCell(nSettingImage, kPosKPLevel, nKPLevel_J4);
    fPutDecimalCell(nSettingImage, kPosDotAdj, nDotAdj_J4);
    fPutDecimalCell(nSettingImage, kPosInputMethod, nInputMethod_J4);
    bool ok = fPutRowCells(nSettingImage, kPosPrescale, w->picMode_J4->lblMagnification_Comm_J4);
    fPutDecimalCell(nSettingImage, kPosMaxFreq, nMaxFreq_J4);
    fPutDecimalCell(nSettingImage, kPosSGWidth, nSGWidth_J4);
    fPutDecimalCell(nSettingImage, kPosKeyProtect, nKeyProtect);
    // "-" while no function is chosen.
    fPutDecimalCell(nSettingImage, kPosFunction, nFuncMode);

    fPutDecimalCell(nSettingImage, kPosInput1st, nCountInputMode_1st_J4);
    fPutHexCell(nSettingImage, kPosOutput1st, nOutputMode_1st_J4);
    ok = ok && fPutRowCells(nSettingImage, kPosHold1st, w->picMode_J4->lblHoldCounter_1st_J4) && fPutRowCells(nSettingImage, kPosSetting1st, w->picMode_J4->lblCounterSetting_1st_J4);

    fPutDecimalCell(nSettingImage, kPosInput2nd, nCountInputMode_2nd_J4);
    fPutHexCell(nSettingImage, kPosOutput2nd, nOutputMode_2nd_J4);
    ok = ok && fPutRowCells(nSettingImage, kPosHold2nd1, w->picMode_J4->lblHoldCounter_2nd_1_J4) && fPutRowCells(nSettingImage, kPosHold2nd2, w->picMode_J4->lblHoldCounter_2nd_2_J4)
        && fPutRowCells(nSettingImage, kPosSetting2nd1, w->picMode_J4->lblCounterSetting_2nd_1_J4)
        && fPutRowCells(nSettingImage, kPosSetting2nd2, w->picMode_J4->lblCounterSetting_2nd_2_J4);

    fPutDecimalCell(nSettingImage, kPosInputBatch, nCountInputMode_batch_J4);
    fPutHexCell(nSettingImage, kPosOutputBatch, nOutputMode_batch_J4);
    ok = ok && fPutRowCells(nSettingImage, kPosHoldBatch, w->picMode_J4->lblHoldCounter_batch_J4)
        && fPutRowCells(nSettingImage, kPosSettingBatch1, w->picMode_J4->lblCounterSetting_batch_1_J4)
        && fPutRowCells(nSettingImage, kPosSettingBatch2, w->picMode_J4->lblCounterSetting_batch_2_J4);

    fPutHexCell(nSettingImage, kPosOutputFreq, nOutputMode_freq_J4);
    fPutDecimalCell(nSettingImage, kPosSampleAvg, nSampleAvg_freq_J4);
    ok = ok && fPutRowCells(nSettingImage, kPosAutoZero, w->picMode_J4->lblAuto2ZeroTime_freq_J4)
        && fPutRowCells(nSettingImage, kPosDelayStart, w->picMode_J4->lblDelay2StartTime_freq_J4)
        && fPutRowCells(nSettingImage, kPosSettingFreq1, w->picMode_J4->lblCounterSetting_freq_1_J4)
        && fPutRowCells(nSettingImage, kPosSettingFreq2, w->picMode_J4->lblCounterSetting_freq_2_J4);

    return ok ? 0 : static_cast<std::int16_t>(kErrSaveFile);
}

std::int16_t fLoadSetting_J4(const SettingsImage& image, std::int16_t code)
{
    // Refuse before touching the window: a refused file leaves no window
    // behind with part of its values applied.
    if (!fBodyAllowed_J4(image))
        return code;

    frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
    // Selecting the function resets the whole counter set to its defaults,
    // so a list whose byte is "0" keeps its state below.
    w->mFuncModeSelect_Click(fDecimalCell(image, kPosFunction));

    // Each selection runs the list's handler, which stores the byte and
    // lays out its rows before the next step. Lists refilled by an earlier
    // window may lack an entry the check allowed; that is refused too.
    const auto select = [](platform::ListBox* list, int entry) { return list->setListIndex(entry); };

    if (!select(w->picMode_J4->cboKP_Comm_J4, fDecimalCell(image, kPosKPLevel))
        || !select(w->picMode_J4->cboDotAdj_Comm_J4, fDecimalCell(image, kPosDotAdj))
        || !select(w->picMode_J4->cboInputMethod_Comm_J4, fDecimalCell(image, kPosInputMethod)))
        return code;
    fLoadRowCells(image, kPosPrescale, w->picMode_J4->lblMagnification_Comm_J4);
    if (!select(w->picMode_J4->cboMaxFreq_Comm_J4, fDecimalCell(image, kPosMaxFreq))
        || !select(w->picMode_J4->cboSGWidth_Comm_J4, fDecimalCell(image, kPosSGWidth)))
        return code;
    // Loading a file is no change of the settings.
    w->fSetKeyProtect(fDecimalCell(image, kPosKeyProtect) == 1);

    // Each input mode before its output list: the input decides whether the
    // list holds the Up/Down codes. The rows follow their lists, so the
    // image's captions win over what a handler wrote (000.500, a cleared
    // sign).
    if (!select(w->picMode_J4->cboCountInputMode_1st_J4, fDecimalCell(image, kPosInput1st))
        || !select(w->picMode_J4->cboOutputMode_1st_J4, fHexCell(image, kPosOutput1st)))
        return code;
    fLoadRowCells(image, kPosHold1st, w->picMode_J4->lblHoldCounter_1st_J4);
    fLoadRowCells(image, kPosSetting1st, w->picMode_J4->lblCounterSetting_1st_J4);

    if (!select(w->picMode_J4->cboCountInputMode_2nd_J4, fDecimalCell(image, kPosInput2nd))
        || !select(w->picMode_J4->cboOutputMode_2nd_J4, fHexCell(image, kPosOutput2nd)))
        return code;
    fLoadRowCells(image, kPosHold2nd1, w->picMode_J4->lblHoldCounter_2nd_1_J4);
    fLoadRowCells(image, kPosHold2nd2, w->picMode_J4->lblHoldCounter_2nd_2_J4);
    fLoadRowCells(image, kPosSetting2nd1, w->picMode_J4->lblCounterSetting_2nd_1_J4);
    fLoadRowCells(image, kPosSetting2nd2, w->picMode_J4->lblCounterSetting_2nd_2_J4);

    const int inputBatch = fDecimalCell(image, kPosInputBatch);
    const bool sub = fDecimalCell(image, kPosFunction) == 7 && inputBatch == 1;
    const int outputBatch = fHexCell(image, kPosOutputBatch);
    if (!select(w->picMode_J4->cboCountInputMode_batch_J4, inputBatch)
        || !select(w->picMode_J4->cboOutputMode_batch_J4, sub ? outputBatch - kSubOffset : outputBatch))
        return code;
    fLoadRowCells(image, kPosHoldBatch, w->picMode_J4->lblHoldCounter_batch_J4);
    fLoadRowCells(image, kPosSettingBatch1, w->picMode_J4->lblCounterSetting_batch_1_J4);
    fLoadRowCells(image, kPosSettingBatch2, w->picMode_J4->lblCounterSetting_batch_2_J4);

    if (!select(w->picMode_J4->cboOutputMode_freq_J4, fHexCell(image, kPosOutputFreq))
        || !select(w->picMode_J4->cboSampleAvg_freq_J4, fDecimalCell(image, kPosSampleAvg)))
        return code;
    fLoadRowCells(image, kPosAutoZero, w->picMode_J4->lblAuto2ZeroTime_freq_J4);
    fLoadRowCells(image, kPosDelayStart, w->picMode_J4->lblDelay2StartTime_freq_J4);
    fLoadRowCells(image, kPosSettingFreq1, w->picMode_J4->lblCounterSetting_freq_1_J4);
    fLoadRowCells(image, kPosSettingFreq2, w->picMode_J4->lblCounterSetting_freq_2_J4);

    QCoreApplication::processEvents();
    return 0;
}

} // namespace varn
