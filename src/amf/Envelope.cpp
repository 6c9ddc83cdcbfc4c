/*
 * Reads and writes the packet that carries AMF messages: a version, then headers and messages,
 * each list preceded by a 16-bit count. A Malformed thrown at any depth of the reading ends in
 * read as an empty optional. Each value has its own reader or writer, so references do not reach
 * across messages.
 */
#include "amf/Envelope.h"

#include "amf/Amf0Reader.h"
#include "amf/Amf3Writer.h"

#include <QtEndian>

namespace brellix::amf::Envelope {
namespace {

constexpr quint16 VERSION = 3;

QVariant readValue(Input &input)
{
    input.u32(); // The length, which peers do not fill in.
    return Amf0Reader(input).read();
}

QList<Message> readMessages(Input &input)
{
    if (input.u16() > VERSION)
        throw Malformed();
    for (int headers = input.u16(); headers > 0; --headers) {
        input.shortText();
        input.u8();
        // The declared length is not used, so a header can be passed over only by decoding its
        // value.
        readValue(input);
    }
    QList<Message> messages;
    for (int count = input.u16(); count > 0; --count) {
        Message &message = messages.emplaceBack();
        message.target = input.shortText();
        message.responseId = input.shortText();
        message.value = readValue(input);
    }
    return messages;
}

// std::type_identity_t stops T from being deduced, so each call must name the width it writes.
template <typename T>
QByteArray bigEndian(std::type_identity_t<T> value)
{
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray shortText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8().left(std::numeric_limits<quint16>::max());
    return bigEndian<quint16>(utf8.size()) + utf8;
}

QByteArray amf0(const QVariant &value)
{
    // A one-item list becomes the bytes 0A 00 00 00 01 and its item, treated the same way;
    // anything else is the byte 11 followed by AMF3.
    const QVariantList array = value.toList();
    if (array.size() == 1)
        return char(Amf0::StrictArray) + bigEndian<quint32>(1) + amf0(array.first());
    return char(Amf0::SwitchToAmf3) + Amf3Writer::toBytes(value);
}

} // namespace

std::optional<QList<Message>> read(QByteArrayView bytes)
{
    try {
        Input input(bytes);
        return readMessages(input);
    } catch (const Malformed &) {
        return std::nullopt;
    }
}

QByteArray write(const QList<Message> &messages)
{
    QByteArray bytes =
        bigEndian<quint16>(VERSION) + bigEndian<quint16>(0) + bigEndian<quint16>(messages.size());
    for (const Message &message : messages) {
        const QByteArray value = amf0(message.value);
        bytes += shortText(message.target) + shortText(message.responseId)
                 + bigEndian<quint32>(value.size()) + value;
    }
    return bytes;
}

} // namespace brellix::amf::Envelope
