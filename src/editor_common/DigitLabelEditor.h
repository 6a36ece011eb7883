#pragma once
// A numeric setting edited one digit at a time with the mouse: a row of
// seven one-character labels. Elements 0..5 are the digits, most
// significant first; element 6 is the separator slot (".", ":" or a greyed
// "0" in front when the value has no fraction) and never part of the value.
// Releasing the left button over a digit raises it by one, the right button
// lowers it by one; every digit wraps within its own range, without carry.
// Defaults and loaders write the captions; the owning window keeps its
// settings value current from them (afterChange), and what works on the
// settings reads that value, never the captions.
#include "platform/controls.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

namespace varn {

class DigitLabelEditor : public QWidget {
public:
    static constexpr int kElements = 7;
    static constexpr int kSeparator = 6;
    static constexpr int kLabelWidthTwips = 285;
    static constexpr int kLabelHeightTwips = 315;

    // Mouse buttons as the release handler sees them.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

    // How a release steps a digit.
    enum class Rule {
        Plain,     // 0..9 wrapping
        TimeDigit, // element 4 runs 0..5 while the option (a time range) is 3 or 6
        SignDigit, // element 0 also shows "-" while the option (an output code) is 8 or more
        NeverZero, // a value cannot be stepped to all zeros (while the option, when given, is non-zero)
        DutyRatio, // ratio 0..100 in elements 3..5
    };

    // When the row marks the settings as changed.
    enum class Marking {
        OnChange, // any caption change, by a click or by code
        OnClick,  // a left or right click on an element, not a caption written by code
        None,
    };

    using Order = std::array<int, kElements>;
    // Element orders from left to right.
    static constexpr Order kOrderNoFraction { 6, 0, 1, 2, 3, 4, 5 };
    static constexpr Order kOrderOneDecimal { 0, 1, 2, 3, 4, 6, 5 };
    static constexpr Order kOrderTwoDecimals { 0, 1, 2, 3, 6, 4, 5 };
    static constexpr Order kOrderThreeDecimals { 0, 1, 2, 6, 3, 4, 5 };

    explicit DigitLabelEditor(QWidget* parent = nullptr);

    platform::Caption* label(int index) const;
    platform::Caption* operator[](int index) const { return label(index); }

    QString caption(int index) const;
    // Writes a caption; a change runs the row's change handling.
    void setCaption(int index, const QString& text);
    // The digit an element shows; a caption that is no digit counts as 0.
    int digit(int index) const;
    // Elements 0..5 read in order.
    QString value() const;
    // Writes elements 0..5 from the first six characters of `digits`.
    void setValue(const QString& digits);

    bool isElementEnabled(int index) const;
    void setElementEnabled(int index, bool enabled);
    bool fontBold(int index) const;
    void setFontBold(int index, bool bold);
    // Sets element 6's caption, enabled state and boldness, in this order.
    void setSeparator(const QString& text, bool enabled, bool bold);

    // The strip the cells sit in: seven cells wide and one high, unless a
    // window gives its rows a strip of their own (the cells stay at its top
    // left).
    void setStripSize(const QSize& size) { setFixedSize(size); }

    // Places the elements from left to right: the first of the order at
    // Left 0, Top 0, each next one at the Left of the one before it plus
    // that one's Width, its Top unchanged.
    void layoutOrder(const Order& order);
    // The elements as they stand from left to right.
    Order order() const;
    int leftTwips(int index) const;

    // The rule; `option` is read at every release (the time range, the
    // output code, or for NeverZero whether the rule is in force).
    void setRule(Rule rule, std::function<int()> option = {});
    Rule rule() const { return m_rule; }
    void setMarking(Marking marking) { m_marking = marking; }
    Marking marking() const { return m_marking; }

    // The release of a mouse button over element `index` (1 left, 2 right,
    // any other value another button).
    void MouseUp(int index, int button);

    // Extra work of the owning window after a release has been handled.
    std::function<void(int index, int button)> afterMouseUp;
    // Runs after any caption change, by a click or by code: the owner keeps
    // its copy of the value current with it.
    std::function<void()> afterChange;

private:
    void stepPlain(int index, bool up);
    void stepTimeDigit(int index, bool up);
    void stepSignDigit(int index, bool up);
    void stepNeverZero(int index, bool up);
    void releaseDutyRatio(int index, int button);
    void captionChanged(int index);
    int option() const { return m_option ? m_option() : 0; }

    std::array<platform::Caption*, kElements> m_labels {};
    Rule m_rule = Rule::Plain;
    std::function<int()> m_option;
    Marking m_marking = Marking::OnChange;
};

// Lays a row out for 0, 1, 2 or 3 digits behind the point; any other
// position changes nothing. The digits keep their captions.
void fLayoutDecimalPoint(std::uint8_t position, DigitLabelEditor& editor);

} // namespace varn
