#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A drawing of the folder `icons`, painted afresh for its size and so crisp at any.
/// Without a size of its own it is as large as the drawing.
class VectorIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// A single icon or a density family; the empty name draws nothing.
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    /// Chooses the member of a family.
    Q_PROPERTY(int dpiClass MEMBER m_dpiClass NOTIFY dpiClassChanged)
    /// The colour of the lines. The route symbols keep their own colours.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)

public:
    explicit VectorIcon(QQuickItem *parent = nullptr);

    /// The resource that holds a single icon, or a family's member for the DPI class.
    static QString fileOf(const QString &name, int dpiClass);

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void dpiClassChanged();
    void colorChanged();

protected:
    void componentComplete() override;

private:
    void load();

    QString m_name;
    int m_dpiClass = 240;
    QColor m_color = Qt::black;
    QByteArray m_drawing;
};

} // namespace brellix
