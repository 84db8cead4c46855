#pragma once
// An amount edit field: amounts are typed from the right. Typing 1, 2, 3, 4 shows 0,01, 0,12,
// 1,23, 12,34; Backspace (and Delete) removes the last digit. Any text set from outside (a
// restore from a file) is rewritten the same way, so a restore behaves like typing.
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

private:
    std::string pattern_;
    std::string text_;
};

} // namespace quorvel
