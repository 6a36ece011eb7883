#pragma once
#include "platform/form.h"

namespace varn {

// A settings window: a child window of the main window that edits one
// instrument's settings. It knows the file its settings were last opened
// from or written to; a file dialog's last answer never changes that.
class SettingsForm : public platform::Form {
    Q_OBJECT
public:
    using platform::Form::Form;

    QString sFileName; // full path; "" while the settings have no file
};

} // namespace varn
