#pragma once

#include <QVariant>

#include <optional>

/// The frame around the messages of one HTTP request or response.
namespace brellix::amf::Envelope {

struct Message
{
    QString target;
    QString responseId;
    QVariant value;
};

/// Nothing when the bytes are damaged or exceed the limits of Input. Headers are skipped.
std::optional<QList<Message>> read(QByteArrayView bytes);

/// Values are written in AMF3, except that the array around a request is an AMF0 array.
QByteArray write(const QList<Message> &messages);

} // namespace brellix::amf::Envelope
