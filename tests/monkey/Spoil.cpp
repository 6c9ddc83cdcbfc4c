/*
 * Damages one spot of a value. spoil() goes down through lists, objects and JSON texts at random,
 * each helper handing one part back to it, until ofAnotherType() replaces the part it stopped at
 * or a JSON text is cut. On the way the helpers add to `path`, and on the way back each puts the
 * changed part into its own copy.
 */
#include "monkey/Spoil.h"

#include "amf/Value.h"

#include <QJsonDocument>

namespace brellix::test {
namespace {

/// The chance, in percent, of going one level deeper.
constexpr int DESCENT = 88;

QVariant ofAnotherType(const QVariant &value, Dice &dice, QString &path)
{
    QVariantList strangers{QVariant(),           "?", -1, 1e300, QVariantList{QVariant()},
                           QVariantMap{{"?", 1}}};
    // All numeric types count as one kind, but a string of digits stays a string. For 12 both -1
    // and 1e300 drop out, which leaves null, "?", the list and the map.
    const auto kind = [](const QVariant &of) {
        return amf::number(of) && of.typeId() != QMetaType::QString ? int(QMetaType::Double)
                                                                    : of.typeId();
    };
    strangers.removeIf([&](const QVariant &stranger) { return kind(stranger) == kind(value); });
    const QVariant stranger = dice.oneOf(strangers);
    // A JSON document must be a list or an object, so the stranger is wrapped in a list and the
    // brackets are taken off again: "[-1]" becomes "-1".
    path += " = "
            + QJsonDocument::fromVariant(QVariantList{stranger})
                  .toJson(QJsonDocument::Compact)
                  .sliced(1)
                  .chopped(1);
    return stranger;
}

QVariantList spoilItem(QVariantList items, Dice &dice, QString &path)
{
    // The ends of a list tend to matter most: those of a leg are its ports.
    const int last = int(items.size()) - 1;
    // The list must not be empty. Of four items the first and the last are each chosen 5 times in
    // 12, the inner ones once each.
    const int index = dice.oneOf<int>({0, last, dice.below(items.size())});
    path += QString("[%1]").arg(index);
    items[index] = spoil(items[index], dice, path);
    return items;
}

QVariantMap spoilMember(QVariantMap object, Dice &dice, QString &path)
{
    const QString name = dice.oneOf(object.keys());
    path += '.' + name;
    object[name] = spoil(object[name], dice, path);
    return object;
}

QString spoilJson(const QString &text, Dice &dice, QString &path)
{
    if (dice.chance(10)) {
        path += " cut short";
        // The draw is at most 99, so at least one character goes: with 37, a text of 200 keeps 74.
        return text.left(text.size() * dice.below(100) / 100);
    }
    const QVariant spelt = QJsonDocument::fromJson(text.toUtf8()).toVariant();
    return QJsonDocument::fromVariant(spoil(spelt, dice, path)).toJson(QJsonDocument::Compact);
}

// Merges both forms of an object into a plain map; a typed object that gets spoilt therefore comes
// back without its type.
QVariantMap membersOf(const QVariant &value)
{
    QVariantMap members = value.toMap();
    for (const auto &[name, member] : value.value<amf::TypedObject>().members)
        members.insert(name, member);
    return members;
}

} // namespace

QVariant spoil(const QVariant &value, Dice &dice, QString &path)
{
    // Each level is passed with 88%, so a part three levels down is reached in about 68 of 100
    // tries (0.88 cubed).
    if (dice.chance(DESCENT)) {
        if (const auto items = amf::items(value); items && !items->isEmpty())
            return spoilItem(*items, dice, path);
        if (const QVariantMap members = membersOf(value); !members.isEmpty())
            return spoilMember(members, dice, path);
        // Only a text that spells a list or an object parses here. Other texts, plain values and
        // empty containers fall through to be replaced whole.
        if (!QJsonDocument::fromJson(amf::text(value).toUtf8()).isNull())
            return spoilJson(amf::text(value), dice, path);
    }
    return ofAnotherType(value, dice, path);
}

} // namespace brellix::test
