/*
 * Offers the sign-up form to QML as field objects, a flag for the accepted terms and a busy flag.
 * The fields hold the input and its alerts, while the private stage decides whether a submission
 * may start, go on or has ended.
 */
#pragma once

#include "views/View.h"
#include "views/login/UniqueField.h"

namespace brellix {

/// Registers a new account and signs in with it.
class SignUpView : public brellix::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(brellix::FormField *email READ email CONSTANT)
    Q_PROPERTY(brellix::FormField *password READ password CONSTANT)
    Q_PROPERTY(brellix::FormField *rePassword READ rePassword CONSTANT)
    Q_PROPERTY(brellix::FormField *nick READ nick CONSTANT)
    Q_PROPERTY(brellix::FormField *company READ company CONSTANT)
    Q_PROPERTY(bool termsAccepted MEMBER m_termsAccepted NOTIFY termsAcceptedChanged)
    Q_PROPERTY(bool submitting READ isSubmitting NOTIFY stageChanged)

public:
    explicit SignUpView(QObject *parent = nullptr);

    // The fields are members of this view, so these pointers are valid only as long as it lives.
    FormField *email() { return &m_email; }
    FormField *password() { return &m_password; }
    FormField *rePassword() { return &m_rePassword; }
    FormField *nick() { return &m_nick; }
    FormField *company() { return &m_company; }
    bool isSubmitting() const { return m_stage != Stage::Editing; }

    /// When the address or the nickname is not yet known to be free, the service is asked first.
    Q_INVOKABLE void onSignUp();
    Q_INVOKABLE void onCancel() const;
    Q_INVOKABLE void onOpenTerm() const;

signals:
    void termsAcceptedChanged();
    void stageChanged();

private:
    // A submission runs from Editing through Checking to Registering. It drops back to Editing
    // when validation fails, or when the service replies or reports a fault.
    enum class Stage { Editing, Checking, Registering };

    void submitOnceChecked();
    // Also shows the alerts, so it is meant to run once the checks have ended.
    bool checkVaild();
    void sendRegistration();
    void onRegistered(const QVariant &reply);
    void onRegistrationFault(const Fault &fault);
    void onSign();
    void setStage(Stage stage);

    UniqueField m_email;
    FormField m_password;
    FormField m_rePassword;
    UniqueField m_nick;
    FormField m_company;
    // Set from QML through the property; registration is not sent while it is false.
    bool m_termsAccepted = false;
    Stage m_stage = Stage::Editing;
};

} // namespace brellix
