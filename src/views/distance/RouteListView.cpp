/*
 * Holds the voyage options and sea passages that a user can switch, in three lists built from
 * fixed tables. Each choice has two separate marks: whether its code is in the exclusion list, and
 * its own state, which is saved under its id on every click. At the start the exclusions come from
 * storage or the built-in list, and then each choice restores its state.
 */
#include "views/distance/RouteListView.h"

#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "session/GClient.h"
#include "voyage/DataUtils.h"

#include <span>

namespace brellix {
namespace {

struct Row
{
    // Serves both as the code in the exclusion list and as the end of the storage key, so changing
    // one cuts a choice off from what users have saved.
    const char *id;
    /// An option's is the key of its text; a passage's is its name, the same in every language.
    const char *title;
};

constexpr Row OPTIONS[] = {{"-1", "aslRule"}, {"-2", "piracyRule"}};
constexpr Row FIRST_PASSAGES[] = {
    {"19665", "Kiel Canal"},      {"53829", "Limfjorden"},        {"24948", "Singapore Strait"},
    {"28301", "Thursday Island"}, {"6", "Cape Of Good Hope"},     {"1127", "Tsugaru Strait"},
    {"13567", "Magellan Strait"}, {"25091", "Northeast Passage"},
};
constexpr Row SECOND_PASSAGES[] = {
    {"23048", "Suez Canal"},    {"12106", "Panama Canal"}, {"112", "Cape Horn"},
    {"22445", "Corinth Canal"}, {"1881", "Dover Strait"},  {"25243", "Sunda Strait"},
    {"233", "Lombok Strait"},   {"9410", "Soya Strait"},   {"61705", "NW Passage"},
};

QList<RouteChoice *> makeChoices(std::span<const Row> rows, QObject *parent)
{
    QList<RouteChoice *> choices;
    for (const Row &row : rows)
        choices.append(new RouteChoice(row.id, row.title, parent));
    return choices;
}

} // namespace

RouteChoice::RouteChoice(const QString &id, const QString &title, QObject *parent)
    : QObject(parent), m_id(id), m_title(title)
{
    // A passage's name is not translated, so it need not follow the language.
    if (isOption())
        connect(&GClient::getInstance(), &GClient::localeChanged, this, &RouteChoice::titleChanged);
}

QString RouteChoice::title() const
{
    return isOption() ? Texts::get(m_title) : m_title;
}

void RouteChoice::restore()
{
    // Nothing stored is not the same as a stored false: without a value the choice keeps the state
    // it was made with.
    const QVariant stored = LocalDataManager::getGlobalData(Constant::ROUTE_CHOICE_PREFIX + m_id);
    if (stored.isValid())
        setState(stored.toBool());
}

void RouteChoice::onClick()
{
    // Goes first, since the line below saves the new m_state.
    setState(!m_state);
    LocalDataManager::saveGlobalData(Constant::ROUTE_CHOICE_PREFIX + m_id, m_state);
}

void RouteChoice::setState(bool state)
{
    // Puts in the new value and compares the old one, so setting the same state again sends no
    // signal.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

RouteListView::RouteListView(QObject *parent)
    : QObject(parent),
      m_route0List(makeChoices(OPTIONS, this)),
      m_route1List(makeChoices(FIRST_PASSAGES, this)),
      m_route2List(makeChoices(SECOND_PASSAGES, this))
{
    cookieInit();
}

void RouteListView::setRouteList(const QString &exclusions)
{
    // Whole codes are compared, not text, so that "6" is not found within "61705". A code that
    // belongs to no choice is passed over, and getRouteListStr will not give it back.
    const QStringList codes = exclusions.split(',');
    for (RouteChoice *choice : choices())
        choice->setListed(codes.contains(choice->id()));
}

QString RouteListView::getRouteListStr() const
{
    QStringList codes;
    for (const RouteChoice *choice : choices()) {
        if (choice->isListed())
            codes.append(choice->id());
    }
    return codes.join(',');
}

void RouteListView::cookieInit()
{
    const QString stored = LocalDataManager::getGlobalData(Constant::EXC_ROUTE_STR).toString();
    setRouteList(stored.isEmpty() ? DataUtils::BUILT_IN_EXCLUSIONS : stored);
    for (RouteChoice *choice : choices())
        choice->restore();
}

} // namespace brellix
