#pragma once
// Buttons drawn as pictures of the program's own (by name): a normal, a
// pressed and a disabled picture, stretched over the button. An option
// button shows its pressed picture while it is the selected one.
#include "platform/controls.h"

#include <QPushButton>
#include <QString>

namespace varn {

struct ButtonPictures {
    QString normal;
    QString pressed;
    QString disabled; // "": the normal picture, faded
};

// The picture a button in this state shows.
QString fButtonPicture(const ButtonPictures& pictures, bool enabled, bool pressed);

class PictureOptionButton : public platform::OptionButton {
    Q_OBJECT
public:
    PictureOptionButton(ButtonPictures pictures, QWidget* parent = nullptr);
    // The picture shown now.
    QString shownPicture() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

private:
    ButtonPictures m_pictures;
};

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(ButtonPictures pictures, QWidget* parent = nullptr);
    QString shownPicture() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ButtonPictures m_pictures;
};

} // namespace varn
