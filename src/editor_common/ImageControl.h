#pragma once
// A picture control of the settings windows: shows a bitmap of the
// program's own (by name) or a picture file, stretched to its size, and
// reports a click.
#include <QLabel>
#include <QString>

#include <functional>

namespace varn {

class ImageControl : public QLabel {
public:
    explicit ImageControl(QWidget* parent = nullptr);

    std::function<void()> onClick;

    // A bitmap of the program by name.
    void setResPicture(const QString& name);
    QString pictureName() const { return m_name; }

    // Loads a picture file. A file that is missing or cannot be read
    // leaves the control empty: an old diagram must never pass for the
    // diagram of the new settings. False when nothing could be loaded.
    bool loadPicture(const QString& path);
    // The file shown, "" when the picture did not come from a file.
    QString pictureFile() const { return m_file; }

    void clearPicture();
    bool hasPicture() const;

    // Single-line border on or off.
    void setBorder(bool single);
    bool hasBorder() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_name;
    QString m_file;
};

} // namespace varn
