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
        { m_menus.mFile, 127 }, { m_menus.mMode, 128 }, { m_menus.mTool, 129 }, { m_menus.mMonitor, 130 },
            { m_menus.mSetting, 131 }, { m_menus.mHelp, 132 },
        { m_menus.mDownloadMenu, 147 },
    };
    for (const auto& m : menus)
        m.menu->setTitle(LoadResString(m.id));

    const struct {
        QAction* item;
        int id;
    } items[] = {
        { m_menus.mNew, 133 }, { m_menus.mOpenSetting, 134 }, { m_menus.mClose, 135 }, { m_menus.mSaveSetting, 136 },
            { m_menus.mSaveAs, 137 },
        { m_menus.mExit, 138 }, { m_menus.mFuncModeSelect[0], 139 }, { m_menus.mFuncModeSelect[1], 140 },
            { m_menus.mFuncModeSelect[2], 141 },
        { m_menus.mFuncModeSelect[3], 142 }, { m_menus.mFuncModeSelect[4], 143 }, { m_menus.mFuncModeSelect[5], 144 },
        { m_menus.mFuncModeSelect[6], 145 }, { m_menus.mUpload, 146 }, { m_menus.mDownload, 296 },
            { m_menus.mDownload_A, 297 },
        { m_menus.mDownload_B, 298 }, { m_menus.mCompare, 148 }, { m_menus.mMonitoring, 149 }, { m_menus.mCommSetting,
            103 }, { m_menus.mKP, 151 },
        { m_menus.mPowerSaving, 152 }, { m_menus.mQDHelp, 153 }, { m_menus.mAbout, 101 },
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
