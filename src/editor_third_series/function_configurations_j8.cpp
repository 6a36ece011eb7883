// The seven function configurations of the third series. A configuration
// records itself in the function bytes, shows one panel of each column,
// sets the titles, the A/B download items and tab B, and reloads the
// diagrams. It sets no defaults: the panels keep their values, except that
// the counter pair refills its counter B's speed and output lists for its
// sub-type. Choosing the configuration in force takes every step again.
#include "editor_third_series/frmModeSetting_J8.h"

#include "device/configurations_j8.h"
#include "editor_common/picture_area.h"
#include "platform/folders.h"
#include "platform/strings.h"

namespace varn {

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

PaneJ8* frmModeSetting_J8::panel(PanelJ8 p) const
{
    switch (p) {
    case PanelJ8::picST_A: return picST_A;
    case PanelJ8::picDC_A: return picDC_A;
    case PanelJ8::picDT_A: return picDT_A;
    case PanelJ8::picDF_A: return picDF_A;
    case PanelJ8::picSC_B: return picSC_B;
    case PanelJ8::picSF_B: return picSF_B;
    case PanelJ8::picDC_B: return picDC_B;
    case PanelJ8::picDT_B: return picDT_B;
    case PanelJ8::picDF_B: break;
    }
    return picDF_B;
}

void frmModeSetting_J8::applyConfiguration(int n)
{
    const ConfigurationJ8& c = fConfigurations_J8()[static_cast<std::size_t>(n)];
    m_configuration = n;
    nFuncGroup_J8 = static_cast<std::uint8_t>(c.nFuncGroup_J8);

    for (int i = 0; i < 7; ++i)
        m_menus.mFuncModeSelect[i]->setChecked(i == n);
    m_menus.mPLC->setChecked(false);

    for (const PanelJ8 p : { PanelJ8::picST_A, PanelJ8::picDC_A, PanelJ8::picDT_A, PanelJ8::picDF_A, PanelJ8::picSC_B,
             PanelJ8::picSF_B, PanelJ8::picDC_B, PanelJ8::picDT_B, PanelJ8::picDF_B })
        panel(p)->setVisible(p == c.panelA || p == c.panelB);
    // The counter A's input and speed rows belong to two 1-stage counters.
    // Nothing here lets pending events run: a second command cannot start
    // in the middle of a switch.
    if (c.panelA == PanelJ8::picDC_A)
        picDC_A->showPairRows(c.counterAInputs);

    txtCH_A->setCaption(platform::LoadResString(c.titleA));
    txtCH_B->setCaption(platform::LoadResString(c.titleB));

    if (c.nChannelBKind_J8 >= 0)
        nChannelBKind_J8 = static_cast<std::uint8_t>(c.nChannelBKind_J8);
    if (c.nDualFunc_J8 >= 0)
        nDualFunc_J8 = static_cast<std::uint8_t>(c.nDualFunc_J8);
    if (c.nDualCounterType_J8 >= 0)
        SetDualCounterType_J8(c.nDualCounterType_J8);

    showConfigurationDiagrams();
    showConfigurationStates();
    optPic[0]->setValue(true);
    optPic_Click(0);

    panel(c.panelA)->firstControl()->setFocus();
}

void frmModeSetting_J8::showConfigurationDiagrams()
{
    // Configurations without a channel-B diagram of their own cannot choose
    // tab B, so Image_Output_B stays behind.
    if (m_configuration < 0)
        return;
    for (const DiagramJ8 d : fConfigurations_J8()[static_cast<std::size_t>(m_configuration)].diagrams)
        ShowDiagram_J8(d);
}

void frmModeSetting_J8::showConfigurationStates()
{
    if (m_configuration < 0)
        return;
    const ConfigurationJ8& c = fConfigurations_J8()[static_cast<std::size_t>(m_configuration)];
    m_menus.mDownload_A->setEnabled(c.channelsAB);
    m_menus.mDownload_B->setEnabled(c.channelsAB);
    optPic[1]->setEnabled(c.tabB);
    ImageCH_B->setResPicture(c.channelsAB ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"));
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
    picDC_B->fillForType(t);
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
