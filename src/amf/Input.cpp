/*
 * Reads big-endian numbers, text and dates off the front of a byte view while keeping two budgets:
 * the size of what is built and how deep it nests. Each read goes through take, which shortens the
 * rest. Running out of bytes or passing either limit throws Malformed, so the caller gets no
 * partial value.
 */
#include "amf/Input.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>

namespace brellix::amf {
namespace {

constexpr qsizetype ITEM_SIZE = 64;
// 100 million days either side of 1970, the range of the format's dates.
constexpr double MAX_MILLISECONDS = 8.64e15;

} // namespace

quint8 Input::u8()
{
    return take(1).front();
}

quint16 Input::u16()
{
    return qFromBigEndian<quint16>(take(2).data());
}

quint32 Input::u32()
{
    return qFromBigEndian<quint32>(take(4).data());
}

double Input::real()
{
    return qFromBigEndian<double>(take(8).data());
}

QByteArrayView Input::bytes(qsizetype length)
{
    // Charging first also refuses a negative length, which take does not test for.
    charge(length);
    return take(length);
}

QString Input::text(qsizetype length)
{
    // QString::fromUtf8 would drop a leading U+FEFF, and so could empty a name.
    using Flag = QStringDecoder::Flag;
    QStringDecoder decode(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    return decode(bytes(length));
}

QVariant Input::date()
{
    const double milliseconds = real();
    if (std::isnan(milliseconds) || std::abs(milliseconds) > MAX_MILLISECONDS)
        return {};
    return QDateTime::fromMSecsSinceEpoch(std::llround(milliseconds), Qt::UTC);
}

void Input::chargeItem()
{
    charge(ITEM_SIZE);
}

void Input::charge(qsizetype size)
{
    // Subtracting from the limit cannot overflow, as adding a huge size to the total could.
    if (size < 0 || size > MAX_SIZE - m_size)
        throw Malformed();
    m_size += size;
}

QVariant Input::nested(const std::function<QVariant()> &read)
{
    // Counted before the read, so recursion stops ahead of the level that is too deep.
    reach(++m_depth);
    const QVariant value = read();
    --m_depth;
    return value;
}

Input::Measured Input::measure(const std::function<QVariant()> &read)
{
    const qsizetype sizeBefore = m_size;
    // The mark restarts at the current depth to record this value alone; reach then restores the
    // higher mark for an enclosing measure. A value read at depth 2 that nests down to 5 has depth
    // 3, so a reference to it at depth 62 is refused: 65 is over 64.
    const int deepestBefore = std::exchange(m_deepest, m_depth);
    const QVariant value = read();
    const int depth = m_deepest - m_depth;
    reach(deepestBefore);
    return {.value = value, .size = m_size - sizeBefore, .depth = depth};
}

QVariant Input::repeat(const Measured &earlier)
{
    charge(earlier.size);
    reach(m_depth + earlier.depth);
    return earlier.value;
}

QByteArrayView Input::take(qsizetype length)
{
    if (length > m_rest.size())
        throw Malformed();
    return std::exchange(m_rest, m_rest.sliced(length)).first(length);
}

void Input::reach(int depth)
{
    if (depth > MAX_DEPTH)
        throw Malformed();
    m_deepest = std::max(m_deepest, depth);
}

} // namespace brellix::amf
