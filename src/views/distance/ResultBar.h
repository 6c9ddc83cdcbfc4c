#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// The total distance and sea days under the map. Drawn by ResultGroup.
class ResultBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The route map owns it.")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString ttlDistanceLabel READ ttlDistanceLabel NOTIFY changed)
    Q_PROPERTY(QString ttlDayLabel READ ttlDayLabel NOTIFY changed)

public:
    bool isShown() const { return m_isShown; }
    QString ttlDistanceLabel() const { return m_ttlDistanceLabel; }
    QString ttlDayLabel() const { return m_ttlDayLabel; }

    /// Shows the totals of a rotation of two rows or more, or dashes while it has no distance.
    void updateResult();
    void hide();
    /// Writes the figures anew where they show.
    void refresh();

    /// Leads on to the port rotation.
    Q_INVOKABLE void goDistanceResult();

signals:
    void changed();

private:
    void renderDistanceFromResult();

    bool m_isShown = false;
    QString m_ttlDistanceLabel;
    QString m_ttlDayLabel;
};

} // namespace brellix
