/*
 * Flattens a shapefile into one list of parts in record order, without keeping which shape each
 * part came from.
 */
#include "shapes/Shapefile.h"

#include <QFile>
#include <shapefil.h>

#include <memory>

namespace brellix {
namespace {

ShapePart partOf(const SHPObject &shape, int index)
{
    // Only the starts are stored, so the last part runs to the end of the vertices: starts 0 and 5
    // with 9 vertices give 0 to 4 and 5 to 8.
    const int end = index + 1 < shape.nParts ? shape.panPartStart[index + 1] : shape.nVertices;
    ShapePart part;
    for (int vertex = shape.panPartStart[index]; vertex < end; ++vertex)
        part.append({shape.padfX[vertex], shape.padfY[vertex]});
    return part;
}

} // namespace

std::optional<QList<ShapePart>> readShapeParts(const QString &shapefile)
{
    const std::unique_ptr<SHPInfo, decltype(&SHPClose)> file(
        SHPOpen(QFile::encodeName(shapefile).constData(), "rb"), SHPClose);
    if (!file)
        return std::nullopt;

    int count = 0;
    SHPGetInfo(file.get(), &count, nullptr, nullptr, nullptr);
    QList<ShapePart> parts;
    for (int record = 0; record < count; ++record) {
        const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> shape(
            SHPReadObject(file.get(), record), SHPDestroyObject);
        // One unreadable record discards the parts gathered so far, so no caller takes a partial
        // list for the whole.
        if (!shape)
            return std::nullopt;
        // A record without parts adds nothing and is no failure.
        for (int index = 0; index < shape->nParts; ++index)
            parts.append(partOf(*shape, index));
    }
    return parts;
}

} // namespace brellix
