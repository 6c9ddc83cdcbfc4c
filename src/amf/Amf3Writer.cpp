/*
 * Encodes a QVariant tree as AMF3 bytes appended to m_bytes. write picks the encoding from the
 * stored type and is called again for the contents of arrays and objects. Strings and traits are
 * numbered in the order in which they are first written, as a reader numbers them, so the tables
 * serve a single call of toBytes. Arrays, objects, dates and byte arrays are written in full each
 * time.
 */
#include "amf/Amf3Writer.h"

#include <QDateTime>
#include <QtEndian>

namespace brellix::amf {

QByteArray Amf3Writer::toBytes(const QVariant &value)
{
    Amf3Writer writer;
    writer.write(value);
    return writer.m_bytes;
}

void Amf3Writer::write(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TypedObject>())
        return writeTypedObject(value.value<TypedObject>());
    if (value.metaType() == QMetaType::fromType<Collection>()) {
        // A Collection goes as an externalizable object with no sealed names, whose body is one
        // ordinary array.
        beginObject(COLLECTION_ALIAS, {}, EXTERNALIZABLE);
        return writeArray(value.value<Collection>().items);
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return writeMarker(value.toBool() ? Amf3::True : Amf3::False);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return writeInteger(value.toDouble());
    case QMetaType::Double:
        writeMarker(Amf3::Double);
        return writeReal(value.toDouble());
    case QMetaType::QString:
        writeMarker(Amf3::String);
        return writeString(value.toString());
    case QMetaType::QByteArray:
        writeMarker(Amf3::ByteArray);
        return writeBytes(value.toByteArray());
    case QMetaType::QDateTime:
        return writeDate(value.toDateTime());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return writeArray(value.toList());
    case QMetaType::QVariantMap:
        return writePlainObject(value.toMap());
    default:
        Q_ASSERT(value.isNull());
        return writeMarker(Amf3::Null);
    }
}

void Amf3Writer::writeMarker(Amf3 marker)
{
    m_bytes += char(marker);
}

// 200 takes two bytes: 200 >> 7 is 1, written as 0x81, and the low 7 bits are 72, written as 0x48.
// From 1 << 21 up, leading zero groups are written too, because a reader takes 8 bits only from a
// fourth byte.
void Amf3Writer::writeU29(quint32 value)
{
    // Only a fourth byte has room for eight bits.
    const int lastBits = value < 1 << 21 ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (lastBits == 8 || value >> shift != 0)
            m_bytes += char(value >> shift | 0x80);
    }
    m_bytes += char(value & ((1 << lastBits) - 1));
}

void Amf3Writer::writeReal(double value)
{
    char bytes[sizeof value];
    qToBigEndian(value, bytes);
    m_bytes.append(bytes, sizeof bytes);
}

void Amf3Writer::writeBytes(const QByteArray &bytes)
{
    writeU29(bytes.size() << 1 | INLINE_VALUE);
    m_bytes += bytes;
}

void Amf3Writer::writeString(const QString &string)
{
    if (const auto earlier = m_strings.constFind(string); earlier != m_strings.cend())
        return writeU29(*earlier << 1);
    // The index is the number of strings entered before this one. The empty string is left out,
    // because readers do not count it either.
    if (!string.isEmpty())
        m_strings.insert(string, m_strings.size());
    writeBytes(string.toUtf8());
}

void Amf3Writer::writeInteger(double value)
{
    constexpr int LIMIT = 1 << 28;
    // The range is that of a signed 29-bit number. Beyond it the double goes back to write, which
    // takes its Double case; within it, -1 is masked to 0x1FFFFFFF.
    if (value < -LIMIT || value >= LIMIT)
        return write(value);
    writeMarker(Amf3::Integer);
    writeU29(static_cast<int>(value) & (2 * LIMIT - 1));
}

void Amf3Writer::writeDate(const QDateTime &date)
{
    if (!date.isValid())
        return writeMarker(Amf3::Null);
    writeMarker(Amf3::Date);
    writeU29(INLINE_VALUE);
    writeReal(date.toMSecsSinceEpoch());
}

void Amf3Writer::writeArray(const QVariantList &items)
{
    writeMarker(Amf3::Array);
    writeU29(items.size() << 1 | INLINE_VALUE);
    writeString("");
    for (const QVariant &item : items)
        write(item);
}

void Amf3Writer::writePlainObject(const QVariantMap &object)
{
    beginObject("", {}, DYNAMIC);
    for (const auto &[name, value] : object.asKeyValueRange()) {
        // The empty name ends the members, so it cannot be one of them.
        if (name.isEmpty())
            continue;
        writeString(name);
        write(value);
    }
    writeString("");
}

void Amf3Writer::writeTypedObject(const TypedObject &object)
{
    QStringList names;
    for (const auto &[name, value] : object.members)
        names.append(name);
    beginObject(object.alias, names, 0);
    for (const auto &[name, value] : object.members)
        write(value);
}

void Amf3Writer::beginObject(const QString &alias, const QStringList &sealedNames, quint32 flags)
{
    writeMarker(Amf3::Object);
    const QStringList strings = QStringList{alias} + sealedNames;
    // The same names with other flags are different traits, so the flags are part of the key. A
    // reference leaves INLINE_TRAITS clear: index 1 gives 1 << 2 | 1 = 5.
    if (const auto earlier = m_traits.constFind({flags, strings}); earlier != m_traits.cend())
        return writeU29(*earlier << 2 | INLINE_VALUE);
    m_traits.insert({flags, strings}, m_traits.size());
    writeU29(sealedNames.size() << 4 | flags | INLINE_TRAITS | INLINE_VALUE);
    for (const QString &string : strings)
        writeString(string);
}

} // namespace brellix::amf
