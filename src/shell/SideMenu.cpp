#include "shell/SideMenu.h"

#include "session/GClient.h"

namespace brellix {
namespace {

struct Item
{
    const char *labelKey;
    const char *icon;
    const char *viewName;
};

constexpr Item items[] = {
    {"menuDistance", "distance", "DistanceEstView"}, {"menuHistory", "est", "RecordView"},
    {"menuSetting", "setting", "SettingView"},       {"menuHelp", "video", "HelpView"},
    {"menuSponsor", "sponer", "SponserView"},
};

} // namespace

SideMenu::SideMenu(QObject *parent) : QObject(parent)
{
    const GClient &client = GClient::getInstance();
    connect(&client, &GClient::localeChanged, this, &SideMenu::itemsChanged);
    m_photoBox.showAsset(client.personalPic());
}

void SideMenu::setOpen(bool open)
{
    m_open = open;
    emit openChanged();
}

QVariantList SideMenu::menuArr() const
{
    QVariantList rows;
    for (const Item &item : items) {
        rows.append(QVariantMap{{"name", item.labelKey},
                                {"label", Texts::get(item.labelKey)},
                                {"icon", item.icon},
                                {"viewName", item.viewName}});
    }
    return rows;
}

bool SideMenu::isSignedIn() const
{
    return GClient::getInstance().loginState == GClient::LOGIN_STATE_LOGGED;
}

QString SideMenu::userName() const
{
    return isSignedIn() ? GClient::getInstance().userInfo.OperName : "";
}

void SideMenu::showUser()
{
    emit userChanged();
    if (!isSignedIn())
        return;
    const GClient &client = GClient::getInstance();
    m_photoBox.showAsset(client.personalPic());
    if (const QString name = client.userInfo.pictureUrl; !name.isEmpty())
        m_photoBox.load(Platform::settings().RESOURCE_HOST + "resourcelib/personal/" + name);
}

} // namespace brellix
