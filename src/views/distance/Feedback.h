#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A suggestion or a problem report for the makers. Drawn by FeedbackPanel.
class Feedback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen owns it.")
    Q_PROPERTY(QString bugText MEMBER m_bugText NOTIFY bugTextChanged)

public:
    /// The text stays until the service has taken it.
    Q_INVOKABLE void submitBug();
    Q_INVOKABLE void onCloseBug();

signals:
    void closed();
    void bugTextChanged();

private:
    QString m_bugText;
};

} // namespace brellix
