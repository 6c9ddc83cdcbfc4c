#include "views/login/SignUpRules.h"

#include "platform/Texts.h"

#include <QRegularExpression>

namespace brellix::SignUpRules {
namespace {

struct Length
{
    int shortest;
    int longest;
    const char *emptyKey;
    const char *shortKey;
    const char *longKey;
};

QString checkLength(const QString &value, const Length &length)
{
    if (value.isEmpty())
        return Texts::get(length.emptyKey);
    if (value.size() < length.shortest)
        return Texts::get(length.shortKey);
    return value.size() > length.longest ? Texts::get(length.longKey) : "";
}

bool checkMailFormat(QString value)
{
    static const QRegularExpression emailRegStr(
        "([a-zA-Z0-9]+[-._+&])*[a-zA-Z0-9]+@([-a-zA-Z0-9]+[.])+[a-zA-Z]{2,6}");
    return value.remove(emailRegStr).isEmpty();
}

} // namespace

QString email(const QString &value)
{
    if (value.isEmpty())
        return Texts::get("emailEmptyAlert");
    return checkMailFormat(value) ? "" : Texts::get("emailVerifyAlert");
}

QString password(const QString &value)
{
    return checkLength(value,
                       {6, 12, "passwordEmptyAlert", "passwordShortAlert", "passwordLongAlert"});
}

QString nickname(const QString &value)
{
    return checkLength(value, {4, 30, "nickEmptyAlert", "nickShortAlert", "nickLongAlert"});
}

QString company(const QString &value)
{
    return checkLength(value,
                       {4, 30, "companyEmptyAlert", "companyShortAlert", "companyLongAlert"});
}

} // namespace brellix::SignUpRules
