/*
 * Serves adverts from a CSV file and records in the database which of them an account was shown,
 * and when. Picking filters the rows by port and language, then rotates through the matches with
 * an atomic counter that all queries share. The database refers to adverts by id alone, so listing
 * the showings matches its rows against the file as it stands now and leaves out adverts that are
 * no longer in it.
 */
#include "adverts/Adverts.h"

#include "amf/Value.h"
#include "tables/CsvTable.h"

#include <QDateTime>

namespace brellix::server {
namespace {

struct Advert
{
    int id = 0;
    QString locale;
    QString portID;
    QString picUrl;
    QString link;
};

QList<Advert> readAdverts(const QString &path)
{
    // The file is optional, so its absence gives no adverts and no warning.
    if (!QFile::exists(path))
        return {};
    const auto table = readCsv<Advert>(path, "id,locale,portID,picUrl,link", [](CsvRow &row) {
        return Advert{row.integer("id", 1, INT_MAX), row.text("locale"), row.text("portID"),
                      row.text("picUrl"), row.text("link")};
    });
    // An error is only logged; the callers go on with whatever rows were returned.
    if (!table.error.isEmpty())
        qWarning("%s", qUtf8Printable(table.error));
    return table.rows;
}

QList<Advert> suiting(QList<Advert> adverts, const QString &locale, const QString &portID)
{
    // An advert without a locale suits every language. The port must match exactly, so an advert
    // without one is found only by an empty portID.
    adverts.removeIf([&](const Advert &advert) {
        return advert.portID != portID || (!advert.locale.isEmpty() && advert.locale != locale);
    });
    return adverts;
}

std::optional<Advert> find(const QList<Advert> &adverts, std::optional<double> id)
{
    // The application's numbers are doubles. A missing id equals no advert's, and neither does a
    // fraction such as 1.5.
    const auto found = std::ranges::find_if(adverts, [&](const Advert &a) { return a.id == id; });
    return found == adverts.end() ? std::nullopt : std::optional(*found);
}

QVariantMap toItem(const Advert &advert)
{
    return {{"id", advert.id}, {"picUrl", advert.picUrl}, {"link", advert.link}};
}

QString textOf(const QVariant &object, const char *name)
{
    return amf::text(amf::member(object, name));
}

std::optional<double> numberOf(const QVariant &object, const char *name)
{
    return amf::number(amf::member(object, name));
}

} // namespace

Adverts::Adverts(Database &database, const QDir &folder)
    : m_database(database), m_file(folder.filePath("adverts.csv"))
{}

Answer Adverts::pick(const QVariant &query)
{
    const QList<Advert> all = readAdverts(m_file);
    // The second pass, with an empty port, is reached only when nothing suits the port asked for.
    for (const QString &portID : {textOf(query, "portID"), QString()}) {
        const QList<Advert> adverts = suiting(all, textOf(query, "locale"), portID);
        // Checked first because the turn is taken modulo the size. With three adverts, turns 0 to
        // 3 give the first, second, third and first again.
        if (!adverts.isEmpty())
            return toItem(adverts[qsizetype(m_turn++ % size_t(adverts.size()))]);
    }
    return QVariant();
}

Answer Adverts::noteShowing(const QVariant &showing)
{
    const auto advert = find(readAdverts(m_file), numberOf(showing, "adID"));
    const double time = numberOf(showing, "showTime").value_or(0);
    // Written as a negation so that NaN, which compares false with everything, is refused too.
    if (!advert || !(time > 0))
        return Refusal{"A showing needs a known advert and a time"};
    // A showing before the first sign-in belongs to no account, and stores nothing.
    if (!m_database.run("REPLACE INTO advert_showings SELECT id, ?, ? FROM accounts WHERE id = ?",
                        {advert->id, time, textOf(showing, "operID")}))
        return STORAGE_FAILED;
    return true;
}

Answer Adverts::listShown(const QVariant &query)
{
    // Without a showTime the bound is 0, which leaves no positive time out.
    const auto rows =
        m_database.run("SELECT advert FROM advert_showings WHERE viewer = ? AND last_shown >= ?"
                       " ORDER BY last_shown DESC",
                       {textOf(query, "operID"), numberOf(query, "showTime").value_or(0)});
    if (!rows)
        return STORAGE_FAILED;

    const QList<Advert> all = readAdverts(m_file);
    QVariantList shown;
    for (const Row &row : *rows) {
        if (const auto advert = find(all, row.first().toDouble()))
            shown.append(toItem(*advert));
    }
    // The page is cut after unknown adverts are dropped, so they leave no gaps: startNo 10 and
    // recordNum 5 give the items at indexes 10 to 14. A text that is not a number counts as 0, so
    // without a valid recordNum the page is empty.
    return shown.mid(textOf(query, "startNo").toInt(), textOf(query, "recordNum").toInt());
}

} // namespace brellix::server
