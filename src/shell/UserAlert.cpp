/*
 * Asks the alert service whether it has a message for this user and shows the text that comes
 * back. showUserAlert() sends what userAlertQuery() gathers at that moment, and the reply goes to
 * showAlert(). Nothing is kept between calls.
 */
#include "shell/UserAlert.h"

#include "amf/Value.h"
#include "service/GatewayServices.h"
#include "session/AppHost.h"
#include "session/GClient.h"

namespace brellix {
namespace {

QVariantMap userAlertQuery()
{
    const GClient &client = GClient::getInstance();
    const UserInfo &user = client.userInfo;
    const Device &device = Platform::device();
    // The keys are sent as spelled, capitals included: operID stands beside OperName. The locale
    // follows the session, while language is the constant Texts::ENGLISH. A double holds whole
    // numbers exactly up to 2^53.
    return {
        {"operID", user.OperID},
        {"locale", client.locale()},
        {"isCheckPass", client.isCheckPass()},
        {"isDemoUser", client.isDemoUser()},
        {"isIOS", client.isIOS()},
        {"isNeedUpdate", client.isNeedUpdate()},
        {"loginState", client.loginState},
        {"OperName", user.OperName},
        {"OperType", user.OperType},
        {"CheckFlag", user.CheckFlag},
        {"OperStatus", user.OperStatus},
        {"CurrentVersion", user.CurrentVersion},
        {"LoginType", user.LoginType},
        {"portUpdateSyncTime", double(client.portUpdateSyncTime)},
        {"dpiRate", client.dpiRate()},
        {"cpuArchitecture", device.cpuArchitecture},
        {"language", Texts::ENGLISH},
        {"os", device.os},
        {"pixelAspectRatio", device.screen.pixelAspectRatio},
        {"screenDPI", device.screen.dpi},
        {"screenResolutionX", device.screen.width},
        {"screenResolutionY", device.screen.height},
        {"version", device.runtimeVersion},
    };
}

void showAlert(const QVariant &reply)
{
    // An empty text opens no alert.
    if (const QString text = amf::text(reply); !text.isEmpty())
        AppHost::current().showAlertMsg(text);
}

} // namespace

void showUserAlert(QObject *owner)
{
    // CurrentVersion serves as the sign that login data has arrived; loginState is not tested here
    // and only travels in the query.
    if (GClient::getInstance().userInfo.CurrentVersion.isEmpty())
        return;
    AlertServiceAmf::getInstance().doBusiness("getUserAlertMsg", userAlertQuery(),
                                              {.owner = owner, .result = showAlert});
}

} // namespace brellix
