#include "views/login/Login.h"

#include "amf/Value.h"
#include "data/LocalDataManager.h"
#include "dto/business/FaultTexts.h"
#include "platform/Texts.h"
#include "service/GLServiceLocator.h"
#include "session/AppHost.h"
#include "session/LoginReply.h"
#include "utils/StringUtils.h"

namespace brellix {
namespace {

QString wordRefusal(const QString &refusal)
{
    const bool isWrongLogin =
        refusal.contains(FaultTexts::UNKNOWN_USER) || refusal.contains(FaultTexts::WRONG_PASSWORD);
    return isWrongLogin ? Texts::get("errorLogin") : refusal;
}

} // namespace

Login::Login(const QString &userId, const QString &password)
    : m_userId(StringUtils::trim(userId).toLower()), m_password(StringUtils::trim(password))
{}

void Login::signIn(QObject *owner, std::function<void()> ended) const
{
    const auto onResult = [ended, owner, *this](const QVariant &reply) {
        ended();
        takeReply(amf::text(reply), owner);
    };
    const auto onFault = [ended, owner](const Fault &fault) {
        ended();
        AppHost::current().showAlertMsg(fault.text, 0, owner);
    };
    GLServiceLocator::getInstance().mobileLogin(m_userId, m_password, Platform::device().os,
                                                {owner, onResult, onFault});
}

void Login::loginSuccess(const QJsonObject &data, const QObject *owner) const
{
    LocalDataManager::saveUserAndPwd(m_userId, m_password);
    if (!AppHost::current().loginSuccess(data))
        AppHost::current().showAlertMsg(Texts::get("errorLoginReply"), 0, owner);
}

void Login::takeReply(const QString &text, const QObject *owner) const
{
    const LoginReply reply = LoginReply::parse(text);
    if (reply.success)
        loginSuccess(reply.data, owner);
    else if (reply.refusal)
        AppHost::current().showAlertMsg(wordRefusal(*reply.refusal), 2);
    else
        AppHost::current().showAlertMsg(Texts::get("errorLoginReply"), 0, owner);
}

} // namespace brellix
