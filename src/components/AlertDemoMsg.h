#pragma once

#include "components/AlertMsg.h"

namespace brellix {

/// The notice to the guest: a message that also offers to sign up or to log in.
class AlertDemoMsg : public brellix::AlertMsg
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object makes one for each refusal.")

public:
    using AlertMsg::AlertMsg;

    /// Shows the text in a notice of its own, which needs no owner.
    static void show(const QString &text, double seconds = 0);

    Q_INVOKABLE void onGoToSignUp();
    Q_INVOKABLE void onLogin();
};

} // namespace brellix
