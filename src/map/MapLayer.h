#pragma once

#include "map/Viewport.h"

#include <QObject>

class QPainter;

namespace brellix {

/// One sheet of the map.
class MapLayer : public QObject
{
    Q_OBJECT

public:
    explicit MapLayer(QString id) : m_id(std::move(id)) {}

    const QString &id() const { return m_id; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// Comes before each `paint`, on the UI thread.
    virtual void prepare(const Viewport &viewport) = 0;
    /// May run on another thread, while the UI thread waits.
    virtual void paint(QPainter &painter, const Viewport &viewport) const = 0;

signals:
    void visibleChanged();
    /// The layer needs drawing again.
    void changed();

private:
    QString m_id;
    bool m_visible = true;
};

} // namespace brellix
