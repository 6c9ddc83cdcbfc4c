/*
 * Encodes a picture as a GIF in memory. toGif reduces it to at most 256 colours, writes the header
 * and colour table, and cuts the code stream from encodePixels into blocks, each led by its
 * length. A block of length zero ends them.
 */
#include "pictures/Gif.h"

#include <QDataStream>

namespace brellix {
namespace {

constexpr int COLOURS = 256;

/// LZW that never uses its dictionary: it is cleared before the codes would outgrow nine bits.
QByteArray encodePixels(const QImage &indexed)
{
    constexpr int CLEAR = COLOURS;
    constexpr int END = COLOURS + 1;
    // A decoder adds one dictionary entry for each code but the first after a clear, counting from
    // 258. 250 pixels bring it to 506, below the 512 at which codes would grow to ten bits.
    constexpr int PIXELS_BETWEEN_CLEARS = 250;

    QByteArray bytes;
    int bits = 0;
    int bitCount = 0;
    // Packs codes lowest bit first. Up to seven bits wait in `bits` for the next code.
    const auto put = [&](int code) {
        bits |= code << bitCount;
        for (bitCount += 9; bitCount >= 8; bitCount -= 8, bits >>= 8)
            bytes += char(bits);
    };
    for (int i = 0; i < indexed.width() * indexed.height(); ++i) {
        if (i % PIXELS_BETWEEN_CLEARS == 0)
            put(CLEAR);
        put(indexed.pixelIndex(i % indexed.width(), i / indexed.width()));
    }
    put(END);
    return bytes + char(bits);
}

} // namespace

QByteArray toGif(const QImage &picture)
{
    const QImage indexed =
        picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const auto width = quint16(indexed.width());
    const auto height = quint16(indexed.height());

    QByteArray file;
    QDataStream out(&file, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    constexpr quint8 FULL_COLOUR_TABLE = 0xF7;
    out.writeRawData("GIF87a", 6);
    out << width << height << FULL_COLOUR_TABLE << quint16(0);
    for (int i = 0; i < COLOURS; ++i) {
        // The header promises 256 entries, so value() fills up a shorter table with zeros.
        const QRgb colour = indexed.colorTable().value(i);
        out << quint8(qRed(colour)) << quint8(qGreen(colour)) << quint8(qBlue(colour));
    }

    constexpr quint8 BITS_PER_PIXEL = 8;
    constexpr int BLOCK_SIZE = 255;
    out << quint8(',') << quint32(0) << width << height << quint8(0) << BITS_PER_PIXEL;
    const QByteArray pixels = encodePixels(indexed);
    for (qsizetype start = 0; start < pixels.size(); start += BLOCK_SIZE) {
        const QByteArray block = pixels.mid(start, BLOCK_SIZE);
        out << quint8(block.size());
        out.writeRawData(block.constData(), int(block.size()));
    }
    out << quint8(0) << quint8(';');
    return file;
}

} // namespace brellix
