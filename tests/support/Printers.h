/*
 * GoogleTest finds these overloads by argument-dependent lookup, which is why they stand in the
 * global namespace, where Qt's types are.
 */
#pragma once

// Lets a failed expectation show Qt's values as text in place of bytes.

#include <QDateTime>
#include <QDebug>
#include <QUrl>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &value, std::ostream *out)
{
    *out << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QByteArray &value, std::ostream *out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QDateTime &value, std::ostream *out)
{
    // With milliseconds, two times within the same second still print differently.
    PrintTo(value.toString(Qt::ISODateWithMs), out);
}

inline void PrintTo(const QUrl &value, std::ostream *out)
{
    PrintTo(value.toString(), out);
}

inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << QDebug::toString(value).toStdString();
}
