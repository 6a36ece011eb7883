/*
 * Builds and drives the digit row. The constructor creates seven captions side by side and wires
 * each one's change and release callbacks back to captionChanged and MouseUp with its index.
 * MouseUp chooses the step function of the row's rule. Steps read and write only through caption
 * and setCaption, so every step also reaches captionChanged, which marks the shared change flag
 * and runs the owner's afterChange. Layout moves cells by order alone and leaves captions
 * untouched; fLayoutDecimalPoint pairs the separator's look with one of the fixed orders.
 */
#include "editor_common/DigitLabelEditor.h"

#include "base/digits.h"
#include "base/main_window.h"
#include "platform/twips.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

namespace varn {

namespace {

const QString kZero = QStringLiteral("0");

// Keeps only the last character, so stepping 9 up gives "10" and then "0": a wrap with no carry.
QString lastDigitOf(int n)
{
    const QString s = QString::number(n);
    return s.right(1);
}

// Other buttons map to 0, which MouseUp never treats as a step.
int buttonNumber(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return DigitLabelEditor::kLeftButton;
    case Qt::RightButton: return DigitLabelEditor::kRightButton;
    case Qt::MiddleButton: return DigitLabelEditor::kMiddleButton;
    default: return 0;
    }
}

} // namespace

DigitLabelEditor::DigitLabelEditor(QWidget* parent)
    : QWidget(parent)
{
    using platform::twips;
    // Cell sizes are given in twips and converted to pixels by platform::twips.
    const int w = twips(kLabelWidthTwips);
    const int h = twips(kLabelHeightTwips);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Active, QPalette::WindowText, QColor(64, 64, 0));
    pal.setColor(QPalette::Inactive, QPalette::WindowText, QColor(64, 64, 0));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    pal.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    // Each cell starts as "0". The lambdas capture `i`, so every callback knows its element.
    for (int i = 0; i < kElements; ++i) {
        auto* l = new platform::Caption(kZero, this);
        l->setObjectName(QStringLiteral("element%1").arg(i));
        l->setFont(font);
        l->setPalette(pal);
        l->setAutoFillBackground(true);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
        l->setAlignment(Qt::AlignCenter);
        // Cells start in index order at i * w; the layoutOrder call below then moves the separator
        // between elements 3 and 4.
        l->setGeometry(i * w, 0, w, h);
        l->onChange = [this, i] { captionChanged(i); };
        l->onMouseUp = [this, i](Qt::MouseButton b) { MouseUp(i, buttonNumber(b)); };
        m_labels[static_cast<std::size_t>(i)] = l;
    }
    m_labels[kSeparator]->setText(QStringLiteral("."));
    setFontBold(kSeparator, true);
    layoutOrder(kOrderTwoDecimals);
    // The widget is exactly seven cells wide and one cell high.
    setFixedSize(kElements * w, h);
}

platform::Caption* DigitLabelEditor::label(int index) const
{
    // An index outside 0..6 gives null; the accessors below treat that as "nothing", "" or false.
    return (index >= 0 && index < kElements) ? m_labels[static_cast<std::size_t>(index)] : nullptr;
}

QString DigitLabelEditor::caption(int index) const
{
    const platform::Caption* l = label(index);
    return l ? l->caption() : QString();
}

void DigitLabelEditor::setCaption(int index, const QString& text)
{
    if (platform::Caption* l = label(index))
        l->setCaption(text);
}

QString DigitLabelEditor::value() const
{
    QString v;
    // Stops before the separator, so the value is the six digit captions only.
    for (int i = 0; i < kSeparator; ++i)
        v += caption(i);
    return v;
}

void DigitLabelEditor::setValue(const QString& digits)
{
    // A shorter text writes only its leading digits and the rest keep their captions; characters
    // beyond the sixth are ignored.
    for (int i = 0; i < kSeparator && i < digits.size(); ++i)
        setCaption(i, digits.mid(i, 1));
}

bool DigitLabelEditor::isElementEnabled(int index) const
{
    const platform::Caption* l = label(index);
    return l && l->isEnabled();
}

void DigitLabelEditor::setElementEnabled(int index, bool enabled)
{
    if (platform::Caption* l = label(index))
        l->setEnabled(enabled);
}

