#pragma once
// A pane of the third-series window: one channel panel, or the common strip
// under the two columns. A pane owns its controls (rows of a caption label
// over an option list or a digit row), their defaults, the lists' handlers,
// and the refresh of what its settings decide. The window composes the panes and shows the panels of the
// configuration in force.
//
// Every list handler keeps its option byte (settings_model_j8.h) in step
// with its list: it marks the settings changed when the list's entry
// differs from the stored byte, stores it (also when unchanged), and then
// brings the controls that depend on the option up to date. The handlers run
// when the operator chooses an entry and whenever code sets a list's entry
// (defaults, the counter pair's refill, the loader), so every run rebuilds
// its dependent controls from the stored byte alone.
//
// Where the code lives:
//   pane_j8.cpp             the building blocks, the common strip
//   panels_j8.h             the nine channel panels
//   panes_channel_a_j8.cpp  timer A, counter A of the pair, Timer_0, set value 1
//   panes_channel_b_j8.cpp  counter B, tachometer B, counter B of the pair,
//                           Timer_1, the rest of the two-set-value tachometer
#include "base/shared_state.h"
#include "device/diagram_names_j8.h"
#include "editor_common/DigitLabelEditor.h"
#include "editor_third_series/settings_body_j8.h"
#include "editor_third_series/settings_model_j8.h"
#include "platform/controls.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace varn {

// The output diagrams of the window's picture area, which the panes' list
// handlers keep in step with their settings.
class DiagramsJ8 {
public:
    // Loads a diagram by its name into its image; a missing picture clears
    // the image.
    virtual void ShowDiagram_J8(DiagramJ8 diagram) = 0;

protected:
    ~DiagramsJ8() = default;
};

// How a digit row's defaults read.
enum class RowDefaultJ8 {
    Whole,      // set value without a fraction: "999999" behind a greyed "0"
    TimerValue, // timer A's set value: 9999.99
    OutputTime, // 9999.99; the separator keeps the row's enabled state
    Startup,    // 0000.00
    Prescale,   // 001.000, its hundreds digit greyed by the design
};

class PaneJ8 : public QWidget {
public:
    // A panel `name` at its place in the settings block, in twips.
    PaneJ8(DiagramsJ8& diagrams, QWidget* parent, const char* name, int left, int top, int width, int height);
    // A channel panel `name` in column 0 (A) or 1 (B).
    PaneJ8(DiagramsJ8& diagrams, QWidget* parent, const char* name, int column);

    // Every list at entry 0 with its byte 0, every digit row at its default
    // value and layout: the lists first (their handlers lay out and enable
    // the dependent rows and load the diagrams), then the rows and bytes.
    void setDefaults();
    // Its part of a settings image the loader has accepted: the lists'
    // entries first (their handlers lay out the rows), then the rows'
    // captions. False when a list refuses its entry.
    bool load(const SettingsImage& image);
    // The refresh after a transfer: the states its settings decide, derived
    // again without writing a value or marking a change.
    virtual void refresh() { }
    // The control the operator starts at when its panel is shown.
    virtual QWidget* firstControl() const { return nullptr; }

    // The captions and the word lists in the user's language. A refilled
    // list is left without an entry until the defaults choose entry 0.
    void loadCaptions();

protected:
    // One row of the pane: a caption, and a list (with `entries`, or the
    // string-table texts firstText..lastText, which follow the language;
    // its option byte, which the defaults set to 0, and its handler) or a
    // digit row (its default, which also gives its design layout).
    struct Row {
        int index; // 0 at the top
        int captionId;
        QLabel** label;
        const char* labelName;
        platform::ListBox** list = nullptr;
        DigitLabelEditor** digits = nullptr;
        const char* controlName = nullptr;
        QStringList entries = {};
        int firstText = 0;
        int lastText = -1;
        std::uint8_t* byte = nullptr;
        std::function<void()> onClick = {};
        RowDefaultJ8 value = RowDefaultJ8::Whole;
        int pos = -1; // its cell or field in the settings image, -1 for none
    };
    // A list of fixed entries, a list of string-table texts, a digit row.
    static Row listRow(int index, int captionId, QLabel** label, const char* labelName, platform::ListBox** list,
        const char* name, const QStringList& entries, std::uint8_t* byte, std::function<void()> onClick, int pos)
    {
        return { index, captionId, label, labelName, list, nullptr, name, entries, 0, -1, byte, std::move(onClick),
            RowDefaultJ8::Whole, pos };
    }
    static Row wordRow(int index, int captionId, QLabel** label, const char* labelName, platform::ListBox** list,
        const char* name, int firstText, int lastText, std::uint8_t* byte, std::function<void()> onClick, int pos)
    {
        return { index, captionId, label, labelName, list, nullptr, name, {}, firstText, lastText, byte,
            std::move(onClick), RowDefaultJ8::Whole, pos };
    }
    static Row digitRow(int index, int captionId, QLabel** label, const char* labelName, DigitLabelEditor** digits,
        const char* name, RowDefaultJ8 value, int pos)
    {
        return { index, captionId, label, labelName, nullptr, digits, name, {}, 0, -1, nullptr, {}, value, pos };
    }
    // Rows placed by index, and one row placed in twips.
    void buildRows(std::initializer_list<Row> rows);
    void addRow(const Row& row, int left, int top);

    static void setRowDefault(DigitLabelEditor* row, RowDefaultJ8 kind);
    // How the loader reads a list's entry (a hexadecimal digit) and a row's
    // field (by the row's default: a whole number, a prescale or a time).
    virtual int entryOf(const platform::ListBox* list, const SettingsImage& image, int pos) const;
    virtual FieldJ8 fieldOf(const DigitLabelEditor* row, RowDefaultJ8 kind, const SettingsImage& image) const;
    // All seven elements of a row on or off.
    static void enableRow(DigitLabelEditor* row, bool on);

    DiagramsJ8& m_diagrams;

private:
    struct WordList {
        platform::ListBox* list;
        int first;
        int last;
    };
    std::vector<std::pair<QLabel*, int>> m_captions;
    std::vector<WordList> m_wordLists;
    struct ListRow {
        platform::ListBox* list;
        int pos;
    };
    struct DigitRow {
        DigitLabelEditor* row;
        RowDefaultJ8 kind;
        int pos;
    };
    std::vector<ListRow> m_lists;
    std::vector<DigitRow> m_rows;
    std::vector<std::uint8_t*> m_bytes;
};

// The fixed lists, the same in every language.
const QStringList& fTimeRanges_J8();
const QStringList& fDecimalPoints_J8();
const QStringList& fAveraging_J8();
// Entries of the lists that the counter pair refills by its sub-type: the
// fourteen counter outputs, the batch counter's four, the four speeds.
const QStringList& fCounterOutputs_J8();
const QStringList& fBatchOutputs_J8();
const QStringList& fSpeeds_J8();

// The common strip: the input signal width and the input type of both
// channels.
class CommonStripPaneJ8 : public PaneJ8 {
public:
    CommonStripPaneJ8(DiagramsJ8& diagrams, QWidget* parent);

    void SetDefaults_Common_J8() { setDefaults(); }
    void cboSGWidth_All_Click();
    void cboInputMethod_All_Click();

private:
    QLabel* Label1 = nullptr; // "Common"
    QLabel* lblInputWidth_J24 = nullptr;
    QLabel* lblInputMethod_J24 = nullptr;
    platform::ListBox* cboSGWidth_All = nullptr;
    platform::ListBox* cboInputMethod_All = nullptr;
};

} // namespace varn
