#pragma once

#include "shell/SideMenu.h"
#include "shell/TopBar.h"
#include "shell/ViewStack.h"

namespace brellix {

/// Moves between the screens and the tabs, by the tab bar, the side menu or a screen's name.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator belongs to the application object.")
    Q_PROPERTY(brellix::ViewStack *viewNav READ viewNav CONSTANT)
    Q_PROPERTY(brellix::TopBar *topBar READ topBar CONSTANT)
    Q_PROPERTY(brellix::SideMenu *slideMenu READ slideMenu CONSTANT)
    /// The title of the active screen; "" for one that has no title header.
    Q_PROPERTY(QString topTitle READ topTitle NOTIFY topTitleChanged)
    Q_PROPERTY(bool closeAdBtnShown MEMBER m_closeAdBtnShown NOTIFY closeAdBtnShownChanged)

public:
    explicit Navigator(QObject *parent);

    ViewStack *viewNav() { return &m_viewNav; }
    TopBar *topBar() { return &m_topBar; }
    SideMenu *slideMenu() { return &m_slideMenu; }
    QString topTitle() const;

    /// The help opens over the distance screen.
    void pushView(ScreenId screen);
    /// Lays the login screen over whatever is shown, unless that is the login screen.
    void openLoginWin();
    void switchTopBar(Tab tab);
    void switchMenu();
    /// The title header's cross starts hidden, for a tap on it closes nothing.
    void showCloseAdBtn() { setCloseAdBtnShown(true); }
    void hideCloseAdBtn() { setCloseAdBtnShown(false); }

    Q_INVOKABLE void onSwitchTopBtn(int index) { switchTopBar(Tab(index)); }
    /// Takes the `screen` of a menu item.
    Q_INVOKABLE void onSwitchMenu(int screen);
    /// A finger comes down on the active screen, or is lifted, while the menu is open.
    Q_INVOKABLE void onClickViewNav(bool down);

signals:
    void topTitleChanged();
    void closeAdBtnShownChanged();

private:
    bool isActive(ScreenId screen) const;
    void showTab(Tab tab);
    void setCloseAdBtnShown(bool shown);

    TopBar m_topBar{this};
    SideMenu m_slideMenu{this};
    ViewStack m_viewNav{this};
    bool m_closeAdBtnShown = false;
};

} // namespace brellix
