#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brellix {

/// A box of the sign-up form and the message under it.
class FormField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A field belongs to its form.")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QString alert READ alert NOTIFY alertChanged)
    Q_PROPERTY(bool focused MEMBER m_focused WRITE setFocused)

public:
    /// Gives the message for a value that it refuses, and "" for one that passes.
    using Rule = std::function<QString(const QString &value)>;

    FormField(Rule rule, QObject *parent) : QObject(parent), m_rule(std::move(rule)) {}

    /// The text, trimmed.
    QString value() const;
    /// What the rule says against the value.
    QString problem() const { return m_rule(value()); }

    QString alert() const { return m_alert; }
    void showVerifyAlert(const QString &message);

    void setFocused(bool focused);

signals:
    void textChanged();
    void alertChanged();

protected:
    /// Tests the box, which the user has just left.
    virtual void leave() { showVerifyAlert(problem()); }

private:
    Rule m_rule;
    QString m_text;
    QString m_alert;
    bool m_focused = false;
};

} // namespace brellix
