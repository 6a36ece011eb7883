#pragma once
// The fixture of the third-series window tests: the window test fixture,
// with the third-series window closed before the main window goes, and
// helpers to open the window, reach its rows and draw diagram files.
#include "editor_common/settings_family.h"
#include "device/diagram_names_j8.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "monitor/frmMonitoring.h"
#include "platform/pictures.h"
#include "support/window_driver.h"
#include "support/window_test.h"
#include "transfer/transfer.h"

#include <QAction>

#include <QImage>
#include <QTest>

namespace testsupport {

// The seven captions of a row, elements 0..6, as one text ("999999." for a
// row showing 9999.99).
inline QString captionsOf(const varn::DigitLabelEditor* row)
{
    QString s;
    for (int i = 0; i < varn::DigitLabelEditor::kElements; ++i)
        s += row->caption(i);
    return s;
}

// Sets elements 0..5 of a row from six digits.
inline void setDigits(varn::DigitLabelEditor* row, const char* digits)
{
    for (int i = 0; i < 6; ++i)
        row->setCaption(i, QString(QLatin1Char(digits[i])));
}

// The row as it reads on screen, left to right ("[0]999999" with the
// disabled elements in brackets).
inline QString onScreen(const varn::DigitLabelEditor* row)
{
    QString s;
    for (int i : row->order()) {
        const QString c = row->caption(i);
        s += row->isElementEnabled(i) ? c : QLatin1Char('[') + c + QLatin1Char(']');
    }
    return s;
}

// Whether a toolbar button shows the picture of that name.
inline bool showsPicture(const QAction* button, const char* name)
{
    const QImage shown = button->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = platform::LoadResPicture(QString::fromLatin1(name))
                              .scaled(32, 32)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    return shown == wanted;
}

// A real click of a mouse button on element `index` of a row.
inline void clickElement(varn::DigitLabelEditor* row, int index, Qt::MouseButton button)
{
    QTest::mouseClick(row->label(index), button);
}

// Controls of the third-series window by name, through the window driver.
inline varn::ImageControl* imageOf(QWidget* w, const char* name) { return controlOf<varn::ImageControl>(w, name); }
inline platform::Caption* captionOf(QWidget* w, const char* name) { return controlOf<platform::Caption>(w, name); }
// Tab 0 (channel A) or 1 (channel B) of the picture area.
inline varn::PictureOptionButton* tabOf(QWidget* w, int tab)
{
    return controlOf<varn::PictureOptionButton>(w, QStringLiteral("optPic_%1").arg(tab));
}
// The menu item of function configuration `n`.
inline QAction* configurationItemOf(QWidget* w, int n)
{
    return itemOf(w, QStringLiteral("mFuncModeSelect_%1").arg(n));
}

class ThirdSeriesTest : public WindowTest {
protected:
    void TearDown() override
    {
        if (varn::frmModeSetting_J8* w = varn::frmModeSetting_J8::instance())
            w->unloadSilently();
        flushDeletes();
        // The program's own runners again, as the test found them.
        varn::fSetProgressWindowRunner(&varn::fShowWriteProcess);
        varn::fRegisterMonitorWindow();
        WindowTest::TearDown();
    }

    // A freshly loaded window, no configuration applied yet.
    varn::frmModeSetting_J8* openJ8()
    {
        varn::nMacTypeCode = 266;
        return varn::frmModeSetting_J8::showWindow();
    }

    // The window in configuration `n`, the settings counting as unchanged.
    varn::frmModeSetting_J8* openJ8(int n)
    {
        varn::frmModeSetting_J8* w = openJ8();
        w->mFuncModeSelect_Click(n);
        varn::frmMDI::bChange = false;
        return w;
    }

    // The diagram an image shows ("630/Output_ST/..."), "" for none.
    QString shown(const varn::ImageControl* image) const { return image->diagramName(); }
};

} // namespace testsupport
