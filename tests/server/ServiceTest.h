#pragma once

#include "service/BusinessServices.h"
#include "service/GLServiceLocator.h"
#include "session/GClient.h"
#include "session/LoginReply.h"
#include "support/RealService.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace brellix::test {

/// The application's own proxies before the real program.
class ServiceTest : public testing::Test
{
protected:
    using User = RealService::User;

    struct Outcome
    {
        QVariant result;
        std::string fault;

        QVariantList items() const;
        /// That member of every item, as a text.
        QStringList column(const QString &member) const;
    };

    /// Makes the call with a responder of its own and waits for that to be told.
    static Outcome await(const std::function<void(RemoteResponder)> &call);

    template <typename Proxy>
    static Outcome ask(const auto &...arguments)
    {
        return await([&](RemoteResponder responder) {
            Proxy::getInstance().doBusiness(arguments..., std::move(responder));
        });
    }

    // Both fill the session, whose token the calls that follow carry.
    static LoginReply signIn(const User &user);
    static LoginReply signInGuest();

    static UserInfo &userInfo() { return GClient::getInstance().userInfo; }

    /// Changes the database behind the service's back.
    void tamper(const QString &sql) const;

    RealService service;
    TestPlatform platform{service.endpoint()};
};

} // namespace brellix::test
