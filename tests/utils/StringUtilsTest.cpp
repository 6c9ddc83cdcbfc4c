/*
 * Feeds short texts and numbers to the string helpers and compares whole results, mostly as pairs
 * of actual and expected text handed to one shared loop. The cases sit at the edges: empty input,
 * zero, not-a-number, unmatched delimiters and characters that markup has to escape.
 */
#include "utils/StringUtils.h"

#include "support/Printers.h"
#include "utils/StringEditing.h"
#include "utils/StringLabels.h"
#include "utils/StringMarkup.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

using namespace StringUtils;

// A failure is reported at the line inside this loop, so the printed values are what identifies
// the case.
void expectTexts(std::initializer_list<std::pair<QString, const char *>> cases)
{
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(StringUtils, ReadsANumberOnlyWhenTheWholeTextIsOne)
{
    // Blanks around the number are ignored, but grouping commas, units and named values make the
    // whole text count as 0. So does 1e999, which is too large for a double.
    const std::pair<const char *, double> cases[] = {
        {" 12.5\t", 12.5}, {"-3", -3},   {"+2e3", 2000}, {"800.", 800}, {".5", 0.5}, {"", 0},
        {"-", 0},          {"1,234", 0}, {"12 t", 0},    {"nan", 0},    {"inf", 0},  {"1e999", 0},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(strToNum(text), number) << text;
}

TEST(StringUtils, ShowsNumbersGroupedAndZeroAsAskedFor)
{
    // An exact zero gives empty text from getFormattedNum and "0" from getFormattedNum1. -0.004
    // isn't zero yet, so it is still formatted, and loses its sign on rounding. Rounding also
    // comes before grouping: 999.999 needs a comma only once it has become 1,000.00.
    expectTexts({
        {getFormattedNum(999.999, 2), "1,000.00"},
        {getFormattedNum(-123'456.5, 2), "-123,456.50"},
        {getFormattedNum(999'999'999.99, 2), "999,999,999.99"},
        {getFormattedNum(0.5, 4), "0.5000"},
        {getFormattedNum(-0.004, 2), "0.00"},
        {getFormattedNum(0, 2), ""},
        {getFormattedNum1(0, 2), "0"},
        {getFormattedNum1(qQNaN(), 2), "0"},
        {getFormattedNum1(999.6), "1,000"},
        {getFormattedStr("999.96", 1), "1,000.0"},
        {getFormattedStr("far", 1), ""},
        {numToStr(qQNaN()), ""},
        {numToStr(0, true), "0"},
    });
}

TEST(StringUtils, TrimsPadsAndCuts)
{
    // trim leaves no-break and ideographic spaces, and trimAll takes off spaces but no tabs.
    // trimWithin deletes spaces in pairs, so three leave one and two leave none. rpad adds its
    // whole filler until the length is reached: "7" grows to "7ab", then to "7abab", past the 4
    // asked for. reverse has to keep the two UTF-16 halves of the ship in order.
    expectTexts({
        {trim("\t a b \r\n"), "a b"},
        {trim("\u00a0a\u3000"), "\u00a0a\u3000"},
        {trim(" \n"), ""},
        {trimAll("  \ta  "), "\ta"},
        {trimWithin("a\r\n\tb   c  d e"), "ab cd e"},
        {lpad("7", 3), "007"},
        {lpad("1234", 3), "1234"},
        {lpad("", 3), ""},
        {rpad("7", 4, "ab"), "7abab"},
        {rpad("7", 4, ""), "7"},
        {capitalizeWords("port of spain"), "Port Of Spain "},
        {reverse("a🚢b"), "b🚢a"},
        {returnBetween("voyage", 1, 3), "oy"},
        {getStringBetween("a|b|c", "|", "|"), "b"},
        {getStringBetween("a[b", "[", "]"), ""},
        {replaceVariableSpan("a<1>b<2>c<3", "<", ">", "<>"), "a<>b<>c<3"},
        {encodeSingleQuotedString("L'Orient"), "L''Orient"},
    });
    // Empty text passes as numeric, so a caller that needs a value must check for emptiness
    // itself.
    EXPECT_TRUE(isNumeric("") && isNumeric(" 1.5") && isNumeric(7));
    EXPECT_FALSE(isNumeric("7 t") || isNumeric(qQNaN()));
}

TEST(StringUtils, LabelsLeaveOutWhatIsEmptyOrRepeated)
{
    struct Entry
    {
        QString data;
        QString label;
    };
    // The id "1" is also the start of "12", so a search within the text "12,2" would wrongly
    // select Suez. The labels come out in the order of the entries, not of the ids.
    const Entry entries[] = {{"1", "Suez"}, {"2", "Kiel"}, {"12", "Panama"}};

    expectTexts({
        {getCombineStrLabel("a", "b"), "a / b"},
        {getCombineStrLabel("a", "a"), "a"},
        {getCombineNumLabel(0, 2.5), "2.5"},
        {getFormattedStrLabel("1500", "x"), "1,500"},
        {getFormattedNumLabel(1500, 2000, " to ", 1), "1,500.0 to 2,000.0"},
        {getSelectedLabel(entries, "12,2"), "Kiel,Panama"},
        {formatFileSize(1'000'000), "1000 KB"},
        {formatFileSize(2'600'000), "3 MB"},
        {formatFileSize(5e12), "5000 GB"},
        {formatPhoneNumber("2125550100"), "1(212)555-0100"},
    });
}

TEST(StringUtils, MarkupEscapesWhatTheTextHolds)
{
    // In the first case the quote ends the link and is escaped after it. In the second it belongs
    // to the link, where an unescaped quote would close the href attribute early. An @ needs text
    // on both sides to become a mail link.
    expectTexts({
        {formatLinksAsHTML(R"(<b> http://a.example/?x&y"z)", true),
         R"(&lt;b&gt; <a href="http://a.example/?x&amp;y" target="_blank">)"
         R"(<u>a.example/?x&amp;y</u></a>&quot;z)"},
        {hiliteURLs(R"(www.a"b <i>)", "red"),
         R"(<a href="http://www.a&quot;b" target="_blank">)"
         R"(<font color="red"><u>www.a&quot;b</u></font></a> &lt;i&gt;)"},
        {hiliteURLs("@a a@ a@b", "red"),
         R"(@a a@ <a href="mailto:a@b"><font color="red"><u>a@b</u></font></a>)"},
    });

    const QString paragraphs = dealCRLF("one\r<'two'>");
    EXPECT_EQ(paragraphs.count("</p>"), 2);
    EXPECT_TRUE(paragraphs.endsWith(">&lt;&apos;two&apos;&gt;</p>"));
    // A second pass must leave its own output alone, or the tags and entities would be escaped
    // again.
    EXPECT_EQ(dealCRLF(paragraphs), paragraphs);
}

} // namespace
} // namespace brellix::test
