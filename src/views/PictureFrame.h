#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// Draws a picture in its middle, scaled smoothly and never distorted.
class PictureFrame : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture READ picture WRITE setPicture NOTIFY changed)
    /// Fills the frame and cuts off the rest, in place of fitting the whole picture in.
    Q_PROPERTY(bool zoom MEMBER m_zoom NOTIFY changed)
    /// Of the picture's corners.
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)

public:
    explicit PictureFrame(QQuickItem *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QImage m_picture;
    bool m_zoom = false;
    double m_radius = 0;
};

} // namespace brellix
