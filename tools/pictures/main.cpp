#include "Fail.h"
#include "pictures/Gif.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace brellix {
namespace {

/// Of the elements with a `systemLanguage`, keeps only those of the given one.
QByteArray inLanguage(QIODevice &drawing, const QString &language)
{
    QByteArray chosen;
    QXmlStreamReader reader(&drawing);
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&chosen);
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        const QString only = reader.attributes().value("systemLanguage").toString();
        if (reader.isStartElement() && !only.isEmpty() && only != language)
            reader.skipCurrentElement();
        else
            writer.writeCurrentToken(reader);
    }
    // Qt would compare what is left with the language of the machine.
    return chosen.replace(" systemLanguage=\"" + language.toUtf8() + '"', "");
}

QImage paint(QSvgRenderer &drawing, double scale)
{
    QImage picture(drawing.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    return picture;
}

/// Without an alpha channel a picture is quicker to read, and is scaled without being converted.
QImage withoutUnusedAlpha(const QImage &picture)
{
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    return opaque.convertToFormat(picture.format()) == picture ? opaque : picture;
}

bool save(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool written = path.endsWith(".gif") ? file.write(toGif(picture)) > 0
                                               : withoutUnusedAlpha(picture).save(&file, "png");
    return written && file.commit();
}

int run(const QStringList &arguments)
{
    if (arguments.size() < 4)
        return fail("Usage: make-picture DRAWING.svg NEW.png|NEW.gif SCALE [LANGUAGE]");

    // Inter has no Chinese characters.
    QFont::insertSubstitution("Inter", "WenQuanYi Micro Hei");

    QFile source(arguments[1]);
    QSvgRenderer drawing;
    if (!source.open(QIODevice::ReadOnly) || !drawing.load(inLanguage(source, arguments.value(4))))
        return fail(arguments[1] + ": cannot be read");
    if (!save(paint(drawing, arguments[3].toDouble()), arguments[2]))
        return fail(arguments[2] + ": cannot be written");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brellix

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return brellix::run(QCoreApplication::arguments());
}
