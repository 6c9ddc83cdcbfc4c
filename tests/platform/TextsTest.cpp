/*
 * Compares the keys of the two text bundles with each other and with those the sources look up,
 * and searches the sources for Chinese characters. All of it works on the project's files as text,
 * found through a path stored beside the test program, so no application is launched.
 */
#include "support/Printers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace brellix::test {
namespace {

QString read(const QString &path)
{
    QFile file(path);
    // A file that can't be opened fails the test but does not stop it; its text is then empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString projectPath(const QString &relativePath)
{
    // The stored path is used as it is, so that file must not end in a line break.
    return read(QCoreApplication::applicationDirPath() + "/project-folder.txt") + '/'
           + relativePath;
}

QSet<QString> keysOfBundle(const QString &locale)
{
    QXmlStreamReader bundle(read(projectPath("assets/texts/home_" + locale + ".ts")));
    QSet<QString> keys;
    QString key;
    // An XML error ends the loop as well, which is why hasError() is asked afterwards.
    while (!bundle.atEnd()) {
        if (bundle.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (bundle.name() == u"message") {
            key = bundle.attributes().value("id").toString();
            // The key stays in `key` until its translation comes. It is stored only if that is not
            // empty, so an untranslated message counts as missing.
            EXPECT_FALSE(keys.contains(key)) << key.toStdString() << " is defined twice.";
        } else if (bundle.name() == u"translation" && !bundle.readElementText().isEmpty()) {
            keys.insert(key);
        }
    }
    EXPECT_FALSE(bundle.hasError()) << bundle.errorString().toStdString();
    return keys;
}

/// The keys that are written out in a look-up, also as the two sides of a choice. The journeys
/// find those that come from a table.
QSet<QString> keysOfSources()
{
    // `Texts::get("today")` fills only the second group; `qsTrId(on ? "yes" : "no")` fills both. A
    // condition that contains parentheses is not matched.
    static const QRegularExpression lookUp(
        R"re((?:qsTrId|Texts::get)\(\s*(?:[^()?]*\?\s*"(\w+)"\s*:\s*)?"(\w+)"\s*\))re");
    QSet<QString> keys;
    QDirIterator files(projectPath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        for (const auto &match : lookUp.globalMatch(read(files.next())))
            keys << match.captured(1) << match.captured(2);
    }
    // Look-ups without a choice leave the first group empty, and that is no key.
    keys.remove({});
    return keys;
}

TEST(Texts, BothLanguagesHaveEveryKey)
{
    const QSet<QString> english = keysOfBundle("en_US");
    const QSet<QString> chinese = keysOfBundle("zh_CN");
    const QSet<QString> used = keysOfSources();
    // If the pattern or the folder were wrong, no keys would be found and the comparisons could
    // pass for nothing; two known keys rule that out.
    ASSERT_TRUE(used.contains("calculating") && used.contains("appName"));

    // A key must be in English if the sources or the Chinese bundle have it, and the other way
    // round below. One that both bundles have but no source uses is accepted.
    EXPECT_THAT(((used | chinese) - english).values(), IsEmpty()) << "English lacks these.";
    EXPECT_THAT(((used | english) - chinese).values(), IsEmpty()) << "Chinese lacks these.";
}

TEST(Texts, NoSourceWritesATextInChinese)
{
    // The name of the language in itself, on the switch between the two, is the one exception.
    static const QRegularExpression chinese(R"([\x{4e00}-\x{9fff}]+)");
    QStringList found;
    QDirIterator files(projectPath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Each match is an unbroken run of characters from the main block of Chinese ideographs,
        // in comments too. The exception must be the entire run, so a longer word that contains it
        // is still reported.
        for (const auto &match : chinese.globalMatch(read(path))) {
            if (match.captured() != u"中文")
                found.append(path.section("/src/", -1) + ": " + match.captured());
        }
    }
    EXPECT_THAT(found, IsEmpty()) << "Such texts belong in the two bundles.";
}

} // namespace
} // namespace brellix::test
