#include "editor_common/settings_form.h"

#include <QFileInfo>

namespace varn {

void SettingsForm::unloadSilently()
{
    MdiState::bChange = false;
    unload();
}

void SettingsForm::setDocument(const QString& path)
{
    sFileName = path;
    setWindowTitle(path.isEmpty() ? QStringLiteral("Unknown01.kvz") : QFileInfo(path).fileName());
}

} // namespace varn
