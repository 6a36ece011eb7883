/*
 * Builds the parts of a set pane in twips, converted by `twips`. A panel is either the left
 * column, where every function panel takes the same place, or the common column beside it. Each
 * row stacks a caption above a list or a digit row, all at fixed offsets from the row's top. A
 * list's entries come either from a run of string-table ids in a given language or from a fixed
 * code list.
 */
#include "editor_timer_counter/set_pane.h"

#include "platform/twips.h"

#include <QFont>
#include <QPalette>

namespace varn {

namespace {

using platform::twips;

// Rows of a panel: a caption label above its value control (twips).
constexpr int kRowTop = 60;
// Row n's caption starts at 60 + n·880 twips and its list 345 lower: row 2 puts the caption at
// 1820 and the list at 2165.
constexpr int kRowPitch = 880;
constexpr int kCaptionHeight = 330;
constexpr int kControlOffset = 345;
constexpr int kListHeight = 375;
// The function panels on the left, the common column beside them.
constexpr int kPanelWidth = 2550;
constexpr int kCommonLeft = 2600;
constexpr int kCommonWidth = 2425;

} // namespace

// A fixed list wins over the text range; otherwise ids firstText .. firstText+texts-1 are loaded,
// so texts = 0 yields an empty list.
QStringList ListEntries::in(platform::Language language) const
{
    if (fixed)
        return fixed();
    QStringList out;
    for (int id = firstText; id < firstText + texts; ++id)
        out << platform::LoadResString(id, language);
    return out;
}

const QStringList& fSignalWidthEntries()
{
    // Built on the first call and returned by reference, so the tables can hold a pointer to the
    // function instead of a copy.
    static const QStringList l = { "20 ms", "  1 ms" };
    return l;
}

const QStringList& fInputMethodEntries()
{
    static const QStringList l = { "NPN", "PNP" };
    return l;
}

const QStringList& fKeyProtectEntries()
{
    static const QStringList l = { "KP-1", "KP-2", "KP-3", "KP-4", "KP-5" };
    return l;
}

QWidget* fAddPanel(QWidget* pane, const char* name, bool common)
{
    auto* w = new QWidget(pane);
    w->setObjectName(QString::fromLatin1(name));
    // Function panels all stand at x = 0, 2550 wide, over one another; the common column starts at
    // 2600, 50 twips to the right of them.
    w->setGeometry(twips(common ? kCommonLeft : 0), 0, twips(common ? kCommonWidth : kPanelWidth),
        twips(kPaneHeightTwips));
    return w;
}

QLabel* fAddCaption(QWidget* panel, int row, const char* name, const QString& text)
{
    auto* l = new QLabel(panel);
    l->setObjectName(QString::fromLatin1(name));
    QPalette pal = l->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    // Captions stay white whether the window is active or not; only a disabled caption turns grey.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 140, 160));
    l->setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(twips(60), twips(kRowTop + row * kRowPitch), panel->width() - twips(90), twips(kCaptionHeight));
    l->setText(text);
    return l;
}

// A digit row stands 30 twips lower than a list in the same row would.
QPoint fDigitRowPlace(int row) { return { twips(60), twips(kRowTop + row * kRowPitch + kControlOffset + 30) }; }

platform::ListBox* fAddList(QWidget* panel, int row, const char* name, const QStringList& entries)
{
    auto* l = new platform::ListBox(panel);
    l->setObjectName(QString::fromLatin1(name));
    l->setEditable(false);
    l->fill(entries);
    l->setGeometry(twips(60), twips(kRowTop + row * kRowPitch + kControlOffset), panel->width() - twips(120),
        twips(kListHeight));
    return l;
}

DigitLabelEditor* fAddDigitRow(QWidget* panel, int row, const QString& name)
{
    auto* d = new DigitLabelEditor(panel);
    d->setObjectName(name);
    // A negative row means the digit row is not placed by row and goes to the top left of its
    // parent.
    d->move(row < 0 ? QPoint(0, 0) : fDigitRowPlace(row));
    return d;
}

void fDesignNoFraction(DigitLabelEditor* row)
{
    row->setSeparator(QStringLiteral("0"), false, false);
    row->layoutOrder(DigitLabelEditor::kOrderNoFraction);
}

} // namespace varn
