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
    field.deleteKey();
    EXPECT_EQ(field.text(), "0,12");
    for (char key : std::string("345678"))
        field.typeKey(key);
    EXPECT_EQ(field.text(), "123.456,78");
}

TEST(MoneyField, OnlyDigitsBackspaceAndTabAreAccepted) {
    MoneyField field;
    field.setText("12,34");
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
    for (int i = 0; i < 6; ++i)
        field.typeKey('\b');
    EXPECT_EQ(field.text(), "0,00");
}

TEST(MoneyField, TextSetFromOutsideIsRewrittenAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.234,56", "1.234,56"}, {"R$ 12", "0,12"},  {"abc", "0,00"},
        {"-7,5", "0,75"},         {"000001", "0,01"}, {"12345678901", "123.456.789,01"},
    };
    for (const auto& [text, shown] : cases) {
        MoneyField field;
        field.setText(text);
        EXPECT_EQ(field.text(), shown) << text;
    }
}

TEST(Formatafloat, UsesTheFieldPattern) {
    EXPECT_EQ(formatafloat("#,##0.00", ""), "0,00");
    EXPECT_EQ(formatafloat("#,##0.0000", "1234"), "12,3400");
    MoneyField rate("#,##0.0000");
    rate.typeKey('5');
    EXPECT_EQ(rate.text(), "0,0500");
}

} // namespace
} // namespace quorvel
