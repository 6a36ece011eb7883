/*
 * Builds the panes of the third-series window. PaneJ8 is the shared base: each row added through
 * addRow is recorded with its kind and settings position. setDefaults, load and loadCaptions later
 * replay those records, so they depend on every row having been added first. The fixed entry lists
 * are built lazily here, and CommonStripPaneJ8 places its two lists by hand rather than by row
 * index.
 */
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

// A panel's rows in twips: a caption with its control 210 twips below it,
// rows 620 twips apart from 150 down, 150 in from the left, 2055 wide.
constexpr int kRowFirstTop = 150, kRowPitch = 620, kRowLeft = 150;
// Worked example: row index 2 puts its caption at 150 + 2 * 620 = 1390 twips and its control at
// 1390 + 210 = 1600.
constexpr int kControlOffset = 210, kControlWidth = 2055, kCaptionHeight = 210, kListHeight = 315;
// A digit row's strip, as wide as the lists, a little taller than its cells.
constexpr int kDigitStripHeight = 375;

const QColor kDarkGrey(64, 64, 64);

// Captions and word lists start out in English; loadCaptions switches them to the user's language
// later.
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

// Includes both ends: first 3, last 5 gives three texts. When last is below first the list is
// empty.
QStringList range(int first, int last, platform::Language language)
{
    QStringList out;
    for (int id = first; id <= last; ++id)
        out << platform::LoadResString(id, language);
    return out;
}

} // namespace

// Each list is built once, on first use.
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

const QStringList& fAveraging_J8() { static const QStringList l = fixed({ "OFF", "2 ", "4 ", "8 " }); return l; }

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

const QStringList& fCounterOutputs_J8()
{
    // Entry n reads "n : ...", so an entry's index equals the output code that the counter pair's
    // handler stores when the list is not the batch one.
    static const QStringList l = fixed({ "0 : N-1", "1 : F-1", "2 : C-1", "3 : R-1", "4 : K-1", "5 : P-1", "6 : N-2",
        "7 : F-2", "8 : C-2", "9 : R-2", "10 : K-2", "11 : P-2", "12 : Q-1", "13 : Q-2" });
    return l;
}

// A plain QWidget paints its palette's Window colour only when autoFillBackground is on, so both
// steps are needed for the dark grey.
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

// Both columns are 2385 twips wide, so column B at 2620 leaves a 115-twip gap after column A,
// which ends at 2505.
PaneJ8::PaneJ8(DiagramsJ8& diagrams, QWidget* parent, const char* name, int column)
    : PaneJ8(diagrams, parent, name, column == 0 ? 120 : 2620, 900, 2385, 4575)
{
}

