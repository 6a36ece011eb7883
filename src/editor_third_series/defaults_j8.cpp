// The panel defaults of the third-series window, run once by its loading:
// every list at entry 0 with its byte 0, every digit row at its default
// value and layout, power saving off. Each operation sets its lists first
// (their handlers lay out and enable the dependent rows and load the
// diagrams), then its rows, then its bytes.
//
// The defaults pass every value check: set values 999999 (timer A 9999.99
// seconds), output times 9999.99, startup times 0000.00, prescales 1.000.
#include "editor_third_series/frmModeSetting_J8.h"

namespace varn {

namespace {

enum class Kind {
    Whole,      // set value without a fraction: "999999" behind a greyed "0"
    TimerValue, // timer A's set value: 9999.99
    OutputTime, // 9999.99; the separator keeps the row's enabled state
    Startup,    // 0000.00
    Prescale,   // 001.000, its hundreds digit greyed by the design
};

void setDefault(DigitLabelEditor* row, Kind kind)
{
    const char* digits = "999999";
    if (kind == Kind::Startup)
        digits = "000000";
    else if (kind == Kind::Prescale)
        digits = "001000";
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        row->setCaption(i, QString(QLatin1Char(digits[i])));

    DigitLabelEditor::Order order = DigitLabelEditor::kOrderTwoDecimals;
    switch (kind) {
    case Kind::Whole:
        row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("0"));
        row->setElementEnabled(DigitLabelEditor::kSeparator, false);
        order = DigitLabelEditor::kOrderNoFraction;
        break;
    case Kind::OutputTime: row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral(".")); break;
    case Kind::Prescale: order = DigitLabelEditor::kOrderThreeDecimals; [[fallthrough]];
    case Kind::TimerValue:
    case Kind::Startup:
        row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("."));
        row->setElementEnabled(DigitLabelEditor::kSeparator, true);
        break;
    }
    row->layoutOrder(order);
}

void chooseFirst(std::initializer_list<platform::ListBox*> lists)
{
    for (platform::ListBox* l : lists)
        l->setListIndex(0);
}

} // namespace

void frmModeSetting_J8::SetDefaults_TimerA_J8()
{
    chooseFirst({ cboCountModeA, cboCountDirectionA, cboOutputModeA });
    setDefault(lblTimerSettingA, Kind::TimerValue);
    setDefault(lblHoldTimeA, Kind::OutputTime);
    nTimeRangeA_J8 = 0;
    nCountDirectionA_J8 = 0;
    nOutputModeA_J8 = 0;
}

void frmModeSetting_J8::SetDefaults_ChannelB_J8()
{
    chooseFirst({ cboCountInputModeB, cboDotAdjB, cboMaxFreqB, cboOutputModeB });
    setDefault(lblCounterSettingB, Kind::Whole);
    setDefault(lblHoldCounterB, Kind::OutputTime);
    setDefault(lblMagnificationB, Kind::Prescale);
    nCountInputModeB_J8 = 0;
    nDotAdjB_J8 = 0;
    nMaxFreqB_J8 = 0;
    nOutputModeB_J8 = 0;

    chooseFirst({ cboSampleAvgB_F, cboDotAdjB_F, cboMaxFreqB_F, cboOutputModeB_F });
    setDefault(lblCounterSettingB_F, Kind::Whole);
    setDefault(lblHoldCounterB_F, Kind::Startup);
    setDefault(lblMagnificationB_F, Kind::Prescale);
    nSampleAvgB_F_J8 = 0;
    nDotAdjB_F_J8 = 0;
    nMaxFreqB_F_J8 = 0;
    nOutputModeB_F_J8 = 0;
}

void frmModeSetting_J8::SetDefaults_DualTimer_J8()
{
    chooseFirst({ cboOutputMode_T_Dual_0, cboOutputMode_T_Dual_1 });
    setDefault(lblTimerSetting_T_Dual_0, Kind::Whole);
    setDefault(lblTimerSetting_T_Dual_1, Kind::Whole);
    setDefault(lblHoldTime_T_Dual_0, Kind::OutputTime);
    setDefault(lblHoldTime_T_Dual_1, Kind::OutputTime);
    // The 2-stage timer is the paired function until a configuration is
    // chosen.
    nDualFunc_J8 = 0;
    nOutputMode_T_Dual_0_J8 = 0;
    nOutputMode_T_Dual_1_J8 = 0;
}

void frmModeSetting_J8::SetDefaults_DualCounter_J8()
{
    chooseFirst({ cboCountInputMode_C_Dual_0, cboOutputMode_C_Dual_0, cboCountInputMode_C_Dual_1,
        cboMaxFreq_C_Dual_1, cboOutputMode_C_Dual_1, cboMaxFreq_C_Dual_0 });
    nOutputMode_C_Dual_0_J8 = 0;
    nCountInputMode_C_Dual_1_J8 = 0;
    nMaxFreq_C_Dual_1_J8 = 0;
    nOutputMode_C_Dual_1_J8 = 0;
    setDefault(lblCounterSetting_C_Dual_0, Kind::Whole);
    setDefault(lblCounterSetting_C_Dual_1, Kind::Whole);
    setDefault(lblHoldCounter_C_Dual_0, Kind::OutputTime);
    setDefault(lblHoldCounter_C_Dual_1, Kind::OutputTime);
}

void frmModeSetting_J8::SetDefaults_DualTacho_J8()
{
    chooseFirst({ cboOutputModeA_Dual_F, cboSampleAvgB_Dual_F, cboMaxFreqB_Dual_F, cboOutputModeB_Dual_F });
    setDefault(lblCounterSettingA_Dual_F, Kind::Whole);
    setDefault(lblCounterSettingB_Dual_F, Kind::Whole);
    setDefault(lblHoldCounterB_Dual_F, Kind::Startup);
    nOutputModeA_Dual_F_J8 = 0;
    nSampleAvgB_Dual_F_J8 = 0;
    nMaxFreqB_Dual_F_J8 = 0;
    nOutputModeB_Dual_F_J8 = 0;
}

void frmModeSetting_J8::SetDefaults_Common_J8()
{
    chooseFirst({ cboSGWidth_All, cboInputMethod_All });
    nSGWidth_J8 = 0;
    nInputMethod_J8 = 0;
    // Off whatever the previous window held, with the menu tick, the
    // toolbar button and the caution to match.
    fSetPowerSaving_J8(false);
}

} // namespace varn
