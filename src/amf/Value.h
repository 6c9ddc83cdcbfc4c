#pragma once

#include <QVariant>

#include <optional>

/// A value on the wire is a QVariant that is empty (null) or holds a bool, an int, a double, a
/// QString, a QDateTime, a QByteArray, a QVariantList (an array), a QVariantMap (a plain object),
/// a TypedObject or a Collection.
namespace brellix::amf {

using Members = QList<std::pair<QString, QVariant>>;

/// An object under a class alias, its members in the order of their declaration.
struct TypedObject
{
    QString alias;
    Members members;

    bool operator==(const TypedObject &) const = default;
    operator QVariant() const { return QVariant::fromValue(*this); }
};

/// The list in which the business services answer with several records.
struct Collection
{
    QVariantList items;

    bool operator==(const Collection &) const = default;
    operator QVariant() const { return QVariant::fromValue(*this); }
};

/// A typed object, or a plain one when the alias is empty.
QVariant toObject(const QString &alias, const Members &members);

// A peer may send anything, so these readers take any value.

bool isObject(const QVariant &value);
/// The member of a plain or typed object; null when there is none.
QVariant member(const QVariant &object, const QString &name);
/// The items of a collection or an array.
std::optional<QVariantList> items(const QVariant &value);
/// A number, or a text that spells one.
std::optional<double> number(const QVariant &value);
/// A text as it is, a number in its shortest decimal form, and "" for anything else.
QString text(const QVariant &value);

} // namespace brellix::amf
