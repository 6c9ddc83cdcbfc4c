/*
 * Wires the parts of the service to the gateway. The constructor registers each operation with a
 * handler that keeps pointers into this object, so the object must stay in place for as long as
 * the gateway is used. Whether an operation needs a session is settled by how it is registered:
 * forSignedIn checks the token before the part is reached, the other ways do not. open() has to
 * succeed before calls that need the database can be answered.
 */
#include "Service.h"

#include "adverts/Alerts.h"

namespace brellix::server {

// Members are built in the order of their declaration, and several take what they need from
// m_tables, so it must stay declared ahead of them. m_distances dereferences the router, which
// must not be null; Tables::read gives no tables without one.
Service::Service(const Options &options, Tables tables)
    : m_dataDir(options.dataDir), m_tables(std::move(tables)), m_sessions(options.sessionLimits)
{
    addLoginOperations();
    addBusinessOperations();
    addAdvertOperations();
}

bool Service::open()
{
    // The order matters: the later steps write to the database that the first one opens. The first
    // failure skips the rest.
    return m_database.open(m_dataDir.filePath("service.db")) && m_accounts.prepare()
           && m_portChanges.record(m_tables.ports);
}

// For these operations the second argument of a handler is the caller's address, not a session
// token as in addBusiness.
void Service::addLoginOperations()
{
    using enum Gateway::Parameter;
    const QString service = "globalservice";
    // The last argument of each, the client's system or the stamp of its price list, is not needed.
    m_gateway.add(service, "mobileLogin", {Text, Text, Text},
                  [this](const auto &arguments, const QString &address) {
                      return m_logins.signIn(arguments[0].toString(), arguments[1].toString(),
                                             address);
                  });
    // A guest gives no password, so the address is not needed and the throttle is not asked.
    m_gateway.add(service, "mobileDemoLogin", {Text},
                  [this](const auto &, const QString &) { return m_logins.signInGuest(); });
    m_gateway.add(service, "qryBunkerPrice", {Number},
                  [this](const auto &, const QString &) { return m_bunkerPrices.list(); });
}

void Service::addBusinessOperations()
{
    // No operation name is passed below: the request type tells the operations of one service
    // apart.
    const QString at = "pelux-atservice";
    forSignedIn<InParamATCalcDis4Mobile>(at, &Distances::calculate, &m_distances);
    forSignedIn<InParamATEstiShipQry>(at, &Fleet::particulars, &m_fleet);
    forSignedIn<InParamATEstiMod4Mobile>(at, &Estimates::save, &m_estimates);
    forSignedIn<InParamATVoyageEstiQry>(at, &Estimates::list, &m_estimates);
    forSignedIn<InParamATVoyageEstiDel>(at, &Estimates::remove, &m_estimates);

    const QString op = "pelux-opservice";
    // These three serve somebody who is still registering and so has no session yet.
    forAnyone<InParamOPUserEmailCheck>(op, &Accounts::countEmail, &m_accounts);
    forAnyone<InParamOPUserOperNameCheck>(op, &Accounts::countNickname, &m_accounts);
    forAnyone<InParamOPUserRegister>(op, &Accounts::add, &m_accounts);
    forSignedIn<InParamOPChangeLocale>(op, &Accounts::changeLocale, &m_accounts);

    const QString sp = "pelux-spservice";
    forSignedIn<InParamSPRoutePointQry>(sp, &Distances::routePoints, &m_distances);
    forSignedIn<InParamSPMobilePortSyncQry>(sp, &PortChanges::changed, &m_portChanges);
    forSignedIn<InParamSPMobilePortDelQry>(sp, &PortChanges::deleted, &m_portChanges);

    forSignedIn<InParamSMUserSuggestAdd>("pelux-smservice", &Feedback::store, &m_feedback);
    forAnyone<InParamPAAllDictQry>("pelux-paservice", &Dictionaries::list, &m_dictionaries);
    forSignedIn<InParamSIShipSimpleInfoQry>("pelux-siservice", &Fleet::list, &m_fleet);
}

void Service::addAdvertOperations()
{
    // Each of these takes one JSON object and looks at no session. The handler keeps its own copy
    // of `operation`.
    const auto add = [this](const QString &service, const QString &name, auto operation) {
        m_gateway.add("OrvoCustomTool/" + service, name, {Gateway::Object},
                      [operation](const auto &arguments, const QString &) {
                          return operation(arguments[0]);
                      });
    };
    add("AdService", "getAd", std::bind_front(&Adverts::pick, &m_adverts));
    add("AdService", "addAdShow", std::bind_front(&Adverts::noteShowing, &m_adverts));
    add("AdService", "getAdShowedList", std::bind_front(&Adverts::listShown, &m_adverts));
    // The path is copied into the bound function, so the temporary string may go.
    add("AlertService", "getUserAlertMsg", std::bind_front(findAlert, m_dataDir.path()));
}

template <Record Request>
void Service::forAnyone(const QString &service, auto method, auto *part)
{
    // Captures by value: `method` and `part` are gone as parameters when the handler runs, but the
    // part they lead to is a member of this object.
    m_gateway.addBusiness<Request>(service, [=](const Request &request, const QString &) {
        return std::invoke(method, part, request);
    });
}

// The token alone says who is asking: the OperID in a request is never read.
template <Record Request>
void Service::forSignedIn(const QString &service, auto method, auto *part)
{
    // A refusal goes back as it is, without a call to the part. A successful look-up also renews
    // the session, so any of these calls keeps it alive.
    const auto operation = [=, this](const Request &request, const QString &token) -> Answer {
        const auto caller = m_sessions.identify(token);
        if (const auto *refusal = std::get_if<Refusal>(&caller))
            return *refusal;
        // Decided at compile time by the method's parameters. Accounts::changeLocale cannot be
        // called with the request alone, so it gets the account id too.
        if constexpr (std::invocable<decltype(method), decltype(part), Request>)
            return std::invoke(method, part, request);
        else
            return std::invoke(method, part, request, std::get<AccountId>(caller));
    };
    m_gateway.addBusiness<Request>(service, operation);
}

} // namespace brellix::server
