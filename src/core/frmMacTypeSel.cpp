/*
 * Builds the machine-type dialog that New runs modally, and reports its answer through shared
 * variables instead of a return value. The constructor creates four option buttons, shows only the
 * fourth, selects it and clears bMacTypeSelOK. A click on an option only records its index. OK
 * turns that index into nMacTypeCode and sets bMacTypeSelOK, and Cancel clears it.
 */
#include "core/frmMacTypeSel.h"

#include "base/shared_state.h"
#include "base/identity.h"
#include "base/type_names.h"
#include "platform/strings.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace varn {

frmMacTypeSel::frmMacTypeSel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    using platform::twips;
    setObjectName(QStringLiteral("frmMacTypeSel"));
    setMinimumSize(twips(5100), twips(1260));

    Frame1 = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(Frame1);
    // Button i carries type name i + 1, so the one visible button, the fourth, reads
    // fMacTypeName(4).
    for (int i = 0; i < 4; ++i) {
        grpType[i] = new platform::OptionButton(fMacTypeName(i + 1), Frame1);
        grpType[i]->onClick = [this, i] { grpType_Click(i); };
        frameLayout->addWidget(grpType[i]);
        if (i != 3)
            grpType[i]->setVisible(false);
    }
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(18);
    big.setBold(true);
    grpType[3]->setFont(big);
    grpType[3]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    OKButton = new QPushButton(this);
    CancelButton = new QPushButton(this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &frmMacTypeSel::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmMacTypeSel::CancelButton_Click);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);

    // Load.
    LoadCaptions();
    // The fourth button starts selected and m_index matches it, so OK without a click still picks
    // the only type shown.
    grpType[3]->setValue(true);
    m_index = 3;
    // Cleared here so that closing the dialog with its title-bar button reads as Cancel to
    // mNew_Click.
    bMacTypeSelOK = false;
}

void frmMacTypeSel::LoadCaptions()
{
    setWindowTitle(platform::LoadResString(126));
    OKButton->setText(platform::LoadResString(102));
    CancelButton->setText(platform::LoadResString(125));
}

void frmMacTypeSel::grpType_Click(int index) { m_index = index; }

void frmMacTypeSel::OKButton_Click()
{
    // Indexes are 0-based and type numbers 1-based: index 3 gives fModelCode(4).
    nMacTypeCode = fModelCode(m_index + 1);
    bMacTypeSelOK = true;
    accept();
}

void frmMacTypeSel::CancelButton_Click()
{
    bMacTypeSelOK = false;
    reject();
}

} // namespace varn
