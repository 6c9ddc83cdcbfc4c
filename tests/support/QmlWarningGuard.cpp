/*
 * Swaps Qt's message handler for one that turns certain warnings into test failures and prints the
 * rest. The destructor puts back the handler it found, so nested guards must end in reverse order.
 */
#include "support/QmlWarningGuard.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <iostream>

namespace brellix::test {
namespace {

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression ofQml(R"(qml|quick|qt\.svg)",
                                          QRegularExpression::CaseInsensitiveOption);
    // The category or the file may be the only sign of QML.
    const QString whole = QString(context.category) + ' ' + context.file + ' ' + message;
    if (type != QtDebugMsg && type != QtInfoMsg && whole.contains(ofQml))
        ADD_FAILURE() << message.toStdString();
    else
        std::cerr << message.toStdString() << '\n';
}

} // namespace

QmlWarningGuard::QmlWarningGuard() : m_previous(qInstallMessageHandler(handleMessage)) {}

QmlWarningGuard::~QmlWarningGuard()
{
    qInstallMessageHandler(m_previous);
}

} // namespace brellix::test
