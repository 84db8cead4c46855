/*
 * Drives a money field as a user would, key by key, and compares the text shown after each step.
 * The field behaves as a row of digits whose last two are the cents: typing appends on the right,
 * erasing removes from the right, and the text is formatted again with dots for thousands and a
 * comma for decimals. Text set from outside goes through the same digits.
 */
#include "common/money_field.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

TEST(MoneyField, AmountsAreTypedFromTheRight) {
    MoneyField field;
    EXPECT_EQ(field.text(), "0,00");
    std::vector<std::string> shown;
    for (char key : std::string("1234")) {
        field.typeKey(key);
        shown.push_back(field.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0,01", "0,12", "1,23", "12,34"}));
    field.typeKey('\b');
    EXPECT_EQ(field.text(), "1,23");
    // Delete acts like Backspace and takes the last digit: 1,23 becomes 0,12. The six digits typed
    // next follow the remaining 12, giving 12345678, shown as 123.456,78.
    field.deleteKey();
    EXPECT_EQ(field.text(), "0,12");
    for (char key : std::string("345678"))
        field.typeKey(key);
    EXPECT_EQ(field.text(), "123.456,78");
}

TEST(MoneyField, OnlyDigitsBackspaceAndTabAreAccepted) {
    MoneyField field;
    field.setText("12,34");
    // Tab is accepted as a key but, like the discarded ones, must leave the text as it is.
    for (char key : std::string("-,.aR$ \t\r"))
        field.typeKey(key);
    EXPECT_EQ(field.text(), "12,34");
}

TEST(MoneyField, EmptiedFieldShowsZero) {
    MoneyField field;
    field.setText("5,00");
    field.setText(""); // select-all and Backspace
    EXPECT_EQ(field.text(), "0,00");
    field.setText("0,01");
    // More Backspaces than digits: once at 0,00 the field stays there.
    for (int i = 0; i < 6; ++i)
        field.typeKey('\b');
    EXPECT_EQ(field.text(), "0,00");
}

TEST(MoneyField, KeysTypedOverASelectionReplaceIt) {
    struct Case {
        const char* before;
        std::size_t start;
        std::size_t length;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"10,00", 0, 5, "\b", "0,00"},   // select all, Backspace or Delete
        {"10,00", 0, 5, "2", "0,02"},    // select all, the first digit of a new amount
        {"1.234,56", 0, 8, "2", "0,02"}, // thousands dots selected too
        {"10,00", 0, 2, "5", "5,00"},    // part of the amount replaced
        {"10,00", 0, 5, "x", "10,00"},   // a discarded key keeps the selection's text
        {"10,00", 0, 0, "5", "100,05"},  // nothing selected: typed at the end
        {"10,00", 9, 3, "5", "100,05"},  // a selection past the end is no selection
    };
    for (const Case& c : cases) {
        MoneyField field;
        field.setText(c.before);
        // The key goes where the selection was, not at the end: replacing "10" in 10,00 leaves
        // 5,00, while appending the 5 to the remaining 00 would give 0,05. Only the first
        // character of keys is used.
        field.typeOverSelection(c.start, c.length, c.keys[0]);
        EXPECT_EQ(field.text(), c.shown) << c.before << " [" << c.start << "," << c.length << "]";
    }
    // Select all and type 20,00: the amount becomes 20,00, never 100.020,00.
    MoneyField fee;
    fee.setText("10,00");
    // The 2 replaces everything and shows 0,02; then 0 gives 0,20, the comma is discarded, and the
    // last two zeros give 2,00 and 20,00.
    fee.typeOverSelection(0, fee.text().size(), '2');
    for (char key : std::string("0,00"))
        fee.typeKey(key);
    EXPECT_EQ(fee.text(), "20,00");
}

TEST(MoneyField, TextSetFromOutsideIsRewrittenAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.234,56", "1.234,56"}, {"R$ 12", "0,12"},  {"abc", "0,00"},
        {"-7,5", "0,75"},         {"000001", "0,01"}, {"12345678901", "123.456.789,01"},
    };
    for (const auto& [text, shown] : cases) {
        MoneyField field;
        // Only the digits survive: "-7,5" loses its sign and becomes 75 cents, and leading zeros
        // vanish.
        field.setText(text);
        EXPECT_EQ(field.text(), shown) << text;
    }
}

TEST(Formatafloat, UsesTheFieldPattern) {
    EXPECT_EQ(formatafloat("#,##0.00", ""), "0,00");
    // The last two digits are hundredths whatever the pattern, which only sets the decimals shown:
    // 1234 is 12,34 and appears as 12,3400. The pattern writes its marks the other way round from
    // the result, with a dot for decimals.
    EXPECT_EQ(formatafloat("#,##0.0000", "1234"), "12,3400");
    MoneyField rate("#,##0.0000");
    rate.typeKey('5');
    EXPECT_EQ(rate.text(), "0,0500");
}

} // namespace
} // namespace quorvel
