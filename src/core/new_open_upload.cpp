// New, Open and Upload of the main window: the three ways a settings window
// comes into being.
#include "core/errors.h"
#include "core/frmMDI.h"
#include "core/frmMacTypeSel.h"
#include "core/savefile_all.h"
#include "core/settings_routing.h"
#include "core/shared_state.h"
#include "core/transfer_entry.h"
#include "editor_third_series/third_series.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "link/device_identity.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace varn {

namespace {

void setProgress(int stringId) { StatusBar1().setText(kPanelProgress, platform::LoadResString(stringId)); }

void showFunctionItems(frmModeSetting_J4* w, bool timerItems, bool counterItems)
{
    if (!w)
        return;
    for (int i = 0; i < 9; ++i)
        if (w->mFuncModeSelect[i])
            w->mFuncModeSelect[i]->setVisible(i < 3 ? timerItems : counterItems);
}

void setButtons(const ImageRoute& route)
{
    frmMDI* m = frmMDI::instance();
    if (!m)
        return;
    for (int i : { 4, 7, 9, 10, 11 })
        m->button(i)->setVisible(true);
    m->button(12)->setVisible(route.loader == ImageLoader::ThirdSeries);
}

std::int16_t runLoader(const ImageRoute& route, const SettingsImage& image, std::int16_t code)
{
    switch (route.loader) {
    case ImageLoader::ThirdSeries: return fLoadSetting_J8(image, code);
    case ImageLoader::TimerSet: return fLoadSetting_J2(image, code);
    case ImageLoader::CounterSet: return fLoadSetting_J4(image, code);
    case ImageLoader::None: break;
    }
    return code;
}

// A refused image leaves no half-loaded window behind and no save
// question about it.
void dropRefusedWindow(const ImageRoute& route)
{
    if (route.loader == ImageLoader::ThirdSeries) {
        fCloseThirdSeriesWindow();
        return;
    }
    if (frmModeSetting_J4* w = frmModeSetting_J4::instance())
        w->unloadSilently();
}

} // namespace

void frmMDI::mNew_Click()
{
    {
        frmMacTypeSel dlg(this);
        platform::ui().execModal(dlg);
    }
    if (!bMacTypeSelOK)
        return;
    switch (nMacTypeCode) {
    case 522: {
        frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
        showFunctionItems(w, true, false);
        w->mFuncModeSelect_Click(0);
        break;
    }
    case 778: {
        frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
        showFunctionItems(w, false, true);
        w->mFuncModeSelect_Click(3);
        break;
    }
    case 1034: {
        frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
        showFunctionItems(w, true, true);
        w->mFuncModeSelect_Click(0);
        break;
    }
    default:
        // The third series is never offered by the dialog.
        return;
    }
    bChange = false;
    bHasFileName = false;
    setProgress(249);
}

void frmMDI::mOpen_Click()
{
    setProgress(247);
    const auto fail = [](int code) {
        if (code != 0)
            fShowErrMsg(code);
        setProgress(248);
    };

    platform::FileDialogRequest req;
    req.mode = platform::FileDialogMode::Open;
    const QString sample = fSampleFolder();
    req.initialDir = QFileInfo(sample).isDir() ? sample : platform::programFolder();
    req.title = QStringLiteral("Open");
    req.filter = QStringLiteral("kvz(*.kvz)|*.kvz");
    const platform::FileDialogResult chosen = platform::ui().fileDialog(req);
    if (chosen.outcome == platform::FileDialogResult::Outcome::Cancelled) {
        fail(0);
        return;
    }
    if (chosen.outcome != platform::FileDialogResult::Outcome::Accepted) {
        fail(kErrOpenFile);
        return;
    }
    const QString path = chosen.path;
    nErrCode = fReadFile(path);
    if (nErrCode != 0) {
        fail(nErrCode);
        return;
    }
    const ImageRoute route = fRouteOpenedImage(nSettingImage);
    if (route.code != 0) {
        nErrCode = route.code;
        fail(route.code);
        return;
    }
    nMacTypeCode = route.macTypeCode;
    nErrCode = runLoader(route, nSettingImage, kErrOpenFile);
    if (nErrCode != 0) {
        dropRefusedWindow(route);
        fail(nErrCode);
        return;
    }
    if (route.loader != ImageLoader::ThirdSeries) {
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        showFunctionItems(w, route.timerItems, route.counterItems);
        if (w) {
            w->sFileName = path;
            w->setWindowTitle(fFileTitle(path));
        }
    }
    nLoadForm = route.loadForm;
    StatusBar1().setText(kPanelModel, fMacTypeName(route.macTypeCode >> 8));
    setButtons(route);
    setProgress(249);
    bHasFileName = true;
    bChange = false;
}

void frmMDI::mUpload_Click()
{
    setProgress(250);
    if (nDeviceID < 0 || nDeviceID > 255) {
        setProgress(255);
        fShowErrMsg(kErrDeviceId);
        return;
    }
    fLockUI(this);
    nUpDownCompare = 0;
    fShowProgressWindow();
    fUnlockUI(this);

    const ImageRoute route = fRouteUploadedRecord(sCurrentMacType_Upload, nUploadBuf);
    if (route.loader == ImageLoader::None)
        return;
    nMacTypeCode = route.macTypeCode;
    const std::int16_t r = runLoader(route, nUploadBuf, kErrUpload);
    if (r != 0) {
        dropRefusedWindow(route);
        fShowErrMsg(r);
        return;
    }
    fRefreshModeForm(route.refreshMode);
    if (route.loader != ImageLoader::ThirdSeries) {
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        showFunctionItems(w, route.timerItems, route.counterItems);
        if (w) {
            w->sFileName.clear();
            w->setWindowTitle(QStringLiteral("Unknown01.kvz"));
        }
    }
    bChange = true;
    bHasFileName = false;
}

} // namespace varn
