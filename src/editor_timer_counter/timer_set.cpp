// Timer set of the timer/counter window: panel defaults, option-list handlers, channel tabs and download picture.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "core/frmMDI.h"

namespace varn {

namespace {

// Stores a list's position in its option byte, marking a change.
void storeChoice(const platform::ListBox* list, std::uint8_t& byte)
{
    const int p = list->listIndex();
    if (p < 0)
        return;
    if (p != byte)
        frmMDI::bChange = true;
    byte = static_cast<std::uint8_t>(p);
}

} // namespace

void frmModeSetting_J4::SetDefaults_J2()
{
    SetDefaults_A_J2();
    SetDefaults_B_J2();
    SetDefaults_C_J2();
    SetDefaults_Common_J2();
}

void frmModeSetting_J4::SetDefaults_A_J2()
{
    cboTimerRange_A_J2->setListIndex(0);
    cboTimerDirection_A_J2->setListIndex(0);
    cboOutputMode_A_J2->setListIndex(0);
    nTimerRange_A_J2 = 0;
    nTimerDirection_A_J2 = 0;
    nOutputMode_A_J2 = 0;
}

void frmModeSetting_J4::SetDefaults_B_J2()
{
    cboTimerRangeOFF_B_J2->setListIndex(0);
    cboTimerRangeON_B_J2->setListIndex(0);
    cboTimerDirection_B_J2->setListIndex(0);
    cboOutputMode_B_J2->setListIndex(0);
    nTimerRangeOFF_B_J2 = 0;
    nTimerRangeON_B_J2 = 0;
    nTimerDirection_B_J2 = 0;
    nOutputMode_B_J2 = 0;
}

void frmModeSetting_J4::SetDefaults_C_J2()
{
    cboSettingMode_C_J2->setListIndex(0);
    cboTimerRange_C_J2->setListIndex(0);
    cboOutputMode_C_J2->setListIndex(0);
    nSettingMode_C_J2 = 0;
    nTimerRange_C_J2 = 0;
    nOutputMode_C_J2 = 0;
}

void frmModeSetting_J4::SetDefaults_Common_J2()
{
    cboSGWidth_All_J2->setListIndex(0);
    cboInputMethod_All_J2->setListIndex(0);
    cboKP_All_J2->setListIndex(0);
    nSGWidth_J2 = 0;
    nInputMethod_J2 = 0;
    nKPLevel_J2 = 0;
}

void frmModeSetting_J4::cboSGWidth_All_J2_Click() { storeChoice(cboSGWidth_All_J2, nSGWidth_J2); }
void frmModeSetting_J4::cboInputMethod_All_J2_Click() { storeChoice(cboInputMethod_All_J2, nInputMethod_J2); }
void frmModeSetting_J4::cboKP_All_J2_Click() { storeChoice(cboKP_All_J2, nKPLevel_J2); }
void frmModeSetting_J4::cboTimerRange_A_J2_Click() { storeChoice(cboTimerRange_A_J2, nTimerRange_A_J2); }
void frmModeSetting_J4::cboTimerDirection_A_J2_Click() { storeChoice(cboTimerDirection_A_J2, nTimerDirection_A_J2); }
void frmModeSetting_J4::cboOutputMode_A_J2_Click() { storeChoice(cboOutputMode_A_J2, nOutputMode_A_J2); }
void frmModeSetting_J4::cboTimerRangeOFF_B_J2_Click() { storeChoice(cboTimerRangeOFF_B_J2, nTimerRangeOFF_B_J2); }
void frmModeSetting_J4::cboTimerRangeON_B_J2_Click() { storeChoice(cboTimerRangeON_B_J2, nTimerRangeON_B_J2); }
void frmModeSetting_J4::cboTimerDirection_B_J2_Click() { storeChoice(cboTimerDirection_B_J2, nTimerDirection_B_J2); }
void frmModeSetting_J4::cboOutputMode_B_J2_Click() { storeChoice(cboOutputMode_B_J2, nOutputMode_B_J2); }
void frmModeSetting_J4::cboSettingMode_C_J2_Click() { storeChoice(cboSettingMode_C_J2, nSettingMode_C_J2); }
void frmModeSetting_J4::cboTimerRange_C_J2_Click() { storeChoice(cboTimerRange_C_J2, nTimerRange_C_J2); }
void frmModeSetting_J4::cboOutputMode_C_J2_Click() { storeChoice(cboOutputMode_C_J2, nOutputMode_C_J2); }

void frmModeSetting_J4::ImageCH_A_Click()
{
    optPic[0]->setValue(true);
    optPic_Click(0);
}

void frmModeSetting_J4::ImageCH_B_Click()
{
    if (!optPic[1]->isEnabled())
        return;
    optPic[1]->setValue(true);
    optPic_Click(1);
}

void frmModeSetting_J4::ImageDownload_Click()
{
    if (cmdDownload_All_A->isEnabled())
        cmdDownload_All_A_Click();
}

} // namespace varn
