/*
 * Builds the menu's rows from a fixed table and keeps the header in step with the session. Rows
 * and user name are worked out anew on each read, so a change of language needs only the two
 * notify signals that the constructor ties to GClient. The photo is held state instead, so it has
 * to be refreshed through showUser().
 */
#include "shell/SideMenu.h"

#include "session/GClient.h"
#include "session/ScreenId.h"

namespace brellix {
namespace {

struct Item
{
    const char *labelKey;
    const char *icon;
    ScreenId screen;
};

constexpr Item items[] = {
    {"menuDistance", "distance", ScreenId::Distance}, {"menuHistory", "est", ScreenId::Record},
    {"menuSetting", "setting", ScreenId::Setting},    {"menuHelp", "video", ScreenId::Help},
    {"menuSponsor", "sponer", ScreenId::Sponsor},
};

} // namespace

SideMenu::SideMenu(QObject *parent) : QObject(parent)
{
    const GClient &client = GClient::getInstance();
    connect(&client, &GClient::localeChanged, this, &SideMenu::itemsChanged);
    connect(&client, &GClient::localeChanged, this, &SideMenu::userChanged);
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
                                {"screen", int(item.screen)}});
    }
    return rows;
}

bool SideMenu::isSignedIn() const
{
    return GClient::getInstance().loginState == GClient::LOGIN_STATE_LOGGED;
}

QString SideMenu::userName() const
{
    return isSignedIn() ? GClient::getInstance().userName() : "";
}

void SideMenu::showUser()
{
    emit userChanged();
    // The signal goes out before this return, so that after a logout too the bindings read
    // signedIn and userName again.
    if (!isSignedIn())
        return;
    const GClient &client = GClient::getInstance();
    // The asset comes first and is the only picture asked for where pictureUrl is empty.
    m_photoBox.showAsset(client.personalPic());
    if (const QString name = client.userInfo.pictureUrl; !name.isEmpty())
        m_photoBox.load(Platform::settings().RESOURCE_HOST + "resourcelib/personal/" + name);
}

} // namespace brellix
