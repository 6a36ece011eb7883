// varnset_shot OUTPUT.png
//
// Draws the main window with the third series' settings window in its
// first function configuration, as New leaves it, on Qt's offscreen
// platform, and saves the picture. The program folder is an empty
// temporary one, so the picture area shows no diagram.
#include "app/registration.h"
#include "base/shared_state.h"
#include "core/frmMDI.h"
#include "editor_common/settings_family.h"
#include "platform/folders.h"
#include "platform/strings.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: varnset_shot OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varn::fRegisterProgramParts();
    platform::setLanguage(platform::Language::English);
    QTemporaryDir home;
    platform::setProgramFolder(home.path());
    varn::fResetSharedState();

    auto* mdi = new varn::frmMDI;
    mdi->resize(820, 600);
    mdi->show();
    varn::nMacTypeCode = 266;
    varn::fFamilyForModelCode(266)->newSettings();
    varn::MdiState::bChange = false;
    QApplication::processEvents();

    const QPixmap shot = mdi->grab();
    const bool ok = !shot.isNull() && shot.save(QString::fromLocal8Bit(argv[1]), "PNG");
    if (!ok)
        std::fprintf(stderr, "varnset_shot: cannot write %s\n", argv[1]);
    if (varn::SettingsForm* w = varn::fFamilyForModelCode(266)->window())
        w->unloadSilently();
    delete mdi;
    return ok ? 0 : 1;
}
