#pragma once
// An amount edit field: amounts are typed from the right. Typing 1, 2, 3, 4 shows 0,01, 0,12,
// 1,23, 12,34; Backspace (and Delete) removes the last digit. Any text set from outside (a
// restore from a file) is rewritten the same way, so a restore behaves like typing.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// The change handler: empty -> "0,00"; otherwise the digits as hundredths, formatted with the
// pattern. The caret, which the handler also moves to the end, is the view's business.
std::string formatafloat(std::string_view formatx, std::string_view text);

class MoneyField {
public:
    explicit MoneyField(std::string pattern = "#,##0.00") : pattern_(std::move(pattern)) {
        text_ = formatafloat(pattern_, "");
    }
    const std::string& text() const { return text_; }
    // Runs the change handler on the new text.
    void setText(std::string_view text) { text_ = formatafloat(pattern_, text); }
    // Key press: digits append (the caret always sits at the end), Backspace ('\b') removes the
    // last character, Tab ('\t') is accepted but adds nothing, anything else is discarded.
    void typeKey(char key);
    // Key down of Delete: works as Backspace.
    void deleteKey() { typeKey('\b'); }
    // Key press over the selected characters [start, start + length) of the text: as in every
    // text field the key replaces them (a digit takes their place, Backspace or Delete ('\b')
    // removes them) and the change handler runs, so select-all and Backspace shows "0,00" and
    // select-all and "2" shows "0,02". A key the field discards leaves the text as it was; with
    // nothing selected this is typeKey.
    void typeOverSelection(std::size_t start, std::size_t length, char key);

private:
    std::string pattern_;
    std::string text_;
};

} // namespace quorvel
