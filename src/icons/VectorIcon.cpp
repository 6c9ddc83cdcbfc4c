/*
 * Draws an SVG resource in the colour of the item. load() reads the file into m_drawing, takes the
 * implicit size from it and asks for a repaint; paint() renders those bytes afresh each time.
 */
#include "icons/VectorIcon.h"

#include <QFile>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

namespace brellix {

VectorIcon::VectorIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QString VectorIcon::fileOf(const QString &name, int dpiClass)
{
    // For the class 240 the file ending in 240.svg wins; the plain name is returned unchecked, so
    // load() is what notices a missing icon.
    const QString member = QString(":/icons/%1%2.svg").arg(name).arg(dpiClass);
    return QFile::exists(member) ? member : ":/icons/" + name + ".svg";
}

void VectorIcon::paint(QPainter *painter)
{
    if (m_drawing.isEmpty())
        return;
    // Replacing in a copy keeps the placeholder in m_drawing, so a new colour needs a repaint but
    // no reload.
    QSvgRenderer renderer(QByteArray(m_drawing).replace("currentColor", m_color.name().toLatin1()));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(painter, boundingRect());
}

void VectorIcon::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Connected only now, so that the properties set at creation cause a single load.
    connect(this, &VectorIcon::nameChanged, this, &VectorIcon::load);
    connect(this, &VectorIcon::dpiClassChanged, this, &VectorIcon::load);
    connect(this, &VectorIcon::colorChanged, this, &QQuickItem::update);
    load();
}

void VectorIcon::load()
{
    QFile file(fileOf(m_name, m_dpiClass));
    // A failed read clears the old drawing, but the implicit size stays.
    m_drawing = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    update();
    if (!m_drawing.isEmpty()) {
        const QSize size = QSvgRenderer(m_drawing).defaultSize();
        setImplicitSize(size.width(), size.height());
    } else if (!m_name.isEmpty()) {
        qmlWarning(this) << "There is no icon named " << m_name;
    }
}

} // namespace brellix
