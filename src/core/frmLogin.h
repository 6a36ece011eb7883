#pragma once
#include <QWidget>

namespace varn {

// The splash window: the program's name and version for about two seconds
// while the screen keeps painting, then the main window.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // The splash wait and hand-over: waits just over `waitMs` on the tick
    // count serving window events, closes itself and shows the main
    // window, which it returns.
    class frmMDI* Form_Activate(int waitMs = 2000);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_picture;
};

} // namespace varn
