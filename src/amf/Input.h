#pragma once

#include <QVariant>

#include <functional>

namespace brellix::amf {

/// What the readers throw for input that they refuse. It never leaves the codec.
struct Malformed
{};

/// Bytes from a peer that is not trusted, and the limits on what they may grow into.
///
/// A reference of two bytes can stand for a value of any size. It is charged as if that value were
/// written out again, so the limits also hold for whoever walks or copies the result.
class Input
{
public:
    static constexpr int MAX_DEPTH = 64;
    /// In bytes of memory, roughly.
    static constexpr qsizetype MAX_SIZE = 64 << 20;

    /// A value with what it takes of the limits.
    struct Measured
    {
        QVariant value;
        qsizetype size = 0;
        int depth = 0;
    };

    explicit Input(QByteArrayView bytes) : m_rest(bytes) {}

    quint8 u8();
    quint16 u16();
    quint32 u32();
    double real();
    QByteArrayView bytes(qsizetype length);
    /// UTF-8.
    QString text(qsizetype length);
    /// A text behind its length in 16 bits.
    QString shortText() { return text(u16()); }
    /// Milliseconds since 1970; null when they are no date.
    QVariant date();

    /// Accounts for one value or name, apart from its bytes and members.
    void chargeItem();
    void charge(qsizetype size);
    /// Reads a value that holds others.
    QVariant nested(const std::function<QVariant()> &read);
    /// Reads a value that may be referred to later.
    Measured measure(const std::function<QVariant()> &read);
    /// Accounts for a reference to the value.
    QVariant repeat(const Measured &earlier);

private:
    QByteArrayView take(qsizetype length);
    void reach(int depth);

    QByteArrayView m_rest;
    qsizetype m_size = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace brellix::amf
