#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace varn {

// The About box: the program's name, its version and a short notice.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void LoadCaptions();
    // "Version : 1 . 0 . 5" for version 1.0.5.
    static QString versionText(int major, int minor, int revision);

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblNotice1 = nullptr;
    QLabel* lblNotice2 = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace varn
