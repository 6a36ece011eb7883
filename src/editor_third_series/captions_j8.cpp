// Captions of the third-series window in the user's language, and the
// lists whose entries are words (each pane relabels its own). Lists of
// codes (time ranges, decimal points, speeds, counter outputs, averaging,
// signal widths, NPN/PNP), the frame captions and "Common" read the same in
// every language and keep the entries the window is built with.
#include "editor_third_series/frmModeSetting_J8.h"

#include "platform/strings.h"

namespace varn {

using platform::LoadResString;

void frmModeSetting_J8::LoadCaptions_J8()
{
    const struct {
        QMenu* menu;
        int id;
    } menus[] = {
        { mFile, 127 }, { mMode, 128 }, { mTool, 129 }, { mMonitor, 130 }, { mSetting, 131 }, { mHelp, 132 },
        { mDownloadMenu, 147 },
    };
    for (const auto& m : menus)
        m.menu->setTitle(LoadResString(m.id));

    const struct {
        QAction* item;
        int id;
    } items[] = {
        { mNew, 133 }, { mOpenSetting, 134 }, { mClose, 135 }, { mSaveSetting, 136 }, { mSaveAs, 137 },
        { mExit, 138 }, { mFuncModeSelect[0], 139 }, { mFuncModeSelect[1], 140 }, { mFuncModeSelect[2], 141 },
        { mFuncModeSelect[3], 142 }, { mFuncModeSelect[4], 143 }, { mFuncModeSelect[5], 144 },
        { mFuncModeSelect[6], 145 }, { mUpload, 146 }, { mDownload, 296 }, { mDownload_A, 297 },
        { mDownload_B, 298 }, { mCompare, 148 }, { mMonitoring, 149 }, { mCommSetting, 103 }, { mKP, 151 },
        { mPowerSaving, 152 }, { mQDHelp, 153 }, { mAbout, 101 },
    };
    for (const auto& i : items)
        i.item->setText(LoadResString(i.id));

    txtCH_A->setCaption(LoadResString(155));
    txtCH_B->setCaption(LoadResString(171));

    for (PaneJ8* p : panes())
        p->loadCaptions();
    lblPSCaution->setText(LoadResString(299));
}

} // namespace varn
