/*
 * Looks up the geometry of skins by DPI class and computes the width of text inputs with a
 * character limit. Each table is built on the first call of its function and then kept. Rows are
 * returned by value, so signUpTextInput() can alter its copy without touching the table.
 */
#include "skin/SkinMetrics.h"

#include <algorithm>
#include <map>

namespace brellix {
namespace {

/// Room for the caret beside the last character.
constexpr int CARET_ALLOWANCE = 4;

// An unlisted class takes the row of 160, not the nearest one: 640 in myTextInput() gives a height
// of 33, not 100. Each table must keep its row of 160, as at() throws without it.
template <typename Metrics>
Metrics rowOf(int dpiClass, const std::map<int, Metrics> &table)
{
    return table.at(table.contains(dpiClass) ? dpiClass : 160);
}

} // namespace

double TextInputMetrics::measuredWidth(int maxChars, double fontSize, double sidePaddings) const
{
    if (maxChars == 0)
        return defaultWidth;
    // A character counts as the font size less 2, and at least 1: font size 20, 10 characters and
    // paddings of 12 give 18 * 10 + 12 + 4 = 196.
    const int characterWidth = std::max(1, static_cast<int>(fontSize - 2));
    return characterWidth * maxChars + sidePaddings + CARET_ALLOWANCE;
}

TextInputMetrics SkinMetrics::myTextInput(int dpiClass)
{
    // The numbers fill the struct's fields in the order of their declaration, so reordering those
    // would shift them.
    static const std::map<int, TextInputMetrics> table{
        {160, {300, 33, 1, 6, "MyTextInputBorder160"}},
        {240, {440, 50, 1, 6, "MyTextInputBorder240"}},
        {320, {600, 66, 2, 12, "MyTextInputBorder320"}},
        {480, {880, 100, 2, 12, "MyTextInputBorder480"}},
    };
    return rowOf(dpiClass, table);
}

TextInputMetrics SkinMetrics::signUpTextInput(int dpiClass)
{
    TextInputMetrics metrics = myTextInput(dpiClass);
    metrics.cornerRadius = 0;
    // MyTextInputBorder240 becomes SignUpTextInputBorder240.
    metrics.borderGraphic.replace("My", "SignUp");
    return metrics;
}

TextInputMetrics SkinMetrics::orvoTextInput(int dpiClass)
{
    static const std::map<int, TextInputMetrics> table{
        {120, {220, 25, 0.5, 5}},  {160, {300, 33, 0.5, 7}}, {240, {440, 50, 1, 10}},
        {320, {600, 66, 1.5, 14}}, {480, {880, 100, 2, 18}}, {640, {1200, 132, 3, 24}},
    };
    return rowOf(dpiClass, table);
}

CalloutMetrics SkinMetrics::callout(int dpiClass)
{
    static const std::map<int, CalloutMetrics> table{
        {120, {6, 3, 20, 15, 4}},   {160, {8, 4, 26, 13, 5}},    {240, {12, 6, 39, 20, 7}},
        {320, {16, 8, 52, 27, 10}}, {480, {24, 12, 78, 39, 14}}, {640, {32, 16, 104, 52, 20}},
    };
    return rowOf(dpiClass, table);
}

} // namespace brellix
