#pragma once

#include "amf/Format.h"
#include "amf/Value.h"

#include <QHash>

namespace brellix::amf {

/// Writes one value in AMF3. Strings and traits that repeat go by reference.
class Amf3Writer
{
public:
    /// Also takes the other whole-number types and QStringList. An invalid date is written as null,
    /// but a null QString as "".
    static QByteArray toBytes(const QVariant &value);

private:
    void write(const QVariant &value);
    void writeMarker(Amf3 marker);
    void writeU29(quint32 value);
    void writeReal(double value);
    void writeBytes(const QByteArray &bytes);
    void writeString(const QString &string);
    void writeInteger(double value);
    void writeDate(const QDateTime &date);
    void writeArray(const QVariantList &items);
    void writePlainObject(const QVariantMap &object);
    void writeTypedObject(const TypedObject &object);
    void beginObject(const QString &alias, const QStringList &sealedNames, quint32 flags);

    QByteArray m_bytes;
    QHash<QString, quint32> m_strings;
    /// By flags, and by the alias followed by the names.
    QHash<std::pair<quint32, QStringList>, quint32> m_traits;
};

} // namespace brellix::amf
