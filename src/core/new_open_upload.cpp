// New, Open and Upload of the main window: the three ways a settings window
// comes into being. Each reaches the family's window through the family
// seam only.
#include "base/errors.h"
#include "base/identity.h"
#include "base/savefile_all.h"
#include "base/shared_state.h"
#include "base/type_names.h"
#include "core/frmMDI.h"
#include "core/frmMacTypeSel.h"
#include "editor_common/settings_family.h"
#include "editor_common/settings_routing.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace varn {

namespace {

// Puts the string-table text with this id in the status bar's progress panel.
void setProgress(int stringId) { StatusBar1().setText(kPanelProgress, platform::LoadResString(stringId)); }

// Loads an image into its family's window; a family that is not part of the
// program refuses it with the caller's code.
std::int16_t runLoader(SettingsFamily* family, const SettingsImage& image, std::int16_t code)
{
    // A null family returns the caller's code unchanged, so the caller reports it like any other
    // load error.
    return family ? family->loadImage(image, code) : code;
}

} // namespace

void frmMDI::mNew_Click()
{
    {
        // The dialog lives in its own block, so it is destroyed before its answer in bMacTypeSelOK
        // and nMacTypeCode is used.
        frmMacTypeSel dlg(this);
        platform::ui().execModal(dlg);
    }
    if (!bMacTypeSelOK)
        return;
    // The third series is never offered by the dialog.
    SettingsFamily* family = fFamilyForModelCode(nMacTypeCode);
    // Stops without a message when the code names no family or names the third series.
    if (!family || nMacTypeCode == fModelCode(kTypeThirdSeries))
        return;
    family->newSettings();
    // Fresh settings start as unchanged and with no file name.
    bChange = false;
    bHasFileName = false;
    setProgress(249);
}

void frmMDI::mOpen_Click()
{
    setProgress(247);
    // Every failure ends here: a nonzero code is shown to the user, 0 (a cancelled dialog) shows
    // nothing, and either way the progress panel gets text 248.
    const auto fail = [](int code) {
        if (code != 0)
            fShowErrMsg(code);
        setProgress(248);
    };

    platform::FileDialogRequest req;
    req.mode = platform::FileDialogMode::Open;
    const QString sample = fSampleFolder();
    // Starts in the sample folder when it exists as a directory, otherwise in the program folder.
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
    // The envelope is checked on the shared nSettingImage, which also feeds the loader below; a
    // refusal is kept in nErrCode like the other errors.
    const ImageEnvelope envelope = fCheckImageEnvelope(nSettingImage);
    if (envelope.code != 0) {
        nErrCode = envelope.code;
        fail(envelope.code);
        return;
    }
    nMacTypeCode = envelope.macTypeCode;
    SettingsFamily* family = fFamilyForModelCode(nMacTypeCode);
    nErrCode = runLoader(family, nSettingImage, kErrOpenFile);
    if (nErrCode != 0) {
        fail(nErrCode);
        return;
    }
    if (SettingsForm* w = family->window()) {
        w->setDocument(path);
        fShowSettingsWindowButtons(true, w->offersToolCommand(ToolKey::PowerSaving));
    }
    // The high byte of the model code is both the form number and the name index: a code 0x0300
    // gives 3.
    nLoadForm = static_cast<std::int16_t>(nMacTypeCode >> 8);
    StatusBar1().setText(kPanelModel, fMacTypeName(nMacTypeCode >> 8));
    setProgress(249);
    bHasFileName = true;
    bChange = false;
}

void frmMDI::mUpload_Click()
{
    setProgress(250);
    if (!fStationIdChecked())
        return;
    // The progress window runs between fLockUI and fUnlockUI, and nUpDownCompare is set first
    // because the progress window picks its transfer by it.
    fLockUI(this);
    nUpDownCompare = 0;
    fShowProgressWindow();
    fUnlockUI(this);

    // The family comes from the type the upload left in sCurrentMacType_Upload; an unknown type
    // ends here silently.
    const int macTypeCode = fModelCodeOfUploadFamily(sCurrentMacType_Upload);
    SettingsFamily* family = fFamilyForModelCode(macTypeCode);
    if (!family)
        return;
    nMacTypeCode = macTypeCode;
    const std::int16_t r = family->loadImage(nUploadBuf, kErrUpload);
    if (r != 0) {
        fShowErrMsg(r);
        return;
    }
    // After the load, the family says which dependent controls the transfer module must re-derive.
    fRefreshModeForm(family->refreshModeAfterLoad());
    if (SettingsForm* w = family->window())
        w->setDocument(QString());
    // Uploaded settings belong to no file and, unlike after New and Open, count as changed.
    bChange = true;
    bHasFileName = false;
}

} // namespace varn
