#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace brellix {

/// An `item` element of the cost tree: a leaf, or a group of leaves. It keeps whatever attributes a
/// document brought, in their order.
struct CostItem
{
    QList<std::pair<QString, QString>> attributes;
    std::vector<CostItem> children;

    /// The items at the top level of an XML fragment; nothing when the text is not XML.
    static std::optional<QList<CostItem>> parse(const QString &xml);
    /// One element to a line, children indented by two spaces.
    QString toXml() const;

    QString name() const { return attribute(u"name"); }
    QString cost() const { return attribute(u"Cost"); }
    QString state() const { return attribute(u"state"); }
    bool isEditable() const { return attribute(u"editable") == u"true"; }
    void setCost(const QString &cost) { setAttribute("Cost", cost); }
    void setAttribute(const QString &key, const QString &value);

    bool operator==(const CostItem &) const = default;

private:
    QString attribute(QStringView key) const;
};

} // namespace brellix
