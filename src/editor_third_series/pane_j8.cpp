#include "editor_third_series/pane_j8.h"

#include "editor_common/list_helpers.h"
#include "editor_common/picture_area.h"
#include "platform/strings.h"
#include "platform/twips.h"

#include <QFrame>
#include <QPalette>

namespace varn {

namespace {

using platform::twips;

// A panel's rows: a caption with its control 210 twips below it, rows 620
// twips apart.
constexpr int kRowFirstTop = 150;
constexpr int kRowPitch = 620;
constexpr int kControlOffset = 210;
constexpr int kRowLeft = 150;
constexpr int kControlWidth = 2055;
constexpr int kCaptionHeight = 210;
constexpr int kListHeight = 315;

const QColor kDarkGrey(64, 64, 64);

QString en(int id) { return platform::LoadResString(id, platform::Language::English); }

QFont arial(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    return f;
}

QStringList fixed(std::initializer_list<const char*> entries)
{
    QStringList out;
    for (const char* e : entries)
        out << QString::fromLatin1(e);
    return out;
}

QStringList range(int first, int last, platform::Language language)
{
    QStringList out;
    for (int id = first; id <= last; ++id)
        out << platform::LoadResString(id, language);
    return out;
}

} // namespace

const QStringList& fTimeRanges_J8()
{
    static const QStringList l
        = fixed({ "0.01 ~ 9999.99 Sec", "1 ~ 999999  Sec", "1 ~ 999999  Min", "1 ~ 999999  Hour" });
    return l;
}

const QStringList& fDecimalPoints_J8()
{
    static const QStringList l = fixed({ "0 : - - - - - -", "1 : - - - - -.-", "2 : - - - -.- -", "3 : - - -.- - -" });
    return l;
}

const QStringList& fAveraging_J8()
{
    static const QStringList l = fixed({ "OFF", "2 ", "4 ", "8 " });
    return l;
}

const QStringList& fCounterOutputs_J8()
{
    static const QStringList l = fixed({ "0 : N-1", "1 : F-1", "2 : C-1", "3 : R-1", "4 : K-1", "5 : P-1", "6 : N-2",
        "7 : F-2", "8 : C-2", "9 : R-2", "10 : K-2", "11 : P-2", "12 : Q-1", "13 : Q-2" });
    return l;
}

const QStringList& fBatchOutputs_J8()
{
    static const QStringList l = fixed({ "0 : K-1", "1 : K-2", "2 : Q-1", "3 : Q-2" });
    return l;
}

const QStringList& fSpeeds_J8()
{
    static const QStringList l = fixed({ "30 Hz", "100 Hz", "1K Hz", "5K Hz" });
    return l;
}

PaneJ8::PaneJ8(DiagramsJ8& diagrams, QWidget* parent, const char* name, int left, int top, int width, int height)
    : QWidget(parent)
    , m_diagrams(diagrams)
{
    setObjectName(QString::fromLatin1(name));
    fSetTwipsGeometry(this, left, top, width, height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDarkGrey);
    setPalette(pal);
    setAutoFillBackground(true);
}

PaneJ8::PaneJ8(DiagramsJ8& diagrams, QWidget* parent, const char* name, int column)
    : PaneJ8(diagrams, parent, name, column == 0 ? 120 : 2620, 900, 2385, 4575)
{
}

QLabel* PaneJ8::addCaption(const char* name, int id, int left, int top)
{
    auto* l = new QLabel(en(id), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(arial(8.25));
    QPalette pal = l->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive })
        pal.setColor(group, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    l->setPalette(pal);
    fSetTwipsGeometry(l, left, top, kControlWidth, kCaptionHeight);
    m_captions.emplace_back(l, id);
    return l;
}

platform::ListBox* PaneJ8::addList(const char* name, const QStringList& entries, int left, int top)
{
    auto* l = new platform::ListBox(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setEditable(false);
    l->setFont(arial(8.25));
    l->fill(entries);
    fSetTwipsGeometry(l, left, top, kControlWidth, kListHeight);
    return l;
}

void PaneJ8::buildRows(std::initializer_list<Row> rows)
{
    for (const Row& r : rows) {
        const int top = kRowFirstTop + r.index * kRowPitch;
        *r.label = addCaption(r.labelName, r.captionId, kRowLeft, top);
        if (r.list) {
            const bool words = r.lastText >= r.firstText;
            *r.list = addList(r.controlName, words ? range(r.firstText, r.lastText, platform::Language::English)
                                                   : r.entries,
                kRowLeft, top + kControlOffset);
            if (words)
                m_wordLists.push_back({ *r.list, r.firstText, r.lastText });
        } else {
            auto* d = new DigitLabelEditor(this);
            d->setObjectName(QString::fromLatin1(r.controlName));
            d->move(twips(kRowLeft), twips(top + kControlOffset));
            // The plain editor: 0..9 wrapping without carry, any caption
            // change marks the settings changed.
            d->setRule(DigitLabelEditor::Rule::Plain);
            d->setMarking(DigitLabelEditor::Marking::OnChange);
            *r.digits = d;
        }
    }
}

void PaneJ8::loadCaptions()
{
    for (const auto& [label, id] : m_captions)
        label->setText(platform::LoadResString(id));
    for (const WordList& l : m_wordLists)
        l.list->fill(range(l.first, l.last, platform::language()));
}

void PaneJ8::setRowDefault(DigitLabelEditor* row, RowDefaultJ8 kind)
{
    const char* digits = "999999";
    if (kind == RowDefaultJ8::Startup)
        digits = "000000";
    else if (kind == RowDefaultJ8::Prescale)
        digits = "001000";
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        row->setCaption(i, QString(QLatin1Char(digits[i])));

    DigitLabelEditor::Order order = DigitLabelEditor::kOrderTwoDecimals;
    switch (kind) {
    case RowDefaultJ8::Whole:
        row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("0"));
        row->setElementEnabled(DigitLabelEditor::kSeparator, false);
        order = DigitLabelEditor::kOrderNoFraction;
        break;
    case RowDefaultJ8::OutputTime: row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral(".")); break;
    case RowDefaultJ8::Prescale: order = DigitLabelEditor::kOrderThreeDecimals; [[fallthrough]];
    case RowDefaultJ8::TimerValue:
    case RowDefaultJ8::Startup:
        row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("."));
        row->setElementEnabled(DigitLabelEditor::kSeparator, true);
        break;
    }
    row->layoutOrder(order);
}

