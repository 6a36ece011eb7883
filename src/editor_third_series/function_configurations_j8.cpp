// The seven function configurations of the third series. A configuration
// records itself in the function bytes, shows one panel of each column,
// sets the titles, the A/B download items and tab B, and reloads the
// diagrams. It sets no defaults: the panels keep their values, except that
// the counter pair refills its counter B's speed and output lists for its
// sub-type. Choosing the configuration in force takes every step again.
#include "editor_third_series/frmModeSetting_J8.h"

#include "editor_common/picture_area.h"
#include "platform/folders.h"
#include "platform/strings.h"

namespace varn {

namespace {

struct Configuration {
    int titleA; // string-table texts of the channel titles
    int titleB;
    bool channelB;  // tab B and the A/B downloads: the timer beside a counter or tachometer
    bool tabB;      // whether tab B can be chosen
};

// By configuration 0..6.
constexpr Configuration kConfigurations[7] = {
    { 155, 226, true, true },   // Timer + 1-stage Counter
    { 155, 187, true, true },   // Timer + Tachometer
    { 228, 226, false, false }, // 1-stage Counter + Total Counter
    { 229, 226, false, false }, // 1-stage Counter + Batch Counter
    { 226, 226, false, true },  // 1-stage Counter ( x 2 )
    { 197, 197, false, false }, // 2-stage Timer
    { 187, 187, false, false }, // Tachometer
};

} // namespace

void frmModeSetting_J8::mFuncModeSelect_0_Click() { applyConfiguration(0); }
void frmModeSetting_J8::mFuncModeSelect_1_Click() { applyConfiguration(1); }
void frmModeSetting_J8::mFuncModeSelect_2_Click() { applyConfiguration(2); }
void frmModeSetting_J8::mFuncModeSelect_3_Click() { applyConfiguration(3); }
void frmModeSetting_J8::mFuncModeSelect_4_Click() { applyConfiguration(4); }
void frmModeSetting_J8::mFuncModeSelect_5_Click() { applyConfiguration(5); }
void frmModeSetting_J8::mFuncModeSelect_6_Click() { applyConfiguration(6); }

void frmModeSetting_J8::mFuncModeSelect_Click(int index)
{
    switch (index) {
    case 0: mFuncModeSelect_0_Click(); break;
    case 1: mFuncModeSelect_1_Click(); break;
    case 2: mFuncModeSelect_2_Click(); break;
    case 3: mFuncModeSelect_3_Click(); break;
    case 4: mFuncModeSelect_4_Click(); break;
    case 5: mFuncModeSelect_5_Click(); break;
    case 6: mFuncModeSelect_6_Click(); break;
    default: break;
    }
}

void frmModeSetting_J8::applyConfiguration(int n)
{
    const Configuration& c = kConfigurations[n];
    m_configuration = n;
    nFuncGroup_J8 = n < 2 ? 0 : 1;

    for (int i = 0; i < 7; ++i)
        mFuncModeSelect[i]->setChecked(i == n);
    mPLC->setChecked(false);

    picST_A->setVisible(n <= 1);
    picDC_A->setVisible(n >= 2 && n <= 4);
    picDT_A->setVisible(n == 5);
    picDF_A->setVisible(n == 6);
    picSC_B->setVisible(n == 0);
    picSF_B->setVisible(n == 1);
    picDC_B->setVisible(n >= 2 && n <= 4);
    picDT_B->setVisible(n == 5);
    picDF_B->setVisible(n == 6);
    // The counter A's input and speed rows belong to two 1-stage counters.
    // Nothing here lets pending events run: a second command cannot start
    // in the middle of a switch.
    if (n >= 2 && n <= 4)
        for (QWidget* w : std::initializer_list<QWidget*> {
                 lblCountInputMode_C_Dual_0, cboCountInputMode_C_Dual_0, lblMaxFreq_C_Dual_0, cboMaxFreq_C_Dual_0 })
            w->setVisible(n == 4);

    txtCH_A->setCaption(platform::LoadResString(c.titleA));
    txtCH_B->setCaption(platform::LoadResString(c.titleB));

    switch (n) {
    case 0:
    case 1: nChannelBKind_J8 = static_cast<std::uint8_t>(n); break;
    case 2:
    case 3:
    case 4:
        nDualFunc_J8 = 1;
        nDualCounterType_J8 = static_cast<std::uint8_t>(n - 2);
        SetDualCounterType_J8(n - 2);
        break;
    case 5: nDualFunc_J8 = 0; break;
    default: nDualFunc_J8 = 2; break;
    }

    showConfigurationDiagrams();
    showConfigurationStates();
    optPic[0]->setValue(true);
    optPic_Click(0);

    QWidget* first = n <= 1 ? static_cast<QWidget*>(cboCountModeA)
        : n <= 4            ? cboOutputMode_C_Dual_0
        : n == 5            ? cboOutputMode_T_Dual_0
                            : cboOutputModeA_Dual_F;
    first->setFocus();
}

void frmModeSetting_J8::showConfigurationDiagrams()
{
    // Configurations 2, 3, 5 and 6 have no channel-B diagram of their own;
    // their tab B cannot be chosen, so Image_Output_B stays behind.
    switch (m_configuration) {
    case 0:
        ShowDiagram_J8(DiagramJ8::TimerA);
        ShowDiagram_J8(DiagramJ8::CounterB);
        break;
    case 1:
        ShowDiagram_J8(DiagramJ8::TimerA);
        ShowDiagram_J8(DiagramJ8::TachoB);
        break;
    case 2:
    case 3: ShowDiagram_J8(DiagramJ8::CounterPair); break;
    case 4:
        ShowDiagram_J8(DiagramJ8::PairCounterB);
        ShowDiagram_J8(DiagramJ8::SingleCounterA);
        break;
    case 5: ShowDiagram_J8(DiagramJ8::DualTimer); break;
    case 6: ShowDiagram_J8(DiagramJ8::DualTacho); break;
    default: break;
    }
}

void frmModeSetting_J8::showConfigurationStates()
{
    if (m_configuration < 0)
        return;
    const Configuration& c = kConfigurations[m_configuration];
    mDownload_A->setEnabled(c.channelB);
    mDownload_B->setEnabled(c.channelB);
    optPic[1]->setEnabled(c.tabB);
    ImageCH_B->setResPicture(c.channelB ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"));
}

void frmModeSetting_J8::optPic_Click(int Index)
{
    if (Index == 0)
        Image_Output_A->raise();
    else
        Image_Output_B->raise();
}

bool frmModeSetting_J8::isOutputInFront(int channel) const
{
    return channel == 0 ? fIsInFront(Image_Output_A, Image_Output_B) : fIsInFront(Image_Output_B, Image_Output_A);
}

void frmModeSetting_J8::SetDualCounterType_J8(int t)
{
    nDualCounterType_J8 = static_cast<std::uint8_t>(t);
    // Refilled and set to the first entry: the lists' handlers store the
    // new bytes (and mark a change when they differ).
    cboMaxFreq_C_Dual_1->fill(t == 2 ? QStringList { fSpeeds_J8().constFirst() } : fSpeeds_J8());
    cboMaxFreq_C_Dual_1->setListIndex(0);
    cboOutputMode_C_Dual_1->fill(t == 1 ? fBatchOutputs_J8() : fCounterOutputs_J8());
    cboOutputMode_C_Dual_1->setListIndex(0);
    ShowDiagram_J8(DiagramJ8::CounterPair);
}

void frmModeSetting_J8::ShowDiagram_J8(DiagramJ8 diagram)
{
    ImageControl* target = Image_Output_A;
    switch (diagram) {
    case DiagramJ8::CounterB:
    case DiagramJ8::TachoB:
    case DiagramJ8::PairCounterB: target = Image_Output_B; break;
    default: break;
    }
    target->showDiagram(fDiagramName_J8(diagram, fCurrentSettings_J8(false)));
}

} // namespace varn
