/*
 * Checks the sign-up rules just inside and just outside their limits. A rule returns an empty
 * string for a good value and otherwise the text to show the user.
 */
#include "views/login/SignUpRules.h"

#include "platform/Texts.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

TEST(SignUpRules, DrawTheLineAtTheRightLengthAndForm)
{
    using namespace SignUpRules;
    const TestPlatform platform;
    // Lengths count characters, not bytes: this one takes three bytes in UTF-8, so twelve of them
    // make 36 bytes and still pass as a password.
    const auto letters = [](int count) { return QString(count, u'航'); };
    const struct
    {
        QString (*rule)(const QString &);
        QString value;
        // The key of the expected alert, or null when the value is to be accepted.
        const char *key;
    } cases[] = {
        {email, "A.b+c@mail.ship-co.museum", nullptr},
        {email, "a@b.shipping", "emailVerifyAlert"},
        {email, "a b@c.de", "emailVerifyAlert"},
        {email, "a..b@c.de", "emailVerifyAlert"},
        {email, "a@b", "emailVerifyAlert"},
        {password, "", "passwordEmptyAlert"},
        {password, letters(5), "passwordShortAlert"},
        {password, letters(6), nullptr},
        {password, letters(12), nullptr},
        {password, letters(13), "passwordLongAlert"},
        {nickname, "", "nickEmptyAlert"},
        {nickname, letters(3), "nickShortAlert"},
        {nickname, letters(4), nullptr},
        {nickname, letters(30), nullptr},
        {nickname, letters(31), "nickLongAlert"},
        {company, letters(3), "companyShortAlert"},
        {company, letters(4), nullptr},
        {company, letters(30), nullptr},
        {company, letters(31), "companyLongAlert"},
    };
    // Passwords pass from 6 to 12 characters, nicknames and companies from 4 to 30. An email may
    // end in "museum" with six letters, but not in "shipping" with eight.
    for (const auto &[rule, value, key] : cases) {
        EXPECT_EQ(rule(value), key ? Texts::get(key) : "") << value.toStdString();
    }
}

} // namespace
} // namespace brellix::test