// The new controls are written back through the row's pointers into the owner's fields, and
// recorded for setDefaults, load and loadCaptions. When a row sets both list and digits, the list
// wins.
void PaneJ8::addRow(const Row& r, int left, int top)
{
    auto* caption = new QLabel(en(r.captionId), this);
    caption->setObjectName(QString::fromLatin1(r.labelName));
    caption->setFont(arial(8.25));
    QPalette pal = caption->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive })
        pal.setColor(group, QPalette::WindowText, Qt::white);
    // A disabled caption turns grey; active and inactive captions stay white.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    caption->setPalette(pal);
    fSetTwipsGeometry(caption, left, top, kControlWidth, kCaptionHeight);
    // The string id is kept so that loadCaptions can reload the text in the user's language.
    m_captions.emplace_back(caption, r.captionId);
    *r.label = caption;

    if (r.list) {
        auto* l = new platform::ListBox(this);
        l->setObjectName(QString::fromLatin1(r.controlName));
        l->setEditable(false);
        l->setFont(arial(8.25));
        // With the Row defaults (firstText 0, lastText -1) the fixed entries are used; firstText
        // equal to lastText gives a one-text word list.
        const bool words = r.lastText >= r.firstText;
        l->fill(words ? range(r.firstText, r.lastText, platform::Language::English) : r.entries);
        fSetTwipsGeometry(l, left, top + kControlOffset, kControlWidth, kListHeight);
        if (words)
            m_wordLists.push_back({ l, r.firstText, r.lastText });
        l->onClick = r.onClick;
        m_lists.push_back({ l, r.pos });
        // Only lists that have a byte get that byte zeroed by setDefaults.
        if (r.byte)
            m_bytes.push_back(r.byte);
        *r.list = l;
        // A list row ends here, so no digit row is built for it.
        return;
    }
    auto* d = new DigitLabelEditor(this);
    d->setObjectName(QString::fromLatin1(r.controlName));
    d->move(twips(left), twips(top + kControlOffset));
    d->setStripSize(QSize(twips(kControlWidth), twips(kDigitStripHeight)));
    // The plain editor: 0..9 wrapping without carry, any caption change
    // marks the settings changed.
    d->setRule(DigitLabelEditor::Rule::Plain);
    d->setMarking(DigitLabelEditor::Marking::OnChange);
    // The design layouts as the window is created: a greyed "0" in front
    // of a whole number, ddd.ddd with the hundreds digit greyed; times and
    // timer A's set value keep the editor's own dddd.dd.
    if (r.value == RowDefaultJ8::Whole) {
        d->setSeparator(QStringLiteral("0"), false, false);
        d->layoutOrder(DigitLabelEditor::kOrderNoFraction);
    } else if (r.value == RowDefaultJ8::Prescale) {
        d->layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
        // Element 0 is the hundreds digit of ddd.ddd.
        d->setElementEnabled(0, false);
    }
    // The kind is kept so that setDefaults and fieldOf can choose this row's default and field
    // type.
    m_rows.push_back({ d, r.value, r.pos });
    *r.digits = d;
}

void PaneJ8::buildRows(std::initializer_list<Row> rows)
{
    for (const Row& r : rows)
        addRow(r, kRowLeft, kRowFirstTop + r.index * kRowPitch);
}

// The bytes are zeroed after the lists, which assumes that entry 0 of each list stands for byte 0.
void PaneJ8::setDefaults()
{
    for (const ListRow& l : m_lists)
        l.list->setListIndex(0);
    for (const DigitRow& r : m_rows)
        setRowDefault(r.row, r.kind);
    for (std::uint8_t* byte : m_bytes)
        *byte = 0;
}

bool PaneJ8::load(const SettingsImage& image)
{
    bool ok = true;
    // ok is placed after the call so that every list is still set after one refuses; rows and
    // lists with pos -1 are skipped.
    for (const ListRow& l : m_lists)
        if (l.pos >= 0)
            ok = l.list->setListIndex(entryOf(l.list, image, l.pos)) && ok;
    // The digit rows' load result is not checked, so only a refusing list makes load return false.
    for (const DigitRow& r : m_rows)
        if (r.pos >= 0)
            fLoadField_J8(r.row, image, r.pos, fieldOf(r.row, r.kind, image));
    return ok;
}

// The default reading ignores the list and reads a hexadecimal digit at pos; subclasses may
// override this.
int PaneJ8::entryOf(const platform::ListBox*, const SettingsImage& image, int pos) const
{
    return fHexReading_J8(image, pos);
}

// TimerValue, OutputTime and Startup all load as times.
FieldJ8 PaneJ8::fieldOf(const DigitLabelEditor*, RowDefaultJ8 kind, const SettingsImage&) const
{
    switch (kind) {
    case RowDefaultJ8::Whole: return FieldJ8::Whole;
    case RowDefaultJ8::Prescale: return FieldJ8::Prescale;
    default: return FieldJ8::Time;
    }
}

void PaneJ8::loadCaptions()
{
    for (const auto& [label, id] : m_captions)
        label->setText(platform::LoadResString(id));
    // Word lists are refilled in the current language, while fixed lists keep their entries.
    for (const WordList& l : m_wordLists)
        l.list->fill(range(l.first, l.last, platform::language()));
}

