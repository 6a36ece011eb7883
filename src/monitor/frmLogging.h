#pragma once
// The logging dialog: the interval in seconds, the delimiter and whether
// failed polls are logged. OK takes the settings (the monitor window then
// opens the file and starts its log clock); Cancel leaves them as they were.
#include "platform/controls.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace varn {

class frmLogging : public QDialog {
    Q_OBJECT
public:
    explicit frmLogging(QWidget* parent = nullptr);

    void Form_Load();
    void LoadCaptions();

    QGroupBox* fraLogRate = nullptr;
    platform::TextBox* txtScanRate = nullptr;
    QLabel* lblSeconds = nullptr;
    QGroupBox* fraDelimiters = nullptr;
    platform::OptionButton* optDelimiters[3] = {};
    platform::CheckBox* chkLogError = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace varn
