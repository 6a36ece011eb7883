/*
 * Implements the control wrappers, whose std::function handlers fire the same way for the
 * operator's changes and the program's. ListBox sets m_quiet while it refills itself, so no
 * handler runs then. It uses m_ranForChange so that the operator's pick runs the handler once:
 * through currentIndexChanged when the position moves, through activated when it does not.
 * StatusPanel sizes and elides its own text, TextBox passes typed characters through keyFilter,
 * and ProgressBar paints two flat rectangles.
 */
#include "platform/controls.h"

#include <QPainter>
#include <algorithm>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

namespace platform {

ListBox::ListBox(QWidget* parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    // This runs for every change of position except those made inside fill, clearList and
    // addEntry, setListIndex included. The flag tells the pick's activated signal that the handler
    // has already run.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (m_quiet)
            return;
        m_ranForChange = true;
        if (onClick)
            onClick();
    });
    // Qt reports every pick of the operator, after the change of position
    // when there is one; a pick of the entry already chosen changes
    // nothing, and runs the handler here.
    connect(this, &QComboBox::activated, this, [this](int) {
        // The flag is read and cleared. Picking entry 2 while entry 1 is chosen runs the handler
        // here through the change, and activated then skips it. Picking entry 2 again changes
        // nothing, so the handler runs here.
        const bool ran = m_ranForChange;
        m_ranForChange = false;
        if (!ran && onClick)
            onClick();
    });
}

// Each way the operator picks an entry starts here; a change of position
// that the program made before does not count for the pick.
void ListBox::showPopup()
{
    m_ranForChange = false;
    // The entries' own width, with the view's frame and, when the list
    // scrolls, its scroll bar.
    QAbstractItemView* v = view();
    int needed = v->sizeHintForColumn(0) + 2 * v->frameWidth();
    if (count() > maxVisibleItems())
        needed += v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    v->setMinimumWidth(needed);
    QComboBox::showPopup();
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    // Keys and the wheel can change the position without opening the popup, so they too clear a
    // flag left from before.
    m_ranForChange = false;
    QComboBox::keyPressEvent(e);
}

void ListBox::wheelEvent(QWheelEvent* e)
{
    m_ranForChange = false;
    QComboBox::wheelEvent(e);
}

bool ListBox::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return false;
    setCurrentIndex(i);
    return true;
}

void ListBox::fill(const QStringList& entries)
{
    // Qt selects the first entry added to an empty list; setting -1 undoes that, and m_quiet keeps
    // clear, addItems and this reset from running the handler.
    m_quiet = true;
    clear();
    addItems(entries);
    setCurrentIndex(-1);
    m_quiet = false;
}

void ListBox::clearList()
{
    m_quiet = true;
    clear();
    m_quiet = false;
}

void ListBox::addEntry(const QString& entry)
{
    m_quiet = true;
    const int before = currentIndex();
    addItem(entry);
    // Qt selects the first entry added to an empty list; the program
    // selects entries itself.
    if (currentIndex() != before)
        setCurrentIndex(before);
    m_quiet = false;
}

StatusPanel::StatusPanel(int preferredWidth, int leastWidth, QWidget* parent)
    : QLabel(parent)
    , m_preferred(preferredWidth)
    , m_least(leastWidth)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

namespace {
// The text's room in a panel: a little space either side of it.
constexpr int kPanelTextPad = 2;
} // namespace

int StatusPanel::widthFor(const QString& shown) const
{
    const QMargins m = contentsMargins();
    // This is the inverse of textRect: a panel this wide leaves textRoom one pixel wider than the
    // text's advance, so elidedText keeps the text whole.
    return 2 * frameWidth() + m.left() + m.right() + 2 * kPanelTextPad + fontMetrics().horizontalAdvance(shown) + 1;
}

QSize StatusPanel::sizeHint() const
{
    // The panel asks for more than its preferred width when the text needs it, and never for less.
    return { std::max(m_preferred, widthFor(text())), QLabel::sizeHint().height() };
}

QSize StatusPanel::minimumSizeHint() const
{
    return { std::max(m_least, widthFor(QStringLiteral("M…"))), QLabel::sizeHint().height() };
}

QRect StatusPanel::textRect() const { return contentsRect().adjusted(kPanelTextPad, 0, -kPanelTextPad, 0); }

int StatusPanel::textRoom() const { return textRect().width(); }

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(text(), Qt::ElideRight, textRoom()));
}

Caption::Caption(QWidget* parent)
    : QLabel(parent)
{
}

Caption::Caption(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void Caption::setCaption(const QString& t)
{
    if (t == text())
        return;
    setText(t);
    if (onChange)
        onChange();
}

void Caption::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // onMouseUp runs only for a release inside an enabled label, so a press dragged off the label
    // and released outside runs nothing.
    if (isEnabled() && onMouseUp && rect().contains(e->position().toPoint()))
        onMouseUp(e->button());
}

OptionButton::OptionButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires for the button that goes off; only the button turning on runs
        // onClick.
        if (on && onClick)
            onClick();
    });
}

CheckBox::CheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (onClick)
            onClick();
    });
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        if (onChange)
            onChange();
    });
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // Only the first character of a key's text is checked, and only when it is printable; keys
    // with no text, such as Backspace, pass unchanged.
    if (keyFilter && !e->text().isEmpty()) {
        const QChar c = e->text().at(0);
        if (c.isPrint()) {
            const QChar out = keyFilter(c);
            if (out.isNull())
                return;
            if (out != c) {
                // A replaced character is sent in a copy of the event with the new text, so
                // hexDigitsUpper's 'a' is inserted as 'A'.
                QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(out));
                QLineEdit::keyPressEvent(&replaced);
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

QChar digitsOnly(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar(); }

QChar hexDigitsUpper(QChar c)
{
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
        return c;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.toUpper();
    return QChar();
}

ProgressBar::ProgressBar(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBar::setRange(int minimum, int maximum)
{
    m_min = minimum;
    // A maximum below the minimum makes the range just the minimum; the current value is then
    // clamped into the new range.
    m_max = std::max(minimum, maximum);
    setValue(m_value);
}

void ProgressBar::setValue(int value)
{
    value = std::clamp(value, m_min, m_max);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Base));
    const int span = m_max - m_min;
    // The width is widened to long long for the product. Example: 200 px wide, range 0 to 100,
    // value 25 fills 50 px. An empty range fills nothing.
    const int filled = span > 0 ? static_cast<int>(static_cast<long long>(r.width()) * (m_value - m_min) / span) : 0;
    p.fillRect(QRect(r.left(), r.top(), filled, r.height()), palette().color(QPalette::Highlight));
}

} // namespace platform
