#pragma once

#include "views/PictureBox.h"

#include <QQuickPaintedItem>

namespace brellix {

/// Draws the picture of a box in its middle, scaled smoothly and never distorted.
class PictureFrame : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brellix::PictureBox *box READ box WRITE setBox NOTIFY changed REQUIRED)
    /// Fills the frame and cuts off the rest, in place of fitting the whole picture in.
    Q_PROPERTY(bool zoom MEMBER m_zoom NOTIFY changed)
    /// Of the picture's corners.
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)

public:
    explicit PictureFrame(QQuickItem *parent = nullptr);

    PictureBox *box() const { return m_box; }
    void setBox(PictureBox *box);

    void paint(QPainter *painter) override;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

signals:
    void changed();

private:
    void takePicture();

    QPointer<PictureBox> m_box;
    QImage m_picture;
    bool m_zoom = false;
    double m_radius = 0;
};

} // namespace brellix
