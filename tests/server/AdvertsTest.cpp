/*
 * Checks which adverts the service picks, how it lists those an account was shown, and which alert
 * text it gives. The tests put files in place while the service runs and expect the next call to
 * use them, with no restart between. Calls go through getAd, addAdShow, getAdShowedList and
 * getUserAlertMsg.
 */
#include "server/ServiceTest.h"
#include "service/GatewayServices.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace brellix::test {
namespace {

// An empty locale or portID sets no condition: advert 1 suits everyone, 2 only Chinese, 3 only
// port 77 in any language.
const QByteArray ADVERTS = "id,locale,portID,picUrl,link\n"
                           "1,,,http://ads.example/1.png,http://ads.example/1\n"
                           "2,zh_CN,,http://ads.example/2.png,http://ads.example/2\n"
                           "3,,77,http://ads.example/3.png,http://ads.example/3\n";

struct AdvertsTest : ServiceTest
{
    static QVariant advert(const QString &locale, const QString &portID)
    {
        return ask<AdServiceAmf>("getAd", QVariantMap{{"locale", locale}, {"portID", portID}})
            .result;
    }

    // Braces fix the order of evaluation, so these are two picks one after the other.
    static std::array<int, 2> nextTwo(const QString &locale, const QString &portID)
    {
        const auto next = [&] { return amf::member(advert(locale, portID), "id").toInt(); };
        return {next(), next()};
    }

    static void show(const QString &operID, int id, double time)
    {
        const QVariantMap showing{{"adID", id}, {"operID", operID}, {"showTime", time}};
        ask<AdServiceAmf>("addAdShow", showing);
    }

    static QStringList shown(const QString &operID, double since, int start = 0, int count = 5)
    {
        const QVariantMap query{
            {"operID", operID}, {"showTime", since}, {"startNo", start}, {"recordNum", count}};
        return ask<AdServiceAmf>("getAdShowedList", query).column("id");
    }

    static QVariant alert(const QString &locale)
    {
        return ask<AlertServiceAmf>("getUserAlertMsg", QVariantMap{{"locale", locale}}).result;
    }
};

TEST_F(AdvertsTest, PicksByLanguageAndPortInTurn)
{
    EXPECT_FALSE(advert("en_US", "").isValid());

    service.putFile("adverts.csv", ADVERTS);
    EXPECT_EQ(advert("en_US", ""), (QVariantMap{{"id", 1},
                                                {"picUrl", "http://ads.example/1.png"},
                                                {"link", "http://ads.example/1"}}));
    EXPECT_THAT(nextTwo("en_US", "78"), ElementsAre(1, 1));
    // Adverts 1 and 2 both fit and take turns, but either may come first.
    EXPECT_THAT(nextTwo("zh_CN", ""), UnorderedElementsAre(1, 2));
    // An advert for the port itself shuts out the general ones, though 1 and 2 would fit the
    // language.
    EXPECT_THAT(nextTwo("zh_CN", "77"), ElementsAre(3, 3));
}

TEST_F(AdvertsTest, ListsWhatAnAccountWasShownOnceEach)
{
    service.putFile("adverts.csv", ADVERTS);
    signIn(service.registerUser());
    const QString ann = userInfo().OperID;
    constexpr double time = 1'700'000'000'000;
    show(ann, 1, time);
    show(ann, 2, time + 1);
    show(ann, 3, time + 2);
    show(ann, 1, time + 3);
    // No advert has the id 9, and the next showing has no account, so neither may turn up in a
    // list.
    show(ann, 9, time + 4);
    show("", 2, time + 5);

    // The latest showing counts: 1 was shown again at +3, 3 at +2 and 2 at +1. The start time is
    // inclusive, so asking from +2 still gives 3.
    EXPECT_THAT(shown(ann, time), ElementsAre("1", "3", "2"));
    EXPECT_THAT(shown(ann, time + 2), ElementsAre("1", "3"));
    // Skips one entry of 1, 3, 2 and takes one.
    EXPECT_THAT(shown(ann, time, 1, 1), ElementsAre("3"));
    EXPECT_THAT(shown("", time), IsEmpty());
}

TEST_F(AdvertsTest, AlertsInTheUsersLanguageOrElseInEnglish)
{
    EXPECT_EQ(alert("en_US"), "");
    service.putFile("alert-en_US.txt", "Closed tonight, briefly.\n");
    // There is no Chinese file yet, so the English text stands in, without its final line break.
    EXPECT_EQ(alert("zh_CN"), "Closed tonight, briefly.");
    service.putFile("alert-zh_CN.txt", "今晚维护");
    EXPECT_EQ(alert("zh_CN"), "今晚维护");
    EXPECT_EQ(alert("en_US"), "Closed tonight, briefly.");
}

} // namespace
} // namespace brellix::test
