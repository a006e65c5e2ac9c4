// strings_test.cpp -- the string operations and number conversions, as tables of cases.
#include <gtest/gtest.h>

#include "runtime/strings.h"

namespace {

// Turns a case's text into UTF-8 so that a failing expectation prints it readably; only failure
// messages use it.
std::string utf8(const TString& s) {
    return string_to_utf8(s);
}

// The cases show the order string_to_int reads in: C-locale white space, one optional sign, then
// "$" for hex or "%" for binary, then digits of that base up to the first character that is not
// one, so "%102" reads 1 and 0 and gives 2. A sign followed by anything but a digit gives 0, as
// "+-3" and "- 5" do. Values wrap modulo 2^32: "4294967297" is 2^32 + 1, giving 1.
TEST(Strings, StringToIntReadsSignBaseAndStopsAtTheFirstNonDigit) {
    struct {
        TString text;
        int value;
    } cases[] = {
        {u" 42abc", 42},
        {u"-$ff", -255},
        {u"%101", 5},
        {u"abc", 0},
        {u"$", 0},
        {u"12 34", 12},
        {u"  -12", -12},
        {u"+7x", 7},
        {u"%", 0},
        {u"$1F", 31},
        {u"", 0},
        {u" \t\r\n\v\f", 0},
        {u"-", 0},
        {u"+-3", 0},
        {u"%102", 2},
        {u"$fG", 15},
        {u"\t\n 9", 9},
        {u"- 5", 0},
        {u"0", 0},
        {u"-2147483648", INT32_MIN},
        {u"2147483648", INT32_MIN},
        {u"4294967297", 1},
        {u"$FFFFFFFF", -1},
        {u"\u00a0"
         u"5",
         0}, // only the C locale's white space is skipped
    };
    for (const auto& c : cases) EXPECT_EQ(string_to_int(c.text), c.value) << utf8(c.text);
}

TEST(Strings, IntToStringIsPlainDecimal) {
    struct {
        int value;
        TString text;
    } cases[] = {{-7, u"-7"},
                 {0, u"0"},
                 {1234567, u"1234567"},
                 {INT32_MIN, u"-2147483648"},
                 {INT32_MAX, u"2147483647"}};
    for (const auto& c : cases) EXPECT_EQ(int_to_string(c.value), c.text) << c.value;
}

// Trailing zeros are kept to nine significant digits, so 0.8f shows its stored value 0.800000012.
// The exponent form comes only when the decimal exponent is below -4 or at least 9, as with
// 9.99999975e-05 and 1.00000000e+09, while 0.001 stays plain.
TEST(Strings, FloatToStringKeepsNineSignificantDigits) {
    struct {
        float value;
        TString text;
    } cases[] = {
        {0.5f, u"0.500000000"},    {1.0f, u"1.00000000"},        {0.0f, u"0.00000000"},
        {0.8f, u"0.800000012"},    {0.25f, u"0.250000000"},      {-2.5f, u"-2.50000000"},
        {1e9f, u"1.00000000e+09"}, {0.0001f, u"9.99999975e-05"}, {0.001f, u"0.00100000005"}};
    for (const auto& c : cases) EXPECT_EQ(float_to_string(c.value), c.text) << c.value;
}

// Only a leading number is read and the rest is ignored. A comma is no decimal point, so "3,5"
// gives 3, and text with no number gives 0.
TEST(Strings, StringToFloatParsesLikeAtofInTheNeutralLocale) {
    struct {
        TString text;
        float value;
    } cases[] = {{u"0.250000000", 0.25f},
                 {u"0.800000012", 0.8f},
                 {u"  -1.5e2x", -150.0f},
                 {u"abc", 0.0f},
                 {u"", 0.0f},
                 {u"3,5", 3.0f},
                 {u".5", 0.5f},
                 {u"+2", 2.0f}};
    for (const auto& c : cases) EXPECT_EQ(string_to_float(c.text), c.value) << utf8(c.text);
}

// mid_string takes a one-based start and a length. A start below 1 uses up the length on the
// positions before 1, so start -2 with length 5 covers -2 to 2 and keeps "An". A negative length
// takes the rest of the string. left_string and right_string give "" for counts of 0 or below and
// the whole string for counts past its length.
TEST(Strings, SlicesFollowTheirOneBasedAndClampingRules) {
    // Eight characters long, so start 9 lies just past the end and gives "".
    const TString name = u"Anna,123";
    struct {
        TString result, expected;
    } cases[] = {
        {mid_string(name, 5, 1), u","},
        {mid_string(name, 9, 1), u""},
        {mid_string(name, 0, 1), u""},
        {mid_string(name, 1, 1), u"A"},
        {mid_string(name, 0, 3), u"An"},
        {mid_string(name, -2, 5), u"An"},
        {mid_string(name, 6, 10), u"123"},
        {mid_string(name, 6, -1), u"123"},
        {mid_string(name, -1, -1), u"  Anna,123"},
        {mid_string(name, 8, 0), u""},
        {mid_string(u"", 1, 1), u""},
        {left_string(u"12:05", 0), u""},
        {left_string(u"12:05", 2), u"12"},
        {left_string(u"12:05", 10), u"12:05"},
        {left_string(u"12:05", -3), u""},
        {right_string(u"12:05", 10), u"12:05"},
        {right_string(u"12:05", 2), u"05"},
        {right_string(u"12:05", 0), u""},
        {right_string(u"12:05", -1), u""},
        {concat(u"Punkte: ", u"12"), u"Punkte: 12"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << utf8(c.expected);
}

// Code units are compared as unsigned values: "A" against "a" gives 65 - 97 = -32, and U+FFFF
// against U+0001 gives 0xFFFE. When one string is a prefix of the other, the length difference
// decides, so "abc" against "" gives 3.
TEST(Strings, CompareStringsGivesTheFirstCodeDifferenceElseTheLengthDifference) {
    struct {
        TString a, b;
        int result;
    } cases[] = {{u"abc", u"abd", -1},
                 {u"ab", u"abc", -1},
                 {u",", u",", 0},
                 {u"", u"", 0},
                 {u"b", u"a", 1},
                 {u"A", u"a", -32},
                 {u"abc", u"", 3},
                 {u"\u00e4", u"a", 0xe4 - 'a'},
                 {u"\uffff", u"\u0001", 0xfffe}};
    for (const auto& c : cases)
        EXPECT_EQ(compare_strings(c.a, c.b), c.result) << utf8(c.a) << " vs " << utf8(c.b);
}

// Every byte 0 to 255 maps to the code unit of the same value and back again. Going the other way,
// a wider unit keeps only its low byte.
TEST(Strings, Latin1KeepsLowBytesAndUtf8EncodesPaths) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b) every_byte += char(b);
    TString every_char = latin1_to_string(every_byte);
    ASSERT_EQ(every_char.size(), 256u);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(every_char[b], char16_t(b));
    EXPECT_EQ(string_to_latin1(every_char), every_byte);
    EXPECT_EQ(latin1_to_string("\xe4\x80\xff"
                               "a"),
              u"\u00e4\u0080\u00ff"
              u"a");
    EXPECT_EQ(string_to_latin1(u"\u00e4\u20ac"
                               u"b"),
              "\xe4\xac"
              "b"); // U+20AC keeps its 0xAC
    EXPECT_EQ(string_to_utf8(u"J\u00fcnger"), "J\xc3\xbcnger");
    EXPECT_EQ(string_to_utf8(u"\u20ac\U0001F600"), "\xe2\x82\xac\xf0\x9f\x98\x80");
    // A lone surrogate has no UTF-8 form, so it becomes U+FFFD, which is written as EF BF BD.
    EXPECT_EQ(string_to_utf8(TString(1, char16_t(0xD800))), "\xef\xbf\xbd");
    // Backslashes become slashes, and the path is encoded as UTF-8.
    EXPECT_EQ(native_path(u"gfx\\Menschen\\J\u00fcnger/l1.png"),
              "gfx/Menschen/J\xc3\xbcnger/l1.png");
}

// In these cases each byte of an overlong, surrogate or out-of-range sequence gives its own
// U+FFFD. A lead byte cut short gives a single U+FFFD, and a following ASCII byte such as "(" is
// still decoded as itself.
TEST(Strings, TypedUtf8BecomesOneCodeACharacterAndBadBytesTheReplacementCharacter) {
    const struct {
        const char* utf8;
        std::u32string codes;
    } cases[] = {
        {"K\xc3\xa4the,", U"K\u00e4the,"},
        {"\xe2\x82\xac\xf0\x9f\x98\x80", U"\u20ac\U0001F600"},
        {"\xc3", U"\uFFFD"},                               // cut short
        {"\xc3(", U"\uFFFD("},                             // not followed by a continuation byte
        {"\x80\xbf", U"\uFFFD\uFFFD"},                     // continuation bytes alone
        {"\xc0\xaf", U"\uFFFD\uFFFD"},                     // an overlong "/"
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xff", U"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8_to_code_points(c.utf8), c.codes) << testing::PrintToString(c.utf8);
}

// The same decoding is used, with the result written as UTF-16, so code points above U+FFFF take a
// surrogate pair.
TEST(Strings, Utf8BecomesTheGamesUtf16UnitsWithSurrogatePairsAboveTheBasicPlane) {
    const struct {
        const char* utf8;
        TString text;
    } cases[] = {
        {"", u""},
        {"Zur\xc3\xbc"
         "ck",
         u"Zurück"},
        {"\xe2\x82\xac\xf0\x9f\x98\x80", u"\u20ac\U0001F600"}, // two units for U+1F600
        {"\xc3(", u"\uFFFD("},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8_to_string(c.utf8), c.text) << testing::PrintToString(c.utf8);
}

} // namespace
