#include "base/savefile_all.h"

#include "base/errors.h"
#include "base/main_window.h"
#include "platform/form.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace varn {

namespace {

FileWriteFn g_write = nullptr;

qint64 plainWrite(QIODevice& file, const char* data, qint64 size) { return file.write(data, size); }

// A chosen name gets the dialog's extension when it has another or none,
// as the dialog's filter offers only that kind of file.
QString withExtension(const QString& path, const QString& ext)
{
    if (QFileInfo(path).suffix().compare(ext, Qt::CaseInsensitive) == 0)
        return path;
    return path + QLatin1Char('.') + ext;
}

QString nameWithoutExtension(const QString& title, const QString& ext)
{
    const QString dotExt = QLatin1Char('.') + ext;
    return title.endsWith(dotExt, Qt::CaseInsensitive) ? title.left(title.size() - dotExt.size()) : title;
}

enum class ChosenName { Accepted, Cancelled, Invalid, Failed };

// Runs a Save As dialog and the checks that follow it. On Accepted the
// path carries its extension and the overwrite question, when there was
// one, has been answered with OK.
ChosenName chooseSaveName(const QString& folder, const QString& filter, const QString& ext, const QString& preset,
    QString& path)
{
    if (!QDir().mkpath(folder))
        return ChosenName::Failed;
    platform::FileDialogRequest req;
    req.mode = platform::FileDialogMode::Save;
    req.initialDir = folder;
    req.title = QStringLiteral("Save As");
    req.filter = filter;
    req.fileName = preset;
    const platform::FileDialogResult r = platform::ui().fileDialog(req);
    if (r.outcome == platform::FileDialogResult::Outcome::Cancelled) {
        bSaveCancelled = true;
        return ChosenName::Cancelled;
    }
    if (r.outcome == platform::FileDialogResult::Outcome::InvalidName || r.path.isEmpty())
        return ChosenName::Invalid;
    path = withExtension(r.path, ext);
    if (!fIsValidFileName(nameWithoutExtension(fFileTitle(path), ext)))
        return ChosenName::Invalid;
    bSaveCancelled = false;
    if (QFileInfo::exists(path)) {
        const auto answer = platform::ui().message(platform::LoadResString(295), QStringLiteral("Save"),
            platform::MsgIcon::Question, platform::MsgButtons::OkCancel);
        if (answer != platform::MsgResult::Ok) {
            bSaveCancelled = true;
            return ChosenName::Cancelled;
        }
    }
    return ChosenName::Accepted;
}

} // namespace

void fSetFileWriteFn(FileWriteFn fn) { g_write = fn; }

QString fSampleFolder() { return platform::writableFolder(QStringLiteral("Sample")); }
QString fLogFolder() { return platform::writableFolder(QStringLiteral("Log")); }

QString fFileTitle(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.section(QLatin1Char('/'), -1);
}

namespace {

int writeFile(const QString& path, const SettingsImage& data, platform::Form* owner)
{
    // The bytes go to a temporary file that replaces the old one only once
    // the disk holds all of them. Unbuffered, a disk that is full refuses
    // them in write() itself; through Qt's buffer the refusal would come in
    // the flush inside commit(), which renames the short file over the old
    // one all the same. fsync() catches a file system that reports late.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return kErrSaveFile;
    const FileWriteFn write = g_write ? g_write : plainWrite;
    const bool written = write(file, reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()))
            == static_cast<qint64>(data.size())
        && file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting(); // the temporary file goes with `file`
        return kErrSaveFile;
    }
    if (!file.commit())
        return kErrSaveFile;
    bHasFileName = true;
    if (!owner && fMainWindow())
        owner = fMainWindow()->activeChild();
    if (!owner)
        return kErrSaveFile;
    owner->sFileName = path;
    owner->setWindowTitle(fFileTitle(path));
    return kErrOk;
}

} // namespace

int fWriteFile(const QString& path, const SettingsImage& data, platform::Form* owner)
{
    // Save to the window's own file leaves its result where Save As does.
    nErrCode = writeFile(path, data, owner);
    return nErrCode;
}

int fSaveFileAs(const SettingsImage& data, platform::Form* owner)
{
    if (!owner && fMainWindow())
        owner = fMainWindow()->activeChild();
    const QString preset = owner ? owner->sFileName : QString();
    QString path;
    // A save that fails before the write leaves its code in nErrCode, as a
    // failed write does.
    switch (chooseSaveName(fSampleFolder(), QStringLiteral("kvz(*.kvz)|*.kvz"), QStringLiteral("kvz"), preset, path)) {
    case ChosenName::Cancelled: return kErrOk;
    case ChosenName::Invalid: nErrCode = kErrFileName; return nErrCode;
    case ChosenName::Failed: nErrCode = kErrSaveFile; return nErrCode;
    case ChosenName::Accepted: break;
    }
    return fWriteFile(path, data, owner);
}

bool fIsValidFileName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
        return false;
    const QString invalid = QString::fromLatin1(kInvalidNameChars);
    for (QChar c : name)
        if (invalid.contains(c))
            return false;
    return true;
}

int fReadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return kErrNoFile;
    nSettingImage.fill(0xFF);
    // Only a regular file is a settings file: a FIFO or a device named
    // *.kvz is refused at once instead of holding Open up waiting for a
    // writer.
    const int fd = platform::openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return kErrOpenFile;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return kErrOpenFile;
    }
    const QByteArray bytes = file.read(kSettingImageSize);
    if (file.error() != QFileDevice::NoError)
        return kErrOpenFile;
    for (int i = 0; i < bytes.size(); ++i)
        nSettingImage[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes.at(i));
    // A settings file is a whole image; a shorter one is not loaded over
    // filler bytes.
    if (bytes.size() < kSettingImageSize)
        return kErrOpenFile;
    return kErrOk;
}

int fSelectLogFile(QString& path)
{
    switch (chooseSaveName(fLogFolder(), QStringLiteral("log file(*.txt)|*.txt"), QStringLiteral("txt"),
        QStringLiteral("logfile"), path)) {
    case ChosenName::Cancelled: return kErrOk;
    case ChosenName::Invalid: return kErrFileName;
    case ChosenName::Failed: return kErrSaveFile;
    case ChosenName::Accepted: break;
    }
    return kErrOk;
}

} // namespace varn
