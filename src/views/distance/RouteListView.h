#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A routing option or a passage: one row of the route preferences. Drawn by RouteItemRender.
class RouteChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The route preferences own it.")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)

public:
    /// `id` is the choice's code in an exclusion string. An option's `title` is a text key.
    RouteChoice(const QString &id, const QString &title, QObject *parent);

    QString id() const { return m_id; }
    QString title() const;
    /// Whether the option is on, or the passage allowed.
    bool state() const { return m_state; }
    /// Whether its code belongs in the exclusion string.
    bool isListed() const { return m_state == isOption(); }
    void setListed(bool listed) { setState(listed == isOption()); }

    /// Takes the state of the last tap, if there has ever been one.
    void restore();
    /// Flips the state and stores it.
    Q_INVOKABLE void onClick();

signals:
    void stateChanged();
    void titleChanged();

private:
    bool isOption() const { return m_id.startsWith('-'); }
    void setState(bool state);

    QString m_id;
    QString m_title;
    bool m_state = false;
};

/// The routing options and the passages that a new voyage may use, as the user last left them.
/// Drawn by RouteListPanel.
class RouteListView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen owns it.")
    Q_PROPERTY(QVariantList route0List READ route0List CONSTANT)
    Q_PROPERTY(QVariantList route1List READ route1List CONSTANT)
    Q_PROPERTY(QVariantList route2List READ route2List CONSTANT)

public:
    explicit RouteListView(QObject *parent = nullptr);

    /// The options.
    QVariantList route0List() const { return QVariant::fromValue(m_route0List).toList(); }
    // The passages, in two columns.
    QVariantList route1List() const { return QVariant::fromValue(m_route1List).toList(); }
    QVariantList route2List() const { return QVariant::fromValue(m_route2List).toList(); }

    /// Sets the choices from an exclusion string, and stores nothing.
    void setRouteList(const QString &exclusions);
    /// The exclusion string of the choices as they stand.
    QString getRouteListStr() const;

private:
    void cookieInit();
    QList<RouteChoice *> choices() const { return m_route0List + m_route1List + m_route2List; }

    QList<RouteChoice *> m_route0List;
    QList<RouteChoice *> m_route1List;
    QList<RouteChoice *> m_route2List;
};

} // namespace brellix
