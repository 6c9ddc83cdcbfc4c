#include "amf/Messages.h"

#include <cstdlib>

namespace brellix::amf {
namespace {

/// The start of an envelope of one message, up to its value.
QByteArray frame(const QByteArray &target)
{
    return QByteArray::fromHex("00030000000100") + char(target.size()) + target
           + QByteArray::fromHex("000000000000");
}

/// Whatever was read can be written, and what we write reads back as it was.
void checkRoundTrip(const QVariant &value)
{
    const QByteArray written = writeRequest({.arguments = {value}});
    // The message around the value may take it over the limits.
    const auto requests = readRequests(written);
    if (requests && writeRequest(requests->first()) != written)
        std::abort();
}

void decode(QByteArrayView bytes)
{
    if (const auto reply = readReply(bytes))
        checkRoundTrip(reply->result);
    for (const Request &request : readRequests(bytes).value_or(QList<Request>()))
        checkRoundTrip(request.arguments);
}

} // namespace
} // namespace brellix::amf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace brellix::amf;
    // Chance would take long to find an envelope, so the bytes are also tried inside one: as a
    // status, as a request, and as the body of a short acknowledgement.
    static const QByteArray status = frame("/1/onStatus");
    static const QByteArray request = frame("null") + QByteArray::fromHex("0a0000000111");
    static const QByteArray result = frame("/1/onResult") + QByteArray::fromHex("110a070744534b01");

    const QByteArrayView bytes(data, size);
    decode(bytes);
    decode(status + bytes.toByteArray());
    decode(request + bytes.toByteArray());
    decode(result + bytes.toByteArray() + QByteArray(2, 0));
    return 0;
}
