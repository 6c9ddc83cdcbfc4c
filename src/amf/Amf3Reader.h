#pragma once

#include "amf/Format.h"
#include "amf/Input.h"
#include "amf/Value.h"

namespace brellix::amf {

/// Reads the AMF3 values of one header or message, which share their reference tables.
/// XML is read as a text, and an array with named members as a plain object.
class Amf3Reader
{
public:
    explicit Amf3Reader(Input &input) : m_input(input) {}

    /// Throws Malformed.
    QVariant read();

private:
    struct Traits
    {
        QString alias;
        QStringList sealedNames;
        bool isExternalizable = false;
        bool isDynamic = false;
    };

    quint32 readU29();
    QString readString();
    QVariant readReferable(Amf3 marker);
    QVariant readInline(Amf3 marker, quint32 header);
    QVariant readArray(quint32 count);
    QVariant readObject(quint32 header);
    Traits readTraits(quint32 header);
    Members readDynamicMembers();
    QVariant readExternalizable(const QString &alias);
    TypedObject readShortAcknowledgement();
    Members readFlaggedMembers(const QStringList &names);

    Input &m_input;
    QStringList m_strings;
    QList<Traits> m_traits;
    /// An entry is empty while its members are being read.
    QList<std::optional<Input::Measured>> m_objects;
};

} // namespace brellix::amf
