/*
 * Carries the calls of the application's proxies to a real service and turns their callbacks into
 * plain return values. A call goes through await, which blocks until a result or a fault has
 * arrived. The sign-ins also hand their result to adopt, which fills the session that later calls
 * depend on.
 */
#include "server/ServiceTest.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace brellix::test {
namespace {

// The session must accept the login data exactly when the reply reports success. After a fault the
// text is empty, and the caller can tell from the returned reply.
LoginReply adopt(const QVariant &result)
{
    const LoginReply reply = LoginReply::parse(result.toString());
    EXPECT_EQ(GClient::getInstance().initOperLoginData(reply.data), reply.success);
    return reply;
}

} // namespace

void ServiceTest::tamper(const QString &sql) const
{
    {
        // The inner block ends the life of the database handle and the query before removeDatabase
        // runs, since Qt requires that a connection is no longer in use when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "tamper");
        database.setDatabaseName(service.pathOf("service.db"));
        QSqlQuery query(database);
        EXPECT_TRUE(database.open() && query.exec(sql)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("tamper");
}

QVariantList ServiceTest::Outcome::items() const
{
    // A result that is no list fails the test and shows the fault, and the caller goes on with an
    // empty list.
    const auto items = amf::items(result);
    EXPECT_TRUE(items) << "no list: " << fault;
    return items.value_or(QVariantList());
}

QStringList ServiceTest::Outcome::column(const QString &member) const
{
    QStringList texts;
    for (const QVariant &item : items())
        texts.append(amf::text(amf::member(item, member)));
    return texts;
}

ServiceTest::Outcome ServiceTest::await(const std::function<void(RemoteResponder)> &call)
{
    QObject owner;
    std::optional<Outcome> outcome;
    // Both callbacks write to a local variable, so they must not run after this method has
    // returned.
    call({.owner = &owner,
          .result = [&](const QVariant &result) { outcome = {.result = result}; },
          .fault = [&](const Fault &fault) { outcome = {.fault = fault.text.toStdString()}; }});
    EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    // When nothing arrives in time, the test is marked as failed and the outcome has neither
    // result nor fault.
    return outcome.value_or(Outcome());
}

LoginReply ServiceTest::signIn(const User &user)
{
    const auto login = [&](RemoteResponder responder) {
        GLServiceLocator::getInstance().mobileLogin(user.email, user.password, "Test", responder);
    };
    return adopt(await(login).result);
}

LoginReply ServiceTest::signInGuest()
{
    const auto login = [](RemoteResponder responder) {
        GLServiceLocator::getInstance().mobileDemoLogin("Test", responder);
    };
    return adopt(await(login).result);
}

} // namespace brellix::test
