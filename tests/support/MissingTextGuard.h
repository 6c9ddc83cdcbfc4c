#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cctype>

namespace brellix::test {

/// Fails the test when a key is looked up that the bundle lacks. Qt asks the translators from the
/// newest to the oldest, so this one must be made before the language is set.
class MissingTextGuard final : public QTranslator
{
public:
    MissingTextGuard() { QCoreApplication::installTranslator(this); }

    QString translate(const char *context, const char *key, const char *, int) const override
    {
        // Qt's own texts have a context. A task is looked up by whatever the service calls it.
        if (!context && std::isalpha(*key))
            ADD_FAILURE() << "There is no text for the key " << key;
        return {};
    }
};

} // namespace brellix::test
