#pragma once
// The fixture of the window tests: the real main window, shown over a
// temporary program folder, with message boxes and file dialogs answered by
// script; afterwards the settings window, deferred deletes, the main
// window and the shared state are all put back, so the next test starts
// from nothing.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "support/scripted_ui.h"
#include "support/sim_port.h"
#include "support/window_driver.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace testsupport {

// Runs the deletes that closed windows queued, and what they posted.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The whole file, or nothing when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray bytesOf(const varn::SettingsImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
}

// The settings image as the last save left it.
inline QByteArray settingImageBytes() { return bytesOf(varn::nSettingImage); }

// Writes `bytes` to `path`, replacing any file there; returns `path`.
inline QString writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    return path;
}

// A settings image of 256 "0" with the envelope of a model code ("020A")
// and the given characters from the given positions on.
inline QByteArray imageWith(const char* model, std::initializer_list<std::pair<int, const char*>> at)
{
    QByteArray b(varn::kSettingImageSize, '0');
    b.replace(0, 8, QByteArray("0100") + model);
    for (const auto& [pos, text] : at)
        b.replace(pos, static_cast<qsizetype>(qstrlen(text)), text);
    return b;
}

// The entries of an option list, in order.
inline QStringList entries(const platform::ListBox* list)
{
    QStringList out;
    for (int i = 0; i < list->listCount(); ++i)
        out << list->list(i);
    return out;
}

// "e" for an enabled element, "-" for a disabled one, elements 0..6.
inline QString enabledMap(const varn::DigitLabelEditor* row)
{
    QString s;
    for (int i = 0; i < varn::DigitLabelEditor::kElements; ++i)
        s += row->isElementEnabled(i) ? QLatin1Char('e') : QLatin1Char('-');
    return s;
}

// The name of the diagram an image control shows, "" for none.
inline QString shownDiagram(const varn::ImageControl* image) { return image->diagramName(); }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        platform::setProgramFolder(home.path());
        ui = std::make_unique<ScriptedUi>();
        mdi = new varn::frmMDI;
        mdi->resize(1000, 700);
        mdi->show();
    }

    void TearDown() override
    {
        closeWindow();
        if (!mdi)
            return; // SetUp stopped early
        // The MDI area outlives the main window's own destructor by a
        // moment; its last activation signal must not reach it.
        mdi->mdiArea()->disconnect(mdi);
        delete mdi;
        mdi = nullptr;
        flushDeletes();
        ui.reset();
        platform::setProgramFolder(QString());
        platform::setLanguage(platform::Language::English);
        varn::frmMDI::bChange = false;
        varn::frmMDI::bMonitorUnload = false;
        varn::frmMDI::sCurrentMacType_Upload.clear();
        // The rest of the shared state (key protection, the file name
        // flag, ...) is reset by `clean` when the fixture goes.
    }

    // Unloads the settings window, if one is open, without asking.
    void closeWindow()
    {
        if (varn::frmModeSetting_J4* w = varn::frmModeSetting_J4::instance())
            w->unloadSilently();
        flushDeletes();
    }

    // A freshly loaded settings window for a model code, no function
    // chosen yet.
    varn::frmModeSetting_J4* openWindow(int macTypeCode)
    {
        varn::nMacTypeCode = macTypeCode;
        return varn::frmModeSetting_J4::showWindow();
    }

    // The window of a model code showing `function`.
    varn::frmModeSetting_J4* openWindow(int macTypeCode, int function)
    {
        varn::frmModeSetting_J4* w = openWindow(macTypeCode);
        w->mFuncModeSelect_Click(function);
        return w;
    }

    // As above, with the settings counting as unchanged.
    varn::frmModeSetting_J4* openUnchanged(int macTypeCode, int function)
    {
        varn::frmModeSetting_J4* w = openWindow(macTypeCode, function);
        varn::frmMDI::bChange = false;
        return w;
    }

    // The main window's Open, answered with `path`.
    void openFile(const QString& path)
    {
        ui->answerFile(path);
        mdi->mOpen_Click();
        flushDeletes();
    }

    // A file under the program folder ("Sample/x.kvz" names one in Sample).
    QString writeFile(const QString& name, const QByteArray& bytes) { return writeBytes(home.filePath(name), bytes); }

    QString sample(const QString& name) const { return home.filePath(QStringLiteral("Sample/") + name); }
    // Not made by SetUp: a new user's first save finds no Sample folder.
    void makeSampleFolder() const { QDir().mkpath(sample(QString())); }

    CleanState clean;
    QTemporaryDir home;
    std::unique_ptr<ScriptedUi> ui;
    varn::frmMDI* mdi = nullptr;
};

} // namespace testsupport
