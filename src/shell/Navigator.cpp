/*
 * Turns taps on the tab bar, menu choices and screen names into changes of the view stack. The
 * distance screen is the first view, and the others lie over it. The tabs are states of that one
 * screen, so showTab changes its state and creates no view. The keypad is hidden through
 * AppHost::current, so the application object must exist before any move.
 */
#include "shell/Navigator.h"

#include "session/GClient.h"
#include "shell/Introduction.h"
#include "views/LoginView.h"
#include "views/SettingView.h"
#include "views/SignUpView.h"
#include "views/SponserView.h"
#include "views/estimation/RecordView.h"

namespace brellix {
namespace {

struct Destination
{
    View *(*create)();
    const char *titleKey = nullptr;
};

template <typename T>
View *create()
{
    return new T;
}

/// The screens that lie over the distance screen.
const QHash<ScreenId, Destination> destinations{
    {ScreenId::Login, {create<LoginView>}},
    {ScreenId::Record, {create<RecordView>, "recordTitle"}},
    {ScreenId::Setting, {create<SettingView>, "settingTitle"}},
    {ScreenId::SignUp, {create<SignUpView>}},
    {ScreenId::Sponsor, {create<SponserView>, "adTitle"}},
};

struct TabContent
{
    DistanceViewState state;
    void (DistanceEstView::*update)();
};

const QMap<Tab, TabContent> tabContents{
    {Tab::Map, {DistanceViewState::Default, &DistanceEstView::updateView}},
    {Tab::PortRotation, {DistanceViewState::PortRotation, &DistanceEstView::updatePortSection}},
    {Tab::Cargo, {DistanceViewState::Cargo, &DistanceEstView::updateCargoSection}},
    {Tab::Bunker, {DistanceViewState::Bunker, &DistanceEstView::updateBunkerSection}},
    {Tab::Report, {DistanceViewState::Report, &DistanceEstView::updateReportSection}},
};

} // namespace

Navigator::Navigator(QObject *parent) : QObject(parent)
{
    // The title depends on both the covering view and the language, so either change has to
    // announce it.
    connect(&m_viewNav, &ViewStack::changed, this, &Navigator::topTitleChanged);
    connect(&GClient::getInstance(), &GClient::localeChanged, this, &Navigator::topTitleChanged);
}

QString Navigator::topTitle() const
{
    const View *view = m_viewNav.coveringView();
    // The lookup in a const hash gives a default Destination for a screen without an entry, so its
    // key is null and the title empty.
    const char *key = view ? destinations[view->screen()].titleKey : nullptr;
    return key ? Texts::get(key) : "";
}

void Navigator::pushView(ScreenId screen)
{
    if (isActive(screen))
        return;
    AppHost::current().hideNumberKeyboard();
    m_slideMenu.setOpen(false);
    // Distance and Help have no entry here, so both uncover the distance screen; Help then opens
    // its web page further down.
    if (destinations.contains(screen))
        m_viewNav.pushOverFirst(destinations[screen].create());
    else
        m_viewNav.popToFirst();
    if (screen == ScreenId::Record || screen == ScreenId::Setting)
        hideCloseAdBtn();
    else if (screen == ScreenId::Help)
        Introduction::showDemo();
}

void Navigator::openLoginWin()
{
    if (isActive(ScreenId::Login))
        return;
    AppHost::current().hideNumberKeyboard();
    // Pushed on top of the stack, unlike in pushView, so the views below stay.
    m_viewNav.push(new LoginView);
}

void Navigator::switchTopBar(Tab tab)
{
    AppHost::current().hideNumberKeyboard();
    if (tab == Tab::SideMenu) {
        switchMenu();
        m_topBar.select(Tab::None);
        return;
    }
    // The index comes from the layout as a plain int, so values without a tab end here.
    if (!tabContents.contains(tab))
        return;

    // The guest may use the map only. With another screen on top, the map tab leads back to the
    // distance screen, and the other tabs do nothing.
    if (tab != Tab::Map && GClient::getInstance().isDemoUser()) {
        AppHost::current().showAlertToDemo();
    } else if (!m_viewNav.coveringView()) {
        showTab(tab);
    } else if (tab == Tab::Map) {
        m_topBar.select(tab);
        m_viewNav.popToFirst();
    }
}

void Navigator::switchMenu()
{
    // The sponsor screen gives way before the menu opens over it. pushView closes the menu, so it
    // has to run before the toggle.
    if (!m_slideMenu.isOpen() && isActive(ScreenId::Sponsor))
        pushView(ScreenId::Distance);
    m_slideMenu.setOpen(!m_slideMenu.isOpen());
}

void Navigator::onSwitchMenu(int screen)
{
    // Checked before the cast, so that only values of ScreenId go further.
    if (screen < int(ScreenId::Distance) || screen > int(ScreenId::Sponsor))
        return;
    if (ScreenId(screen) == ScreenId::Record && GClient::getInstance().isDemoUser()) {
        AppHost::current().showAlertToDemo();
        return;
    }
    m_slideMenu.setOpen(false);
    pushView(ScreenId(screen));
}

void Navigator::onClickViewNav(bool down)
{
    // Closing at once would move the view away from under the tap before it has been handled.
    if (!down)
        Platform::clock().nextFrame(this, [this] { m_slideMenu.setOpen(false); });
}

bool Navigator::isActive(ScreenId screen) const
{
    return m_viewNav.activeView()->screen() == screen;
}

void Navigator::showTab(Tab tab)
{
    const auto [state, update] = tabContents[tab];
    DistanceEstView &view = *m_viewNav.firstView();
    // The view is told before its state changes, while it is still in the section being left.
    view.aboutToLeave();
    // Visiting a tab unlocks the one to its right: Map, with value 1, enables PortRotation, with
    // value 2.
    m_topBar.enableButton(Tab(int(tab) + 1), true);
    m_topBar.select(tab);
    view.setCurrentState(state);
    (view.*update)();
}

void Navigator::setCloseAdBtnShown(bool shown)
{
    if (std::exchange(m_closeAdBtnShown, shown) != shown)
        emit closeAdBtnShownChanged();
}

} // namespace brellix
