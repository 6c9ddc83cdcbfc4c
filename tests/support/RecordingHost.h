#pragma once

#include "session/AppHost.h"

#include <QStringList>

namespace brellix::test {

/// Stands in for the application object below the shell, and notes what it is asked to do.
class RecordingHost final : public AppHost
{
public:
    /// Lets the oldest silent sign-in succeed.
    void completeSignIn() { signIns.takeFirst()(); }

    /// The callbacks of the silent sign-ins under way. Dropping one is a sign-in that failed.
    QList<std::function<void()>> signIns;
    QStringList messages;
    QList<ScreenId> pushedViews;
    /// For each logout, whether it was forced.
    QList<bool> logouts;

    void defaultSignIn(std::function<void()> callback) override { signIns.append(callback); }
    void showAlertMsg(const QString &text, double, const QObject *) override
    {
        messages.append(text);
    }
    void closeAlertMsgs(const QObject *) override {}
    void loginOut(bool kicked) override { logouts.append(kicked); }
    void pushView(ScreenId screen) override { pushedViews.append(screen); }

    void switchTopBar(Tab) override {}
    void selectTopButton(Tab) override {}
    void enableTopButton(Tab, bool) override {}
    void initLocale(const QString &) override {}
    void hideNumberKeyboard() override {}
    double defaultHeight() const override { return 800; }
    void showAlertToDemo() override {}
    bool loginSuccess(const QJsonObject &, bool) override { return true; }
    void showAd(AdMode) override {}
    void setAdUrl(const QString &) override {}
    bool allowShowAd() const override { return true; }
    void setAllowShowAd(bool) override {}
};

} // namespace brellix::test
