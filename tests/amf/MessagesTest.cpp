/*
 * Checks how AMF messages are read from bytes and written back, on both the calling and the
 * answering side. Packets from an independent encoder serve as fixed samples, and small frames put
 * together in the tests cover forms that the samples lack. What the code under test writes is read
 * again and compared by member, so a test does not depend on the order in which members are
 * written. The last test turns to input that must give nothing at all.
 */
#include "amf/Messages.h"

#include "amf/Envelope.h"
#include "amf/Format.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

// These four come from an independent encoder.
const QByteArray REQUEST = QByteArray::fromHex(
    "00030000000100046e756c6c00022f31000000000a00000001110a811b4f666c65782e6d6573736167696e67"
    "2e6d657373616765732e52656d6f74696e674d65737361676509626f647911636c69656e7449641764657374"
    "696e6174696f6e0f68656164657273136d6573736167654964136f7065726174696f6e0d736f757263651574"
    "696d65546f4c6976651374696d657374616d700905010a1361636f6d2e6272656c6c69782e64746f2e627573"
    "696e6573732e496e506172616d4f5055736572456d61696c436865636b0b456d61696c060d6140622e636406"
    "0101061f70656c75782d6f70736572766963650a0b01094453496406076e696c01064930303030303030302d"
    "303030302d303030302d303030302d3030303030303030303030310615646f427573696e6573730603530101"
    "01");
const QByteArray RESULT = QByteArray::fromHex(
    "000300000001000b2f312f6f6e526573756c7400046e756c6c00000000110a810b55666c65782e6d65737361"
    "67696e672e6d657373616765732e41636b6e6f776c656467654d65737361676509626f647911636c69656e74"
    "49641b636f7272656c6174696f6e49641764657374696e6174696f6e0f68656164657273136d657373616765"
    "49641574696d65546f4c6976651374696d657374616d70040101064930303030303030302d303030302d3030"
    "30302d303030302d303030303030303030303031010a0b010101010101");
const QByteArray SHORT_RESULT = QByteArray::fromHex(
    "000300000001000b2f312f6f6e526573756c7400046e756c6c00000000110a070744534b010401020c210000"
    "000000000000000000000000000100");
const QByteArray FAULT = QByteArray::fromHex(
    "000300000001000b2f312f6f6e53746174757300046e756c6c00000000110a815b49666c65782e6d65737361"
    "67696e672e6d657373616765732e4572726f724d65737361676509626f647911636c69656e7449641b636f72"
    "72656c6174696f6e49641764657374696e6174696f6e19657874656e64656444617461136661756c74436f64"
    "65176661756c7444657461696c176661756c74537472696e670f68656164657273136d657373616765496413"
    "726f6f7443617573651574696d65546f4c6976651374696d657374616d700101064930303030303030302d30"
    "3030302d303030302d303030302d303030303030303030303031010a0b010106235365727665722e50726f63"
    "657373696e67010659636f6d2e6272656c6c69782e517561726e457863657074696f6e203a2053657373696f"
    "6e2074696d656f75740a0501010a0501010101");

// The id that the sample request carries and that the sample result must name as its correlation
// id.
const QString MESSAGE_ID = "00000000-0000-0000-0000-000000000001";

/// An envelope of one message, whose length is not filled in.
QByteArray envelope(const QByteArray &target, const QByteArray &valueHex)
{
    // The target goes in as plain bytes, the value as hexadecimal. Only one byte is filled in for
    // the target's length, so targets must stay short.
    return QByteArray::fromHex("0003 0000 0001 00") + char(target.size()) + target
           + QByteArray::fromHex("0000 ffffffff" + valueHex);
}

TEST(AmfMessages, ARequestIsReadAndWrittenInThePeersForm)
{
    // A body may hold several requests, so the reader returns a list even for one.
    const amf::Request request = amf::readRequests(REQUEST).value().first();

    EXPECT_EQ((QStringList{request.responseId, request.messageId, request.sessionId,
                           request.destination, request.source, request.operation}),
              (QStringList{"/1", MESSAGE_ID, "", "pelux-opservice", "S", "doBusiness"}));
    const amf::TypedObject check{"com.brellix.dto.business.InParamOPUserEmailCheck",
                                 {{"Email", "a@b.cd"}}};
    EXPECT_EQ(request.arguments, (QVariantList{check, ""}));

    // Only the start is compared byte for byte. The length of the body, four bytes from offset 16,
    // is passed over, and the message behind it is compared by its members.
    const QByteArray written = amf::writeRequest(request);
    const qsizetype lengthAt = 16;
    EXPECT_EQ(written.first(lengthAt), REQUEST.first(lengthAt));
    EXPECT_EQ(written.sliced(lengthAt + 4, 7).toHex(), "0a00000001110a");
    const auto messageOf = [](const QByteArray &bytes) {
        // Goes from the packet to its first frame, from there to the list of arguments, and takes
        // the message out of it.
        return amf::Envelope::read(bytes).value().first().value.toList().first();
    };
    // The members named here must survive being read and written; others may differ without
    // failing the test.
    for (const char *name : {"body", "destination", "headers", "messageId", "operation", "source"})
        EXPECT_EQ(amf::member(messageOf(written), name), amf::member(messageOf(REQUEST), name));
}

