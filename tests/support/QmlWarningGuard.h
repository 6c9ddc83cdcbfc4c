#pragma once

#include <QtGlobal>

namespace brellix::test {

/// While this lives, a warning of QML or Qt Quick fails the test.
class QmlWarningGuard
{
    Q_DISABLE_COPY_MOVE(QmlWarningGuard)

public:
    QmlWarningGuard();
    ~QmlWarningGuard();

private:
    QtMessageHandler m_previous;
};

} // namespace brellix::test