bool DigitLabelEditor::fontBold(int index) const
{
    const platform::Caption* l = label(index);
    return l && l->font().bold();
}

void DigitLabelEditor::setFontBold(int index, bool bold)
{
    if (platform::Caption* l = label(index)) {
        QFont f = l->font();
        f.setBold(bold);
        l->setFont(f);
    }
}

void DigitLabelEditor::setSeparator(const QString& text, bool enabled, bool bold)
{
    setCaption(kSeparator, text);
    setElementEnabled(kSeparator, enabled);
    setFontBold(kSeparator, bold);
}

void DigitLabelEditor::layoutOrder(const Order& order)
{
    platform::Caption* prev = nullptr;
    // Example with cell width w and kOrderTwoDecimals: elements 0..3 go to 0..3w, the separator to
    // 4w, element 4 to 5w and element 5 to 6w. An invalid index is skipped without breaking the
    // chain.
    for (int index : order) {
        platform::Caption* l = label(index);
        if (!l)
            continue;
        if (!prev)
            l->move(0, 0);
        else
            l->move(prev->x() + prev->width(), l->y());
        prev = l;
    }
}

DigitLabelEditor::Order DigitLabelEditor::order() const
{
    Order o { 0, 1, 2, 3, 4, 5, 6 };
    // The stable sort keeps index order among cells at equal x; label() is never null here, since
    // the indices are 0..6.
    std::stable_sort(o.begin(), o.end(), [this](int a, int b) { return label(a)->x() < label(b)->x(); });
    return o;
}

int DigitLabelEditor::leftTwips(int index) const
{
    const platform::Caption* l = label(index);
    // An invalid index reports 0.
    return l ? platform::toTwips(l->x()) : 0;
}

void DigitLabelEditor::setRule(Rule rule, std::function<int()> option)
{
    m_rule = rule;
    m_option = std::move(option);
}

void DigitLabelEditor::MouseUp(int index, int button)
{
    // A release outside 0..6 does nothing at all, and afterMouseUp does not run either.
    if (index < 0 || index >= kElements)
        return;
    const bool leftOrRight = button == kLeftButton || button == kRightButton;
    // DutyRatio handles every button and element itself; the other rules step only digits, and
    // only on left or right.
    if (m_rule == Rule::DutyRatio) {
        releaseDutyRatio(index, button);
    } else if (index != kSeparator && leftOrRight) {
        // Left raises, right lowers.
        const bool up = button == kLeftButton;
        switch (m_rule) {
        case Rule::Plain: stepPlain(index, up); break;
        case Rule::TimeDigit: stepTimeDigit(index, up); break;
        case Rule::SignDigit: stepSignDigit(index, up); break;
        case Rule::NeverZero: stepNeverZero(index, up); break;
        case Rule::DutyRatio: break;
        }
    }
    // The click of a row that marks on clicks: any left or right click on
    // an element, the separator included, even when no digit moved.
    if (m_marking == Marking::OnClick && leftOrRight)
        MdiState::bChange = true;
    // Runs after every release on a valid element, whatever the button.
    if (afterMouseUp)
        afterMouseUp(index, button);
}

int DigitLabelEditor::digit(int index) const
{
    // A caption that is no digit (a file can hold anything) counts as 0.
    const QString c = caption(index);
    // A caption that is not exactly one character counts as 0, and so does a negative result of
    // fDecimalDigit.
    return c.size() == 1 ? std::max(fDecimalDigit(c.at(0).unicode()), 0) : 0;
}

void DigitLabelEditor::stepPlain(int index, bool up)
{
    // "7" up gives "8", "9" up gives "0", and "0" down gives "9"; neighbours never change.
    const int d = digit(index);
    if (up)
        setCaption(index, lastDigitOf(d + 1));
    else
        setCaption(index, d == 0 ? QStringLiteral("9") : QString::number(d - 1));
}

void DigitLabelEditor::stepTimeDigit(int index, bool up)
{
    const int range = option();
    // The special range applies only to element 4 with time range 3 or 6; all else steps plainly.
    if (index != 4 || (range != 3 && range != 6)) {
        stepPlain(index, up);
        return;
    }
    // The tens digit behind the colon of minutes:seconds or hours:minutes.
    const int d = digit(index);
    // "5" up gives "0", since (5+1) % 6 is 0. A loaded "7" would go up to "2".
    if (up)
        setCaption(index, QString::number((d + 1) % 6));
    else
        setCaption(index, d == 0 ? QStringLiteral("5") : QString::number(d - 1));
}

