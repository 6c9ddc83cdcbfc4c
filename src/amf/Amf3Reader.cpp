/*
 * Decodes AMF3 values from Input and keeps the three tables that later references index: strings,
 * traits and complex values. read settles the simple types itself and passes the rest to
 * readReferable, which looks up an earlier value or has readInline decode a new one. Containers
 * call read again for their contents. Entries must be added in the order in which the data
 * introduces them, because a reference is just a position in a table.
 */
#include "amf/Amf3Reader.h"

namespace brellix::amf {
namespace {

template <typename T>
T entry(const QList<T> &table, qsizetype index)
{
    if (index >= table.size())
        throw Malformed();
    return table[index];
}

} // namespace

QVariant Amf3Reader::read()
{
    m_input.chargeItem();
    switch (const auto marker = Amf3(m_input.u8())) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
    case Amf3::True:
        return marker == Amf3::True;
    // For -1 the 29 bits are 0x1FFFFFFF; shifted left by 3 they give 0xFFFFFFF8, which is -8 as an
    // int, and shifting right by 3 gives -1.
    case Amf3::Integer:
        // The two shifts spread the sign from the 29th bit.
        return static_cast<int>(readU29() << 3) >> 3;
    case Amf3::Double:
        return m_input.real();
    case Amf3::String:
        return readString();
    default:
        return readReferable(marker);
    }
}

// The first three bytes give 7 bits each, their top bit telling that another follows; a fourth
// gives all 8, which makes 29. The bytes 0x81 0x48 give 1 << 7 | 72, which is 200.
quint32 Amf3Reader::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = m_input.u8();
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return value;
    }
    return value << 8 | m_input.u8();
}

QString Amf3Reader::readString()
{
    const quint32 header = readU29();
    if (!(header & INLINE_VALUE)) {
        const QString earlier = entry(m_strings, header >> 1);
        m_input.charge(earlier.size());
        return earlier;
    }
    const quint32 length = header >> 1;
    // The empty string is not entered in the table; if it were, the index of each later string
    // would be off by one.
    return length == 0 ? "" : m_strings.emplaceBack(m_input.text(length));
}

QVariant Amf3Reader::readReferable(Amf3 marker)
{
    if (marker > Amf3::ByteArray)
        throw Malformed();
    const quint32 header = readU29();
    if (!(header & INLINE_VALUE)) {
        const auto earlier = entry(m_objects, header >> 1);
        if (!earlier) // The value would contain itself.
            throw Malformed();
        return m_input.repeat(*earlier);
    }
    // The place is taken before the contents are read, so an outer value gets a lower index than
    // those inside it. Until the result is stored, the empty entry marks a value still being read.
    const qsizetype index = m_objects.size();
    m_objects.emplaceBack();
    const Input::Measured measured = m_input.measure([&] { return readInline(marker, header); });
    // Reached by index, since nested values may have made the list grow and move its entries.
    m_objects[index] = measured;
    return measured.value;
}

QVariant Amf3Reader::readInline(Amf3 marker, quint32 header)
{
    switch (marker) {
    case Amf3::Date:
        return m_input.date();
    case Amf3::Array:
        return m_input.nested([&] { return readArray(header >> 1); });
    case Amf3::Object:
        return m_input.nested([&] { return readObject(header); });
    case Amf3::ByteArray:
        return m_input.bytes(header >> 1).toByteArray();
    default:
        return m_input.text(header >> 1);
    }
}

QVariant Amf3Reader::readArray(quint32 count)
{
    // Named members come before the numbered items. If there are any, the items join them under
    // the names "0", "1" and so on.
    Members members = readDynamicMembers();
    QVariantList items;
    while (items.size() < count)
        items.append(read());
    if (members.isEmpty())
        return items;
    for (qsizetype i = 0; i < items.size(); ++i)
        members.append({QString::number(i), items[i]});
    return toObject("", members);
}

QVariant Amf3Reader::readObject(quint32 header)
{
    const Traits traits = readTraits(header);
    m_input.charge(traits.alias.size());
    if (traits.isExternalizable)
        return readExternalizable(traits.alias);
    Members members;
    for (const QString &name : traits.sealedNames) {
        m_input.charge(name.size());
        members.append({name, read()});
    }
    if (traits.isDynamic)
        members.append(readDynamicMembers());
    return toObject(traits.alias, members);
}

Amf3Reader::Traits Amf3Reader::readTraits(quint32 header)
{
    if (!(header & INLINE_TRAITS))
        return entry(m_traits, header >> 2);
    Traits traits{.alias = readString(),
                  .isExternalizable = (header & EXTERNALIZABLE) != 0,
                  .isDynamic = (header & DYNAMIC) != 0};
    // The bits above the four flags hold the number of names: header 0x23 means an inline value,
    // inline traits and 0x23 >> 4 = 2 sealed names.
    while (!traits.isExternalizable && traits.sealedNames.size() < header >> 4) {
        m_input.chargeItem();
        traits.sealedNames.append(readString());
    }
    return m_traits.emplaceBack(traits);
}

Members Amf3Reader::readDynamicMembers()
{
    Members members;
    for (QString name = readString(); !name.isEmpty(); name = readString())
        members.append({name, read()});
    return members;
}

QVariant Amf3Reader::readExternalizable(const QString &alias)
{
    if (alias == PROXY_ALIAS)
        return read();
    if (alias == SHORT_ACKNOWLEDGE_ALIAS)
        return readShortAcknowledgement();
    if (alias == COLLECTION_ALIAS) {
        if (const auto array = items(read()))
            return Collection{*array};
    }
    // Only its own class knows where the bytes of any other end.
    throw Malformed();
}

TypedObject Amf3Reader::readShortAcknowledgement()
{
    TypedObject message{.alias = ACKNOWLEDGE_ALIAS};
    message.members += readFlaggedMembers(
        {"body", "clientId", "destination", "headers", "messageId", "timestamp", "timeToLive"});
    message.members += readFlaggedMembers({"correlationId"});
    message.members += readFlaggedMembers({});
    return message;
}

/// Reads a run of flag bytes and a value for each flag that is set. Flags beyond the names, such as
/// those of the ids in binary form, have their values dropped.
Members Amf3Reader::readFlaggedMembers(const QStringList &names)
{
    constexpr int FLAGS_PER_BYTE = 7;
    QList<quint8> flags;
    do {
        m_input.chargeItem();
        flags.append(m_input.u8());
    } while (flags.last() & 0x80);

    Members members;
    for (qsizetype flag = 0; flag < flags.size() * FLAGS_PER_BYTE; ++flag) {
        if (!(flags[flag / FLAGS_PER_BYTE] >> flag % FLAGS_PER_BYTE & 1))
            continue;
        // The value is read even if its flag has no name, as the next one starts where it ends. A
        // flag byte of 0x09 sets bits 0 and 3, which in the first run are body and headers.
        const QVariant value = read();
        if (flag < names.size())
            members.append({names[flag], value});
    }
    return members;
}

} // namespace brellix::amf
