#include "views/PictureFrame.h"

#include <QPainter>
#include <QSGNode>

namespace brellix {

PictureFrame::PictureFrame(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PictureFrame::changed, this, [this] { update(); });
}

void PictureFrame::setBox(PictureBox *box)
{
    if (m_box)
        m_box->disconnect(this);
    m_box = box;
    if (m_box)
        connect(m_box, &PictureBox::pictureChanged, this, &PictureFrame::takePicture);
    takePicture();
    emit changed();
}

void PictureFrame::paint(QPainter *painter)
{
    if (m_picture.isNull())
        return;
    // Cutting first keeps a very long picture from growing huge when it is zoomed.
    const QRect frame = boundingRect().toRect();
    QRect part = m_picture.rect();
    if (m_zoom)
        part.setSize(frame.size().scaled(part.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    part.moveCenter(m_picture.rect().center());

    QRect target = frame;
    if (!m_zoom)
        target.setSize(part.size().scaled(frame.size(), Qt::KeepAspectRatio));
    target.moveCenter(frame.center());

    const QImage shown = part == m_picture.rect() ? m_picture : m_picture.copy(part);
    painter->setPen(Qt::NoPen);
    painter->setBrush(shown.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter->setBrushOrigin(target.topLeft());
    painter->drawRoundedRect(target, m_radius, m_radius);
}

// A hidden or empty frame keeps no buffer, however large it is. Nothing takes this item for a
// texture, which would want the node that it had last.
QSGNode *PictureFrame::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    if (isVisible() && !m_picture.isNull())
        return QQuickPaintedItem::updatePaintNode(oldNode, data);
    delete oldNode;
    return nullptr;
}

void PictureFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged)
        update();
    QQuickPaintedItem::itemChange(change, value);
}

void PictureFrame::takePicture()
{
    m_picture = m_box ? m_box->picture() : QImage();
    setImplicitSize(m_picture.width(), m_picture.height());
    update();
}

} // namespace brellix
