/*
 * Checks what reaches the system when a page or a mail is opened, and what the user is told when
 * nothing on the device can open it. The platform records the addresses and the host the messages.
 */
#include "views/WebAddress.h"

#include "platform/Texts.h"
#include "support/RecordingHost.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {

TEST(WebAddress, OpensOnlyWebPagesAndSaysWhenNothingOpensThem)
{
    TestPlatform platform;
    RecordingHost host;
    const QUrl mail("mailto:?subject=&body=Voyage");
    // Dropped without a word: the address is neither opened nor mentioned in a message.
    openWebPage("file:///etc/passwd");
    openWebPage("https://example.com/terms");
    openMail(mail);
    EXPECT_THAT(platform.openedUrls, ElementsAre(QUrl("https://example.com/terms"), mail));
    EXPECT_THAT(host.messages, IsEmpty());

    // From here on opening fails. Messages pile up over both languages, page before mail, and only
    // the one for the page repeats its address, so that the user can still reach it.
    platform.opensNoUrl = true;
    for (const char *locale : {Texts::ENGLISH, Texts::CHINESE}) {
        Texts::setLocale(locale);
        openWebPage("https://example.com/terms");
        openMail(mail);
    }
    EXPECT_THAT(host.messages,
                ElementsAre("No browser could open the page. It is at https://example.com/terms",
                            "No mail program could be started to write the mail.",
                            "没有浏览器能打开该网页。网址是 https://example.com/terms",
                            "无法启动邮件程序来写这封邮件。"));
}

} // namespace brellix::test
