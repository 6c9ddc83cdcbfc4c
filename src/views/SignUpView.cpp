/*
 * Takes a sign-up from the filled form to the first sign-in. `onSignUp` has the address and the
 * nickname checked by the service where needed, and `submitOnceChecked` goes on when neither check
 * is running. The form is then validated as a whole and sent, and a successful reply leads to a
 * sign-in with the same fields. The stage steers all this: it bars a second submission and tells
 * late answers from awaited ones.
 */
#include "views/SignUpView.h"

#include "dto/business/AccountRecords.h"
#include "dto/business/FaultTexts.h"
#include "platform/Texts.h"
#include "service/BusinessServices.h"
#include "session/AppHost.h"
#include "views/WebAddress.h"
#include "views/login/Login.h"
#include "views/login/SignUpRules.h"

#include <QCryptographicHash>

using namespace std::chrono_literals;

namespace brellix {
namespace {

// Lower case here matches `sendRegistration`, so the address that is checked is the one that is
// registered.
void onCheckMail(const QString &email, RemoteResponder responder)
{
    OPServiceLocator::getInstance().doBusiness(InParamOPUserEmailCheck{.Email = email.toLower()},
                                               std::move(responder));
}

void onCheckName(const QString &name, RemoteResponder responder)
{
    OPServiceLocator::getInstance().doBusiness(InParamOPUserOperNameCheck{.OperName = name},
                                               std::move(responder));
}

// The objection counts only when the text itself has no problem.
QString problemOnSubmit(const UniqueField &field)
{
    return field.problem().isEmpty() ? field.objection() : field.problem();
}

QString md5(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace

SignUpView::SignUpView(QObject *parent)
    : View(ScreenId::SignUp, "SignUpLayout.qml", parent),
      m_email(SignUpRules::email, onCheckMail, "emailExistAlert", this),
      m_password(SignUpRules::password, this),
      m_rePassword(
          [this](const QString &value) {
              // Reads the password whenever the rule runs, so the verdict on the repetition
              // follows later edits of the first field.
              return value == m_password.value() ? "" : Texts::get("passwordSameAlert");
          },
          this),
      m_nick(SignUpRules::nickname, onCheckName, "nickExistAlert", this),
      m_company(SignUpRules::company, this)
{
    for (const UniqueField *field : {&m_email, &m_nick})
        connect(field, &UniqueField::answered, this, &SignUpView::submitOnceChecked);
}

void SignUpView::onSignUp()
{
    if (isSubmitting())
        return;
    // Must come before the checks, because `submitOnceChecked` ignores answers in any other stage.
    setStage(Stage::Checking);
    for (UniqueField *field : {&m_email, &m_nick}) {
        if (!field->isChecked())
            field->check();
    }
    // Carries on when no answer is awaited, as when both fields were checked earlier. With a check
    // still running this call does nothing, and the `answered` signal brings the next one.
    submitOnceChecked();
}

void SignUpView::onCancel() const
{
    AppHost::current().pushView(ScreenId::Login);
}

void SignUpView::onOpenTerm() const
{
    openWebPage(Platform::settings().RESOURCE_HOST + "TermsOfServices.htm");
}

void SignUpView::submitOnceChecked()
{
    // Both fields report here, so the first answer returns at this point while the other is
    // pending, and the second gets through.
    if (m_stage != Stage::Checking || m_email.isChecking() || m_nick.isChecking())
        return;
    if (checkVaild())
        sendRegistration();
    else
        setStage(Stage::Editing);
}

bool SignUpView::checkVaild()
{
    const std::pair<FormField *, QString> problems[] = {
        {&m_email,
         m_email.value().isEmpty() ? Texts::get("emailVerifyAlert") : problemOnSubmit(m_email)},
        {&m_password, m_password.problem()},
        {&m_rePassword, m_rePassword.problem()},
        {&m_nick, problemOnSubmit(m_nick)},
        {&m_company, m_company.problem()},
    };
    bool isValid = true;
    // Up to and including the first problem every field is updated, an empty text standing for no
    // problem; after it only fields with a problem are. With a bad password and a bad nickname,
    // the address gets an empty text, both bad fields get their alerts, and the repetition and the
    // company are left as they are.
    for (const auto &[field, problem] : problems) {
        if (isValid || !problem.isEmpty())
            field->showVerifyAlert(problem);
        isValid = isValid && problem.isEmpty();
    }
    if (!m_termsAccepted)
        AppHost::current().showAlertMsg(Texts::get("termCheckAlert"), 0, this);
    // A field can be free of problems and still unchecked, so both checks are required here as
    // well; otherwise the form returns to editing.
    return isValid && m_email.isChecked() && m_nick.isChecked() && m_termsAccepted;
}

void SignUpView::sendRegistration()
{
    const InParamOPUserRegister registration{
        .Email = m_email.value().toLower(),
        .OperName = m_nick.value(),
        .OperPassword = md5(m_password.value()),
        .CorporationName = m_company.value(),
    };
    setStage(Stage::Registering);
    OPServiceLocator::getInstance().doBusiness(
        registration, {.owner = this,
                       .result = [this](const QVariant &reply) { onRegistered(reply); },
                       .fault = [this](const Fault &fault) { onRegistrationFault(fault); }});
}

void SignUpView::onRegistered(const QVariant &reply)
{
    setStage(Stage::Editing);
    // A reply without an `operID` does not count as a registration: no success message and no
    // sign-in follow.
    if (amf::text(amf::member(reply, "operID")).isEmpty())
        return;
    AppHost::current().closeAlertMsgs(this);
    AppHost::current().showAlertMsg(Texts::get("signupSuccess"), 1);
    Platform::clock().after(1s, this, [this] { onSign(); });
}

void SignUpView::onRegistrationFault(const Fault &fault)
{
    setStage(Stage::Editing);
    // Only a failed confirmation mail has a text of its own here; any other fault shows the
    // service's wording.
    const bool mailFailed = fault.text.contains(FaultTexts::CONFIRM_MAIL_FAILED);
    AppHost::current().showAlertMsg(mailFailed ? Texts::get("emailErrAlert") : fault.text, 0, this);
}

void SignUpView::onSign()
{
    Login(m_email.value(), m_password.value()).signIn(this);
}

void SignUpView::setStage(Stage stage)
{
    m_stage = stage;
    emit stageChanged();
}

} // namespace brellix
