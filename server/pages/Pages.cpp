/*
 * Looks a request path up in a fixed table and builds the page from two HTML files in the Qt
 * resources, a shared frame and the content that goes into it.
 */
#include "pages/Pages.h"

#include <QCoreApplication>
#include <QFile>

namespace brellix::server {
namespace {

constexpr std::pair<std::string_view, const char *> PAGES[] = {
    {"/TermsOfServices.htm", "terms"},
    {"/pages/download_quobel_distance.html", "download"},
    {"/pages/forgot_passwd.jsp", "password"},
    {"/pages/help.html", "help"},
};

QString read(const QString &name)
{
    QFile file(":/pages/" + name + ".html");
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

std::optional<QString> findPage(std::string_view path, std::string_view language)
{
    for (const auto &[pagePath, name] : PAGES) {
        if (pagePath != path)
            continue;
        // The content goes in first, so that a {language} or {version} within it is filled in too.
        // Only the start of `language` counts: "en,zh;q=0.5" gives "en".
        return read("frame")
            .replace("{content}", read(name))
            .replace("{language}", language.starts_with("zh") ? "zh-CN" : "en")
            .replace("{version}", QCoreApplication::applicationVersion());
    }
    return std::nullopt;
}

} // namespace brellix::server