TEST(AmfMessages, ResultsAndFaultsAreRead)
{
    const amf::Reply result = amf::readReply(RESULT).value();
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.correlationId, MESSAGE_ID);
    EXPECT_FALSE(result.faultText);

    // The short form must give the same result as the long one.
    EXPECT_EQ(amf::readReply(SHORT_RESULT).value().result, 1);
    EXPECT_EQ(amf::readReply(FAULT).value().faultText,
              "com.brellix.QuarnException : Session timeout");
}

TEST(AmfMessages, TheShortFormSkipsWhatItDoesNotKnow)
{
    // The body, the headers, a binary id and an unknown value; a correlation id; another unknown.
    const QByteArray message = "110a070744534b 8905 0407 0a0b01 0944534964 060353 01 0c0300 03"
                               "01 060343 10 02";

    // The correlation id stands behind an unknown value. Were that value not consumed in full, the
    // reader would be out of step and could not find "C".
    const amf::Reply reply = amf::readReply(envelope("/1/onResult", message)).value();

    EXPECT_EQ(reply.result, 7);
    EXPECT_EQ(reply.sessionId, "S");
    EXPECT_EQ(reply.correlationId, "C");
}

TEST(AmfMessages, AnEarlyFailureComesAsAStatusObject)
{
    // The text may come under either name. Both names have 11 letters, which is the 000b in front
    // of them, so one pattern serves for both.
    for (const QByteArray name : {"description", "faultString"}) {
        const QByteArray status = "03 000b" + name.toHex() + "0200024e6f 000009";
        // The target names no request here, unlike "/1/onStatus", and must still be taken for a
        // fault.
        EXPECT_EQ(amf::readReply(envelope("/onStatus", status)).value().faultText, "No");
    }
}

TEST(AmfMessages, AGatewayAnswersEachMessageOfABatch)
{
    // Operation 5 is what makes a command a ping; the request behind it in the batch is an
    // ordinary one.
    const amf::TypedObject ping{amf::COMMAND_ALIAS, {{"operation", 5}, {"messageId", "P"}}};
    // The first six bytes hold the version and the counts of headers and messages. They are cut
    // off because the batch gets its own, with one header and two messages.
    const QByteArray pingFrame =
        amf::Envelope::write({{"null", "/7", QVariantList{ping}}}).sliced(6);
    // The header's string must not count in the tables of the messages.
    const QByteArray header = QByteArray::fromHex("000168 00 00000000 11060378");
    // The second message has its list in another encoding, so one batch covers both ways of
    // wrapping a message.
    const QByteArray inAmf3Array = QByteArray(REQUEST).replace(QByteArray::fromHex("0a0000000111"),
                                                               QByteArray::fromHex("11090301"));
    const QByteArray batch = QByteArray::fromHex("00030001") + header + QByteArray::fromHex("0002")
                             + pingFrame + inAmf3Array.sliced(6);

    const QList<amf::Request> requests = amf::readRequests(batch).value();
    // An assertion, since the lines below index both requests and would run past a shorter list.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].isPing);
    EXPECT_EQ(requests[1].operation, "doBusiness");

    // One result and one fault go back in a single packet, in the order of the requests. Each must
    // find its own caller: "/7" gets onResult, "/1" gets onStatus.
    const auto frames = amf::Envelope::read(
        amf::writeReplies({amf::resultFor(requests[0], {}), amf::faultFor(requests[1], "No")}));
    ASSERT_EQ(frames.value().size(), 2);
    const auto &[acknowledgement, error] = std::tie(frames->first(), frames->last());
    EXPECT_EQ(acknowledgement.target, "/7/onResult");
    EXPECT_EQ(amf::member(acknowledgement.value, "correlationId"), "P");
    EXPECT_NE(amf::member(amf::member(acknowledgement.value, "headers"), "DSId"), "nil");
    EXPECT_EQ(error.target, "/1/onStatus");
    EXPECT_EQ(error.value.value<amf::TypedObject>().alias, amf::ERROR_ALIAS);
    EXPECT_EQ(amf::member(error.value, "faultString"), "No");
}

TEST(AmfMessages, NothingIsReadFromATruncatedOrForeignBody)
{
    // Each sample is cut at every length from 0 to one byte short of whole. None of these pieces
    // may pass for an envelope, not even the one that lacks only its last byte.
    for (const QByteArray &whole : {REQUEST, RESULT, SHORT_RESULT, FAULT}) {
        for (qsizetype size = 0; size < whole.size(); ++size)
            EXPECT_FALSE(amf::Envelope::read(whole.first(size))) << size;
    }
    // Request and reply share the same envelope, so each reader must also look at what is inside
    // and turn the other kind away.
    EXPECT_FALSE(amf::readReply(REQUEST));
    EXPECT_FALSE(amf::readReply(envelope("/1/onResult", "05")));
    EXPECT_FALSE(amf::readRequests(RESULT));
    // An envelope without messages counts as unreadable and does not give an empty list.
    EXPECT_FALSE(amf::readRequests(QByteArray::fromHex("000300000000")));
}

} // namespace
} // namespace brellix::test
