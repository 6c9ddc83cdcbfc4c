/*
 * Keeps which tabs are open and which is selected, and builds the rows for QML on each read.
 * Titles depend on the language and the open tabs on the account, so both changes in GClient are
 * passed on as itemsChanged. The flag for the whole bar is separate from those of the tabs.
 */
#include "shell/TopBar.h"

#include "session/GClient.h"

namespace brellix {
namespace {

struct Button
{
    const char *icon;
    const char *titleKey;
};

// The order is binding: a row's position is its index in m_buttonEnabled, which enableButton()
// reaches through int(tab).
constexpr Button buttons[] = {
    {"sideMenu", "tabMenu"},   {"mapView", "tabMap"},       {"portView", "tabPortRotation"},
    {"cargoView", "tabCargo"}, {"bunkerView", "tabBunker"}, {"reportView", "tabReport"},
};

} // namespace

TopBar::TopBar(QObject *parent) : QObject(parent)
{
    const GClient &client = GClient::getInstance();
    connect(&client, &GClient::localeChanged, this, &TopBar::itemsChanged);
    connect(&client, &GClient::currentOperIDChanged, this, &TopBar::itemsChanged);
}

QVariantList TopBar::topBarArr() const
{
    // The guest never moves forward, but must be able to tap a tab to learn why.
    const bool isGuest = GClient::getInstance().isDemoUser();
    QVariantList items;
    for (const Button &button : buttons) {
        // The map is built before it is appended, so items.size() is this row's own index: 0 for
        // the first, 5 for the last.
        items.append(QVariantMap{{"icon", button.icon},
                                 {"title", Texts::get(button.titleKey)},
                                 {"enabled", isGuest || m_buttonEnabled[items.size()]}});
    }
    return items;
}

void TopBar::select(Tab tab)
{
    m_selected = tab;
    emit selectedIndexChanged();
}

void TopBar::setEnabled(bool enabled)
{
    m_enabled = enabled;
    emit enabledChanged();
}

void TopBar::enableButton(Tab tab, bool enabled)
{
    const int index = int(tab);
    if (index < 0 || index >= m_buttonEnabled.size())
        return;
    m_buttonEnabled[index] = enabled;
    emit itemsChanged();
}

} // namespace brellix
