#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include <functional>

// Controls whose handlers run the same way whether the operator or the
// program changes them. The windows rely on it: setting a list position
// from code stores the option byte, marks the change and keeps dependent
// rows in line, exactly as the operator's choice does. From code a handler
// runs only when the value really changes, and refilling a list leaves it
// with no selection and runs nothing; the operator's pick of a list entry
// runs the list's handler once, also when it is the entry already chosen,
// so that picking it again brings its dependent rows back in line.

namespace platform {

class ListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::function<void()> onClick;

    int listIndex() const { return currentIndex(); }
    // Selects entry i (-1 for none). False, with nothing changed, when the
    // list has no such entry.
    bool setListIndex(int i);
    int listCount() const { return count(); }
    QString list(int i) const { return itemText(i); }
    // Empties the list and fills it anew, leaving no entry selected.
    void fill(const QStringList& entries);
    void clearList();
    void addEntry(const QString& entry);

    // Opens the list of entries, wide enough to show each of them whole;
    // the closed box keeps its own size.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool m_quiet = false;
    // Set when the handler ran for a change of position; a pick that
    // changed the position has had its run already.
    bool m_ranForChange = false;
};

class Caption : public QLabel {
    Q_OBJECT
public:
    explicit Caption(QWidget* parent = nullptr);
    explicit Caption(const QString& text, QWidget* parent = nullptr);

    std::function<void()> onChange;
    std::function<void(Qt::MouseButton)> onMouseUp;

    QString caption() const { return text(); }
    // Changes the caption and, when it differs from the old one, runs
    // onChange.
    void setCaption(const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A panel of a status bar: a sunken frame that asks for `preferredWidth`,
// or room for its whole text when that is wider, and gives way down to
// `leastWidth` (at least a character and "…") when
// the window is narrow, so that panels never draw over each other. A text
// wider than the panel ends in "…"; text() keeps it whole (its owner puts
// it into the tooltip).
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(int preferredWidth, int leastWidth, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width the text is drawn in: a text wider than this ends in "…".
    int textRoom() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect textRect() const;
    int widthFor(const QString& shown) const;
    int m_preferred;
    int m_least;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text = {}, QWidget* parent = nullptr);

    // Runs when the button becomes the selected one, by a click or by code.
    std::function<void()> onClick;

    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);

    std::function<void()> onClick;

    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // Runs when the text changes, by typing or by code.
    std::function<void()> onChange;
    // Sees every typed character; returns the character to insert or a
    // null QChar to discard the key. Backspace and editing keys pass.
    std::function<QChar(QChar)> keyFilter;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Key filters used by several windows.
QChar digitsOnly(QChar c);
QChar hexDigitsUpper(QChar c);

// A progress bar of flat blocks. It repaints often while an exchange
// waits, so it paints two rectangles and nothing else: no style, no text.
class ProgressBar : public QWidget {
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setValue(int value);
    int value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
};

} // namespace platform
