#pragma once
// What the two set panes of the timer/counter window share: the picture
// area as they see it, and their layout as tables. A pane is a column of
// function panels (one shown at a time) beside a common column; each panel
// is rows of a caption label over an option list or a digit row. The tables
// name every control once, with its place, its caption's string and its
// handler or step rule; building the pane and loading its captions walk
// them.
#include "editor_common/DigitLabelEditor.h"
#include "editor_timer_counter/settings_model_j4.h"
#include "platform/controls.h"
#include "platform/strings.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <span>

namespace varn {

// The output diagrams of the window's picture area, which the panes' list
// handlers keep in step with their settings.
class OutputDiagrams {
public:
    // A timer-set diagram "image_<function>_<code>_<flag>_0.jpg" in channel A.
    virtual void ShowOutputPicture_J2(int function, int code, int flag) = 0;
    // A counter-set diagram in channel 0 (A) or any other channel (B).
    virtual void ShowOutputPicture_J4(
        std::uint8_t function, std::uint8_t input, std::uint8_t output, std::uint8_t channel)
        = 0;

protected:
    ~OutputDiagrams() = default;
};

// Height of a pane and of its panels, in twips.
constexpr int kPaneHeightTwips = 5535;

// The entries of an option list: a run of strings of the string table
// (words, loaded in the user's language), or fixed texts (codes, the same in
// every language).
struct ListEntries {
    int firstText = 0;
    int texts = 0;
    const QStringList& (*fixed)() = nullptr;

    // The entries in `language`.
    QStringList in(platform::Language language) const;
};
constexpr ListEntries fTextEntries(int firstText, int count) { return { firstText, count, nullptr }; }
constexpr ListEntries fFixedEntries(const QStringList& (*fixed)()) { return { 0, 0, fixed }; }

// The lists both sets' common columns hold.
const QStringList& fSignalWidthEntries(); // "20 ms", "  1 ms"
const QStringList& fInputMethodEntries(); // "NPN", "PNP"
const QStringList& fKeyProtectEntries();  // "KP-1" .. "KP-5"

template <class Pane>
struct PanePanel {
    QWidget* Pane::*panel;
    const char* name;
    bool common; // the common column, beside the function panels
};

template <class Pane>
struct PaneCaption {
    QLabel* Pane::*label;
    const char* name;
    QWidget* Pane::*panel;
    int row; // 0 at the top
    int text; // string of the caption
};

template <class Pane>
struct PaneList {
    platform::ListBox* Pane::*list;
    const char* name;
    QWidget* Pane::*panel;
    int row;
    ListEntries entries;
    void (Pane::*onClick)();
};

template <class Pane>
struct PaneDigits {
    RowJ2J4 id; // its name comes from the id
    DigitLabelEditor* Pane::*editor;
    QWidget* Pane::*panel;
    int row; // -1: at the top left of a box of its own
    DigitLabelEditor::Rule rule;
    int (*option)() = nullptr; // what the rule reads at every release
};

// The building blocks, placed by row.
QWidget* fAddPanel(QWidget* pane, const char* name, bool common);
QLabel* fAddCaption(QWidget* panel, int row, const char* name, const QString& text);
platform::ListBox* fAddList(QWidget* panel, int row, const char* name, const QStringList& entries);
DigitLabelEditor* fAddDigitRow(QWidget* panel, int row, const QString& name);
// Where a digit row of a panel's row stands.
QPoint fDigitRowPlace(int row);

// Builds a pane from its tables: its panels, then the caption labels in
// English (the window's design), the lists with their handlers, and the
// digit rows with their step rules.
template <class Pane>
void fBuildPanels(Pane& pane, std::span<const PanePanel<Pane>> panels)
{
    for (const auto& p : panels)
        pane.*p.panel = fAddPanel(&pane, p.name, p.common);
}

template <class Pane>
void fBuildRows(Pane& pane, std::span<const PaneCaption<Pane>> captions, std::span<const PaneList<Pane>> lists,
    std::span<const PaneDigits<Pane>> digits)
{
    for (const auto& c : captions)
        pane.*c.label = fAddCaption(pane.*c.panel, c.row, c.name,
            platform::LoadResString(c.text, platform::Language::English));
    for (const auto& l : lists) {
        platform::ListBox* list
            = fAddList(pane.*l.panel, l.row, l.name, l.entries.in(platform::Language::English));
        list->onClick = [&pane, handler = l.onClick] { (pane.*handler)(); };
        pane.*l.list = list;
    }
    for (const auto& d : digits) {
        DigitLabelEditor* row = fAddDigitRow(pane.*d.panel, d.row, fRowName(d.id));
        row->setRule(d.rule, d.option ? std::function<int()>(d.option) : std::function<int()>());
        pane.*d.editor = row;
    }
}

// The caption labels and the word lists in the user's language. A refilled
// list is left without a selection; its option byte keeps its value.
template <class Pane>
void fLoadPaneCaptions(Pane& pane, std::span<const PaneCaption<Pane>> captions, std::span<const PaneList<Pane>> lists)
{
    for (const auto& c : captions)
        (pane.*c.label)->setText(platform::LoadResString(c.text));
    for (const auto& l : lists)
        if (l.entries.texts > 0)
            (pane.*l.list)->fill(l.entries.in(platform::language()));
}

// The digit row of an id among a pane's rows; nullptr when it is not one.
template <class Pane>
DigitLabelEditor* fPaneDigitRow(const Pane& pane, std::span<const PaneDigits<Pane>> digits, RowJ2J4 id)
{
    for (const auto& d : digits)
        if (d.id == id)
            return pane.*d.editor;
    return nullptr;
}

// The design look of a row without a fraction: a greyed "0" in front.
void fDesignNoFraction(DigitLabelEditor* row);

} // namespace varn