void PaneJ8::chooseFirst(std::initializer_list<platform::ListBox*> lists)
{
    for (platform::ListBox* l : lists)
        l->setListIndex(0);
}

void PaneJ8::enableRow(DigitLabelEditor* row, bool on)
{
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        row->setElementEnabled(i, on);
}

void PaneJ8::designNoFraction(DigitLabelEditor* row)
{
    row->setSeparator(QStringLiteral("0"), false, false);
    row->layoutOrder(DigitLabelEditor::kOrderNoFraction);
}

void PaneJ8::designPrescale(DigitLabelEditor* row)
{
    row->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
    row->setElementEnabled(0, false);
}

// ---------------------------------------------------------------------
// The common strip.
// ---------------------------------------------------------------------

CommonStripPaneJ8::CommonStripPaneJ8(DiagramsJ8& diagrams, QWidget* parent)
    : PaneJ8(diagrams, parent, "Picture3", 120, 5550, 4905, 975)
{
    // A white box round the strip, open where its caption stands.
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("Shape_Common"));
    box->setGeometry(4, 7, width() - 8, height() - 11);
    box->setStyleSheet(QStringLiteral("QFrame#Shape_Common { border: 1px solid white; background: transparent; }"));
    Label1 = new QLabel(QStringLiteral("Common"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(9));
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, kDarkGrey);
    pal.setColor(QPalette::WindowText, QColor(255, 255, 192));
    Label1->setPalette(pal);
    Label1->adjustSize();
    Label1->move(12, 0);

    lblInputWidth_J24 = addCaption("lblInputWidth_J24", 185, 300, 270);
    cboSGWidth_All = addList("cboSGWidth_All", fixed({ "1 ms", "20 ms" }), 300, 480);
    lblInputMethod_J24 = addCaption("lblInputMethod_J24", 186, 2610, 270);
    cboInputMethod_All = addList("cboInputMethod_All", fixed({ "NPN", "PNP" }), 2610, 480);
    cboSGWidth_All->onClick = [this] { cboSGWidth_All_Click(); };
    cboInputMethod_All->onClick = [this] { cboInputMethod_All_Click(); };
}

void CommonStripPaneJ8::SetDefaults_Common_J8()
{
    chooseFirst({ cboSGWidth_All, cboInputMethod_All });
    nSGWidth_J8 = 0;
    nInputMethod_J8 = 0;
}

void CommonStripPaneJ8::cboSGWidth_All_Click() { fStoreListChoice(cboSGWidth_All, nSGWidth_J8); }
void CommonStripPaneJ8::cboInputMethod_All_Click() { fStoreListChoice(cboInputMethod_All, nInputMethod_J8); }

} // namespace varn