void DigitLabelEditor::stepSignDigit(int index, bool up)
{
    // With an output code of 8 or more, element 0 runs up through 8, 9, "-", 0, 1 and down through
    // 1, 0, "-", 9.
    if (index != 0 || option() < 8) {
        stepPlain(index, up);
        return;
    }
    const QString c = caption(index);
    const QString minus = QStringLiteral("-");
    if (up) {
        if (c == QLatin1String("9"))
            setCaption(index, minus);
        else if (c == minus)
            setCaption(index, kZero);
        else
            setCaption(index, QString::number(digit(index) + 1));
    } else {
        if (c == kZero)
            setCaption(index, minus);
        else if (c == minus)
            setCaption(index, QStringLiteral("9"));
        else
            setCaption(index, QString::number(std::max(digit(index) - 1, 0)));
    }
}

void DigitLabelEditor::stepNeverZero(int index, bool up)
{
    // Without an option the rule is always in force.
    const bool inForce = !m_option || m_option() != 0;
    if (inForce) {
        bool otherNonZero = false;
        for (int j = 0; j < kSeparator; ++j)
            if (j != index && caption(j) != kZero)
                otherNonZero = true;
        // When every other digit is "0", a "9" going up first becomes "8" and then steps back to
        // "9", and a "1" going down becomes "2" and then "1". So 000001, clicked right on element
        // 5, stays 000001.
        if (!otherNonZero) {
            // The detour through a neighbouring digit keeps the value away
            // from zero; both caption changes count as changes.
            const QString c = caption(index);
            if (up && c == QLatin1String("9"))
                setCaption(index, QStringLiteral("8"));
            else if (!up && c == QLatin1String("1"))
                setCaption(index, QStringLiteral("2"));
        }
    }
    stepPlain(index, up);
}

void DigitLabelEditor::releaseDutyRatio(int index, int button)
{
    const bool leftOrRight = button == kLeftButton || button == kRightButton;
    // Left or right toggles the hundreds digit between "1" and "0"; any caption other than "1"
    // becomes "1".
    if (index == 3) {
        if (leftOrRight)
            setCaption(3, caption(3) == QLatin1String("1") ? kZero : QStringLiteral("1"));
        return;
    }
    if (index != 4 && index != 5)
        return;
    // While the ratio shows 100, the lower digits do not step, and the enabled state of element 3
    // is left as it is.
    if (caption(3) == QLatin1String("1"))
        return;
    // A release with another button on element 4 or 5 still refreshes the enabled state of element
    // 3.
    if (leftOrRight)
        stepPlain(index, button == kLeftButton);
    // 100 is reachable only from 00 in the two lower digits.
    setElementEnabled(3, caption(4) == kZero && caption(5) == kZero);
}

void DigitLabelEditor::captionChanged(int)
{
    // MdiState::bChange is a flag shared across the program; OnClick rows set it in MouseUp
    // instead, and None rows never do.
    if (m_marking == Marking::OnChange)
        MdiState::bChange = true;
    if (afterChange)
        afterChange();
}

void fLayoutDecimalPoint(std::uint8_t position, DigitLabelEditor& editor)
{
    // Position 0 shows a greyed, non-bold "0" in front of the six digits; positions 1..3 show a
    // bold "." that many cells from the right.
    switch (position) {
    case 0:
        editor.setSeparator(QStringLiteral("0"), false, false);
        editor.layoutOrder(DigitLabelEditor::kOrderNoFraction);
        break;
    case 1:
        editor.setSeparator(QStringLiteral("."), true, true);
        editor.layoutOrder(DigitLabelEditor::kOrderOneDecimal);
        break;
    case 2:
        editor.setSeparator(QStringLiteral("."), true, true);
        editor.layoutOrder(DigitLabelEditor::kOrderTwoDecimals);
        break;
    case 3:
        editor.setSeparator(QStringLiteral("."), true, true);
        editor.layoutOrder(DigitLabelEditor::kOrderThreeDecimals);
        break;
    default: break;
    }
}

} // namespace varn
