// Captions of the timer/counter window in the user's language: the menus,
// the function items and the title here, the captions and word lists of
// each set in its pane. Lists of codes (time ranges, decimal points,
// counting speeds, output codes, averaging, signal widths, NPN/PNP,
// key-protect levels) read the same in every language and keep the entries
// the window is built with.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "platform/strings.h"

#include <QAction>
#include <QMenu>

namespace varn {

namespace {

using platform::LoadResString;

// The menus both sets share.
void loadMenuCaptions(frmModeSetting_J4& w)
{
    w.mFile->setTitle(LoadResString(127));
    w.mNew->setText(LoadResString(133));
    w.mOpenSetting->setText(LoadResString(134));
    w.mClose->setText(LoadResString(135));
    w.mSaveSetting->setText(LoadResString(136));
    w.mSaveAs->setText(LoadResString(137));
    w.mExit->setText(LoadResString(138));
    w.mMode->setTitle(LoadResString(128));
    w.mTool->setTitle(LoadResString(129));
    w.mUpload->setText(LoadResString(146));
    w.mDownload->setText(LoadResString(147));
    w.mCompare->setText(LoadResString(148));
    w.mMonitor->setTitle(LoadResString(130));
    w.mMonitoring->setText(LoadResString(149));
    w.mSetting->setTitle(LoadResString(131));
    w.mCommSetting->setText(LoadResString(103));
    w.mKP->setText(LoadResString(151));
    w.mHelp->setTitle(LoadResString(132));
    w.mQDHelp->setText(LoadResString(153));
    w.mAbout->setText(LoadResString(101));
}

} // namespace

void frmModeSetting_J4::LoadCaptions_J2()
{
    loadMenuCaptions(*this);
    for (int i = 0; i < 3; ++i)
        mFuncModeSelect[i]->setText(LoadResString(195 + i));
    txtCH_A->setCaption(LoadResString(155));

    picMode_J2->LoadCaptions_J2();
}

void frmModeSetting_J4::LoadCaptions_J4()
{
    loadMenuCaptions(*this);
    for (int i = 3; i < 9; ++i)
        mFuncModeSelect[i]->setText(LoadResString(226 + i - 3));
    txtCH_A->setCaption(LoadResString(226));

    picMode_J4->LoadCaptions_J4();
}

} // namespace varn
