// Commands of the timer/counter window: files, transfers, key protection, monitor, dialogs and closing.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "core/frmMDI.h"

#include <QAction>

namespace varn {

void frmModeSetting_J4::mNew_Click()
{
    unload();
    if (!bUnloadCancelled)
        if (frmMDI* m = frmMDI::instance())
            m->mNew_Click();
}

void frmModeSetting_J4::mOpenSetting_Click()
{
    unload();
    if (!bUnloadCancelled)
        if (frmMDI* m = frmMDI::instance())
            m->mOpen_Click();
}

void frmModeSetting_J4::mUpload_Click()
{
    unload();
    if (!bUnloadCancelled)
        if (frmMDI* m = frmMDI::instance())
            m->mUpload_Click();
}

void frmModeSetting_J4::mClose_Click() { unload(); }

void frmModeSetting_J4::mExit_Click()
{
    if (frmMDI* m = frmMDI::instance())
        m->mExit_Click();
}

void frmModeSetting_J4::mSaveSetting_Click() {}
void frmModeSetting_J4::mSaveAs_Click() {}
void frmModeSetting_J4::mDownload_Click() {}
void frmModeSetting_J4::mCompare_Click() {}

void frmModeSetting_J4::mKP_Click() { fSetKeyProtect(nKeyProtect == 0, true); }

void frmModeSetting_J4::fSetKeyProtect(bool on, bool userChange)
{
    const std::uint8_t value = on ? 1 : 0;
    if (userChange && nKeyProtect != value)
        frmMDI::bChange = true;
    nKeyProtect = value;
    mKP->setChecked(on);
    if (frmMDI* m = frmMDI::instance()) {
        QAction* kp = m->button(11);
        kp->setIcon(fImageList1(on ? QStringLiteral("KP_ON") : QStringLiteral("KP_OFF")));
        kp->setChecked(on);
    }
}

void frmModeSetting_J4::mMonitoring_Click() {}
void frmModeSetting_J4::mCommSetting_Click() {}
void frmModeSetting_J4::mAbout_Click() {}
void frmModeSetting_J4::mQDHelp_Click() {}
void frmModeSetting_J4::cmdDownload_All_A_Click() { mDownload_Click(); }

} // namespace varn
