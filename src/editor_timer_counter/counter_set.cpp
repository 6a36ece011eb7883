// Counter set of the timer/counter window: panel defaults, option-list handlers and the refresh after a transfer.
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

void frmModeSetting_J4::SetDefaults_J4()
{
    SetDefaults_1st_J4();
    SetDefaults_2nd_J4();
    SetDefaults_batch_J4();
    SetDefaults_freq_J4();
    SetDefaults_Common_J4();
}

void frmModeSetting_J4::SetDefaults_1st_J4()
{
    cboCountInputMode_1st_J4->setListIndex(0);
    cboOutputMode_1st_J4->setListIndex(0);
    nCountInputMode_1st_J4 = 0;
    nOutputMode_1st_J4 = 0;
}

void frmModeSetting_J4::SetDefaults_2nd_J4()
{
    cboCountInputMode_2nd_J4->setListIndex(0);
    cboOutputMode_2nd_J4->setListIndex(0);
    nCountInputMode_2nd_J4 = 0;
    nOutputMode_2nd_J4 = 0;
}

void frmModeSetting_J4::SetDefaults_batch_J4()
{
    cboCountInputMode_batch_J4->setListIndex(0);
    cboOutputMode_batch_J4->setListIndex(0);
    nCountInputMode_batch_J4 = 0;
    nOutputMode_batch_J4 = 0;
}

void frmModeSetting_J4::SetDefaults_freq_J4()
{
    cboOutputMode_freq_J4->setListIndex(0);
    cboSampleAvg_freq_J4->setListIndex(0);
    nOutputMode_freq_J4 = 0;
    nSampleAvg_freq_J4 = 0;
}

void frmModeSetting_J4::SetDefaults_Common_J4()
{
    cboDotAdj_Comm_J4->setListIndex(0);
    cboInputMethod_Comm_J4->setListIndex(0);
    cboKP_Comm_J4->setListIndex(0);
    cboMaxFreq_Comm_J4->setListIndex(0);
    cboSGWidth_Comm_J4->setListIndex(0);
    nDotAdj_J4 = 0;
    nInputMethod_J4 = 0;
    nKPLevel_J4 = 0;
    nMaxFreq_J4 = 0;
    nSGWidth_J4 = 0;
}

void frmModeSetting_J4::cboDotAdj_Comm_J4_Click() { storeChoice(cboDotAdj_Comm_J4, nDotAdj_J4); }
void frmModeSetting_J4::cboInputMethod_Comm_J4_Click() { storeChoice(cboInputMethod_Comm_J4, nInputMethod_J4); }
void frmModeSetting_J4::cboKP_Comm_J4_Click() { storeChoice(cboKP_Comm_J4, nKPLevel_J4); }
void frmModeSetting_J4::cboMaxFreq_Comm_J4_Click() { storeChoice(cboMaxFreq_Comm_J4, nMaxFreq_J4); }
void frmModeSetting_J4::cboSGWidth_Comm_J4_Click() { storeChoice(cboSGWidth_Comm_J4, nSGWidth_J4); }
void frmModeSetting_J4::cboCountInputMode_1st_J4_Click()
{
    storeChoice(cboCountInputMode_1st_J4, nCountInputMode_1st_J4);
}
void frmModeSetting_J4::cboOutputMode_1st_J4_Click() { storeChoice(cboOutputMode_1st_J4, nOutputMode_1st_J4); }
void frmModeSetting_J4::cboCountInputMode_2nd_J4_Click()
{
    storeChoice(cboCountInputMode_2nd_J4, nCountInputMode_2nd_J4);
}
void frmModeSetting_J4::cboOutputMode_2nd_J4_Click() { storeChoice(cboOutputMode_2nd_J4, nOutputMode_2nd_J4); }
void frmModeSetting_J4::cboCountInputMode_batch_J4_Click()
{
    storeChoice(cboCountInputMode_batch_J4, nCountInputMode_batch_J4);
}
void frmModeSetting_J4::cboOutputMode_batch_J4_Click() { storeChoice(cboOutputMode_batch_J4, nOutputMode_batch_J4); }
void frmModeSetting_J4::cboOutputMode_freq_J4_Click() { storeChoice(cboOutputMode_freq_J4, nOutputMode_freq_J4); }
void frmModeSetting_J4::cboSampleAvg_freq_J4_Click() { storeChoice(cboSampleAvg_freq_J4, nSampleAvg_freq_J4); }

void fRefreshModeForm_J4(std::int16_t) {}

} // namespace varn