void PaneJ8::setRowDefault(DigitLabelEditor* row, RowDefaultJ8 kind)
{
    // Only the first kSeparator elements take characters from this string, so the separator is set
    // apart below.
    const char* digits = "999999";
    if (kind == RowDefaultJ8::Startup)
        digits = "000000";
    else if (kind == RowDefaultJ8::Prescale)
        digits = "001000";
    for (int i = 0; i < DigitLabelEditor::kSeparator; ++i)
        row->setCaption(i, QString(QLatin1Char(digits[i])));

    // Worked example: Prescale gives "001" "." "000" with three decimals, and Whole gives "999999"
    // behind a greyed "0" with no fraction. OutputTime sets "." but keeps the separator's enabled
    // state and the two-decimal order.
    DigitLabelEditor::Order order = DigitLabelEditor::kOrderTwoDecimals;
    switch (kind) {
    case RowDefaultJ8::Whole:
        row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("0"));
        row->setElementEnabled(DigitLabelEditor::kSeparator, false);
        order = DigitLabelEditor::kOrderNoFraction;
        break;
    case RowDefaultJ8::OutputTime: row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral(".")); break;
    // The fall-through gives Prescale the same enabled "." separator as the time kinds.
    case RowDefaultJ8::Prescale: order = DigitLabelEditor::kOrderThreeDecimals; [[fallthrough]];
    case RowDefaultJ8::TimerValue:
    case RowDefaultJ8::Startup:
        row->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("."));
        row->setElementEnabled(DigitLabelEditor::kSeparator, true);
        break;
    }
    row->layoutOrder(order);
}

void PaneJ8::enableRow(DigitLabelEditor* row, bool on)
{
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        row->setElementEnabled(i, on);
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
    // The frame is inset 4 px at the sides and 7 px at the top, so its top edge runs level with
    // the caption.
    box->setGeometry(4, 7, width() - 8, height() - 11);
    box->setStyleSheet(QStringLiteral("QFrame#Shape_Common { border: 1px solid white; background: transparent; }"));
    Label1 = new QLabel(QStringLiteral("Common"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(9));
    // The opaque dark-grey background of Label1 covers the white border where the caption sits,
    // which leaves the box open there.
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, kDarkGrey);
    pal.setColor(QPalette::WindowText, QColor(255, 255, 192));
    Label1->setPalette(pal);
    // The label is sized to its text before it is moved, so that only that width of the border is
    // hidden.
    Label1->adjustSize();
    Label1->move(12, 0);

    // Placed in twips (300 and 2610 left, 270 down) instead of by row index; with lastText -1 the
    // fixed entries are used.
    addRow({ 0, 185, &lblInputWidth_J24, "lblInputWidth_J24", &cboSGWidth_All, nullptr, "cboSGWidth_All",
               fixed({ "1 ms", "20 ms" }), 0, -1, &nSGWidth_J8, [this] { cboSGWidth_All_Click(); },
               RowDefaultJ8::Whole, imageJ8::kPosSGWidth },
        300, 270);
    addRow({ 0, 186, &lblInputMethod_J24, "lblInputMethod_J24", &cboInputMethod_All, nullptr, "cboInputMethod_All",
               fixed({ "NPN", "PNP" }), 0, -1, &nInputMethod_J8, [this] { cboInputMethod_All_Click(); },
               RowDefaultJ8::Whole, imageJ8::kPosInputMethod },
        2610, 270);
}

// No controls depend on these two options, so storing the chosen entry into its byte is the whole
// handler.
void CommonStripPaneJ8::cboSGWidth_All_Click() { fStoreListChoice(cboSGWidth_All, nSGWidth_J8); }
void CommonStripPaneJ8::cboInputMethod_All_Click() { fStoreListChoice(cboInputMethod_All, nInputMethod_J8); }

} // namespace varn
