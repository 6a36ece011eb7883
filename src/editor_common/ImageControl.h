#pragma once
// A picture control of the settings windows: shows a bitmap of the
// program's own or an output diagram, both by name, stretched to its size,
// and reports a click.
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

    // Shows the output diagram of that name ("610/image_0_4_1_0"). A name
    // that no diagram has leaves the control empty: an old diagram must
    // never pass for the diagram of the new settings. False when nothing
    // is shown.
    bool showDiagram(const QString& name);
    // The diagram shown, "" when none is.
    QString diagramName() const { return m_diagram; }

    void clearPicture();
    bool hasPicture() const;

    // Single-line border on or off.
    void setBorder(bool single);
    bool hasBorder() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_name;
    QString m_diagram;
};

} // namespace varn
