/*
 * Checks the AMF value readers and the AMF3 writer against bytes given in hexadecimal. Where a
 * form is both read and written, one table serves both directions; forms that are only read, or
 * values that change on writing, have their own tests. The rest is about limits: how deep values
 * may nest, how far references may multiply them, and which sizes a packet may claim. The helpers
 * that build nested input are used on both sides of those limits.
 */
#include "amf/Amf0Reader.h"
#include "amf/Amf3Writer.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brellix::test {
namespace {

using amf::Amf3Writer;

// Values stand here in hexadecimal, where blanks only set the parts apart.

template <typename Reader = amf::Amf3Reader>
std::optional<QVariant> read(const QByteArray &hex)
{
    // The reader refuses input by throwing Malformed, which becomes an empty optional here. That
    // keeps a refusal apart from a null that was read properly, which is an optional holding an
    // invalid QVariant.
    const QByteArray bytes = QByteArray::fromHex(hex);
    amf::Input input(bytes);
    try {
        return Reader(input).read();
    } catch (const amf::Malformed &) {
        return std::nullopt;
    }
}

QByteArray written(const QVariant &value)
{
    return Amf3Writer::toBytes(value).toHex();
}

// In milliseconds since 1970 this is 1709280000000, the number that a later test writes as a plain
// qint64.
const QDateTime MARCH_FIRST(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
const QVariantMap OBJECT{{"a", 1}};

QVariant emailCheck(const QVariant &email)
{
    return amf::TypedObject{"com.brellix.dto.business.InParamOPUserEmailCheck", {{"Email", email}}};
}

TEST(Amf3, ReadsAndWritesTheBytesOfAnIndependentEncoder)
{
    // The integers sit at the edges of the format: 128, 16384 and 2097152 are the first to need
    // another byte, and 268435455 is the last that fits into 29 bits with a sign, so the next one
    // goes as a double. A text or a class that comes twice is written once and then referred to.
    const std::pair<QVariant, QByteArray> cases[] = {
        {{}, "01"},
        {true, "03"},
        {127, "047f"},
        {128, "048100"},
        {16384, "04818000"},
        {2097152, "0480c08000"},
        {268435455, "04bfffffff"},
        {-1, "04ffffffff"},
        {268435456, "0541b0000000000000"},
        {12.5, "054029000000000000"},
        {"", "0601"},
        {"中文", "060de4b8ade69687"},
        {MARCH_FIRST, "08014278df906f800000"},
        {QVariantList{"ab", "ab"}, "090501060561620600"},
        {OBJECT, "0a0b010361040101"},
        {QVariantList{emailCheck("a"), emailCheck({})},
         "0905010a1361636f6d2e6272656c6c69782e64746f2e627573696e6573732e496e506172616d4f5055736572"
         "456d61696c436865636b0b456d61696c0603610a0101"},
        {amf::Collection{{1, 2}},
         "0a0743666c65782e6d6573736167696e672e696f2e4172726179436f6c6c656374696f6e09050104010402"},
    };
    for (const auto &[value, hex] : cases) {
        EXPECT_EQ(read(hex), value) << hex.data();
        EXPECT_EQ(written(value), hex);
    }
    // NaN does not equal itself, so it cannot stand in the table.
    EXPECT_TRUE(std::isnan(read("05fff8000000000000").value().toDouble()));
    // A reference to an earlier object reads as a second, equal value.
    EXPECT_EQ(read("0905010a0b0103610401010a02"), QVariant(QVariantList{OBJECT, OBJECT}));
}

TEST(Amf3, WritesWhatHasNoFormOfItsOwn)
{
    // A null text becomes an empty one, but an invalid date becomes null.
    EXPECT_EQ(written(QString()), "0601");
    EXPECT_EQ(written(QDateTime()), "01");
    EXPECT_EQ(written(qint64(1709280000000)), "054278df906f800000");
    EXPECT_EQ(written(QStringList{"ab", "ab"}), "090501060561620600");
    // In AMF3 an empty name ends the members of an object. An entry under such a name would cut
    // off those behind it, so it is left out.
    EXPECT_EQ(written(QVariantMap{{"", 2}, {"a", 1}}), written(OBJECT));
}

TEST(Amf3, KeepsItsTablesInStepThroughMixedValues)
{
    // The same class with different members: the two cannot share one description, though they
    // share the alias. The narrow one comes both inside the wide one and after it.
    const amf::TypedObject narrow{"Port", {{"id", "a"}}};
    const amf::TypedObject wide{"Port", {{"id", ""}, {"a", amf::Collection{{narrow, OBJECT}}}}};
    // Starts with the smallest 29-bit integer and the one below it, which needs a double. The
    // texts "a" and "id" come back as names, values and bytes, so a table that is one entry off on
    // either side would give a wrong value further on.
    const QVariant value = QVariantList{-268435456,
                                        -268435457,
                                        2097151,
                                        false,
                                        wide,
                                        OBJECT,
                                        narrow,
                                        amf::Collection(),
                                        QByteArray("a"),
                                        "id",
                                        QChar(0xFEFF) + QString("🚢")};

    EXPECT_EQ(read(written(value)), value);
}

TEST(Amf3, ReadsFormsThatOnlyPeersWrite)
{
    const QByteArray proxy = "0a073b" + QByteArray(amf::PROXY_ALIAS).toHex();
    // A date that is out of range reads as null, and a proxy gives the object it wraps. In an
    // array that has both named and listed items, the listed ones take their index as name, so the
    // first becomes "0".
    const std::pair<QByteArray, QVariant> cases[] = {
        {"00", {}},
        {"0801 7ff8000000000000", {}},
        {"0801 7fe0000000000000", {}},
        {proxy + "0a0b010361040101", OBJECT},
        // XML and dates take places among the objects, not among the strings.
        {"090d01 0b0378 060379 08014278df906f800000 0b02 0600 0804",
         QVariantList{"x", "y", MARCH_FIRST, "x", "y", MARCH_FIRST}},
        {"0903 0361 0401 01 0402", QVariantMap{{"a", 1}, {"0", 2}}},
        {"0a1b 0354 0361 0401 0362 0402 01", amf::TypedObject{"T", {{"a", 1}, {"b", 2}}}},
    };
    for (const auto &[hex, value] : cases)
        EXPECT_EQ(read(hex), value) << hex.data();
}

TEST(Amf0, ReadsEveryKindThatAGatewaySends)
{
    // The same members end three kinds of object. One of these states a count of 0 in front, which
    // is only a hint in AMF0, so its member must still be read.
    const QByteArray members = "000161 003ff0000000000000 000009";

    const auto value = read<amf::Amf0Reader>(
        "0a0000000a 0101 02000178 05 06 0b4278df906f8000000000 0c0000000179 11047f 03" + members
        + "0800000000" + members + "10000154" + members);

    EXPECT_EQ(value, QVariant(QVariantList{true,
                                           "x",
                                           {},
                                           {},
                                           MARCH_FIRST,
                                           "y",
                                           127,
                                           OBJECT,
                                           OBJECT,
                                           amf::TypedObject{"T", {{"a", 1}}}}));
}

QByteArray nestedArrays(int depth, const QByteArray &innermost = "01")
{
    // Each 090301 opens an array of one item: depth 2 gives 090301 090301 01.
    return QByteArray("090301").repeated(depth) + innermost;
}

/// Arrays of which each holds the one before it twice: the last has 2^count leaves.
QByteArray doublingArrays(char count)
{
    // An AMF3 length is written as twice the number plus one, a reference as twice the index. For
    // a count of 2 this gives 09 05 01, then 090101, then 090501 0902 0902, where 02 points to
    // array 1, as the outer one is 0. The count must stay below 64 for the length to fit into one
    // byte.
    QByteArray hex = "09" + QByteArray(1, 2 * count + 1).toHex() + "01 090101";
    for (char index = 1; index < count; ++index)
        hex += "090501" + ("09" + QByteArray(1, 2 * index).toHex()).repeated(2);
    return hex;
}

TEST(Amf3, AllowsDeepNestingAndSharingWithinTheLimits)
{
    EXPECT_TRUE(read(nestedArrays(64)));
    // The second item is 23 arrays deep and ends in a reference to the first, which is 40 deep.
    // With the outer array that makes 1 + 23 + 40 = 64, just within the limit; the case below with
    // 24 makes 65 and is refused.
    EXPECT_TRUE(read("090501" + nestedArrays(40) + nestedArrays(23, "0902")));
    EXPECT_TRUE(read(doublingArrays(12)));
}

TEST(Amf, RefusesHostileValues)
{
    // 8192 letters, sent once and referred to 16,383 times, would grow from some 40 KB of input to
    // 134 million characters. So the limit has to count what references expand to, not only the
    // bytes that arrive.
    const QByteArray longString = "818001" + QByteArray(8192, 'x').toHex();
    const QByteArray arrayOf16384 = "0982800101";
    // The claimed sizes must be checked against the input before memory is set aside for them, and
    // the depth before the reader goes one level deeper. Otherwise some of these cases would end
    // the test program and not merely fail.
    const std::pair<const char *, QByteArray> cases[] = {
        {"unknown marker", "0d01"},
        {"unknown externalizable", "0a07 0358 01"},
        {"list without an array", "0a0743" + QByteArray(amf::COLLECTION_ALIAS).toHex() + "0401"},
        {"string reference out of range", "0600"},
        {"object reference out of range", "090301 0a02"},
        {"traits reference out of range", "0a01"},
        {"string longer than the input", "06 21 61"},
        {"huge byte array", "0c ffffffff 61"},
        {"huge array", "09 ffffffff 01 01"},
        {"huge traits", "0a fffffff3 01 0361"},
        {"array in itself", "090301 0900"},
        {"object in its own member", "0a0b01 0361 090301 0a00 01"},
        {"nesting", nestedArrays(65)},
        {"nesting that would exhaust the stack", nestedArrays(500'000)},
        {"nesting through a reference", "090501" + nestedArrays(40) + nestedArrays(24, "0902")},
        {"flood of object references", doublingArrays(50)},
        {"flood of string references",
         arrayOf16384 + "06" + longString + QByteArray("0600").repeated(16383)},
        {"flood of traits references",
         arrayOf16384 + "0a1301" + longString + "01" + QByteArray("0a0101").repeated(16383)},
        {"flood of nulls", "09 80c08001 01" + QByteArray("01").repeated(1 << 20)},
    };
    for (const auto &[name, hex] : cases)
        EXPECT_FALSE(read(hex)) << name;

    // The AMF0 reader has to keep the same rules: counts greater than the input, a member cut
    // short, an unknown marker, and 65 arrays one inside the other.
    for (const QByteArray &hex : QByteArrayList{"0affffffff05", "0cffffffff61", "03000005", "0d",
                                                QByteArray("0a00000001").repeated(65) + "05"})
        EXPECT_FALSE(read<amf::Amf0Reader>(hex)) << hex.data();
}

} // namespace
} // namespace brellix::test
