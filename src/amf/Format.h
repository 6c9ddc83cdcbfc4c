#pragma once

#include <QtGlobal>

/// The constants of the Action Message Format that reading and writing share.
namespace brellix::amf {

enum class Amf0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

enum class Amf3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
};

// The low bits of the header of an AMF3 object. Strings and the other complex values have only the
// first. Where one of the first two is clear, the bits above it are an index into a table.
inline constexpr quint32 INLINE_VALUE = 1;
inline constexpr quint32 INLINE_TRAITS = 2;
inline constexpr quint32 EXTERNALIZABLE = 4;
inline constexpr quint32 DYNAMIC = 8;

inline constexpr char COLLECTION_ALIAS[] = "flex.messaging.io.ArrayCollection";
inline constexpr char PROXY_ALIAS[] = "flex.messaging.io.ObjectProxy";
inline constexpr char REMOTING_ALIAS[] = "flex.messaging.messages.RemotingMessage";
inline constexpr char COMMAND_ALIAS[] = "flex.messaging.messages.CommandMessage";
inline constexpr char ERROR_ALIAS[] = "flex.messaging.messages.ErrorMessage";
inline constexpr char ACKNOWLEDGE_ALIAS[] = "flex.messaging.messages.AcknowledgeMessage";
inline constexpr char SHORT_ACKNOWLEDGE_ALIAS[] = "DSK";

} // namespace brellix::amf
