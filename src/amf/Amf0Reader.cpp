/*
 * Decodes one AMF0 value from the shared Input by its leading marker byte. Arrays and objects call
 * read again for their contents, inside Input::nested, and a marker outside the switch throws
 * Malformed.
 */
#include "amf/Amf0Reader.h"

namespace brellix::amf {

QVariant Amf0Reader::read()
{
    m_input.chargeItem();
    switch (Amf0(m_input.u8())) {
    case Amf0::Null:
    case Amf0::Undefined:
        return {};
    case Amf0::Boolean:
        return m_input.u8() != 0;
    case Amf0::Number:
        return m_input.real();
    case Amf0::String:
        return m_input.shortText();
    case Amf0::LongString:
        return m_input.text(m_input.u32());
    case Amf0::Date: {
        const QVariant date = m_input.date();
        m_input.u16(); // A time zone, which the format leaves unused.
        return date;
    }
    case Amf0::StrictArray:
        return readArray();
    case Amf0::EcmaArray:
        m_input.u32(); // The count is only a hint: the members end as an object's do.
        return readObject("");
    case Amf0::Object:
        return readObject("");
    case Amf0::TypedObject:
        return readObject(m_input.shortText());
    // m_amf3 lives as long as this reader, so a later switch within the same value can still refer
    // to strings, traits and objects met in an earlier one.
    case Amf0::SwitchToAmf3:
        return m_amf3.read();
    default:
        throw Malformed();
    }
}

QVariant Amf0Reader::readArray()
{
    return m_input.nested([this] {
        QVariantList items;
        for (quint32 count = m_input.u32(); count > 0; --count)
            items.append(read());
        return items;
    });
}

QVariant Amf0Reader::readObject(const QString &alias)
{
    return m_input.nested([&] {
        Members members;
        // An empty name ends the members, and an ObjectEnd marker must follow it: the bytes 00 00
        // 09 close an object.
        for (QString name = m_input.shortText(); !name.isEmpty(); name = m_input.shortText())
            members.append({name, read()});
        if (Amf0(m_input.u8()) != Amf0::ObjectEnd)
            throw Malformed();
        return toObject(alias, members);
    });
}

} // namespace brellix::amf
