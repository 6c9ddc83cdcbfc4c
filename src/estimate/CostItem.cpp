/*
 * Reads a list of `item` elements from XML text and writes a single item back as indented XML.
 * Attributes are kept as a list of pairs, so they are written in the order in which they were read
 * or added. Parsing keeps items and their direct children, while writing follows children to any
 * depth.
 */
#include "estimate/CostItem.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace brellix {
namespace {

constexpr QStringView ELEMENT = u"item";

CostItem readAttributes(const QXmlStreamReader &reader)
{
    CostItem item;
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        item.attributes.append(
            {attribute.qualifiedName().toString(), attribute.value().toString()});
    return item;
}

CostItem readWithChildren(QXmlStreamReader &reader)
{
    CostItem item = readAttributes(reader);
    while (reader.readNextStartElement()) {
        if (reader.name() == ELEMENT)
            item.children.push_back(readAttributes(reader));
        // Moves past the child's end tag, dropping whatever is nested in it. Without this the loop
        // would end at the first childless child.
        reader.skipCurrentElement();
    }
    return item;
}

void write(QXmlStreamWriter &writer, const CostItem &item)
{
    writer.writeStartElement(ELEMENT.toString());
    for (const auto &[key, value] : item.attributes)
        writer.writeAttribute(key, value);
    for (const CostItem &child : item.children)
        write(writer, child);
    writer.writeEndElement();
}

} // namespace

std::optional<QList<CostItem>> CostItem::parse(const QString &xml)
{
    // XML allows a single root, so the wrapper lets the text hold several items side by side.
    QXmlStreamReader reader("<items>" + xml + "</items>");
    // A prefix that is not declared is then part of a plain name, not an error.
    reader.setNamespaceProcessing(false);
    reader.readNextStartElement();

    QList<CostItem> items;
    while (!reader.atEnd()) {
        reader.readNext();
        // Text between the items rejects the whole input; line breaks and indentation pass.
        if (reader.isCharacters() && !reader.isWhitespace())
            return std::nullopt;
        if (reader.isStartElement() && reader.name() == ELEMENT)
            items.append(readWithChildren(reader));
        else if (reader.isStartElement())
            reader.skipCurrentElement();
    }
    // An error also ends the loop, so this tells broken text from finished text. An empty text
    // gives an empty list, not nullopt.
    if (reader.hasError())
        return std::nullopt;
    return items;
}

QString CostItem::toXml() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    write(writer, *this);
    return xml.trimmed();
}

void CostItem::setAttribute(const QString &key, const QString &value)
{
    for (auto &[candidate, held] : attributes) {
        if (candidate == key) {
            // Replacing in place keeps the attribute's position and its key unique, as XML
            // requires.
            held = value;
            return;
        }
    }
    attributes.append({key, value});
}

QString CostItem::attribute(QStringView key) const
{
    for (const auto &[candidate, value] : attributes) {
        if (candidate == key)
            return value;
    }
    return {};
}

} // namespace brellix
