#pragma once
#include "platform/controls.h"

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace varn {

// The machine-type dialog of New. Of its four types only "VARN - 3" is
// offered.
class frmMacTypeSel : public QDialog {
    Q_OBJECT
public:
    explicit frmMacTypeSel(QWidget* parent = nullptr);

    void LoadCaptions();
    int selectedIndex() const { return m_index; }

    QGroupBox* Frame1 = nullptr;
    platform::OptionButton* grpType[4] = {};
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void grpType_Click(int index);
    void OKButton_Click();
    void CancelButton_Click();

private:
    int m_index = 3;
};

} // namespace varn
