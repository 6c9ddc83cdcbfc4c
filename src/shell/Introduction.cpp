/*
 * Steps through the introduction pages and records in the local data that the user has closed them
 * or opened the help page.
 */
#include "shell/Introduction.h"

#include "data/LocalDataManager.h"
#include "session/GClient.h"
#include "views/WebAddress.h"

namespace brellix {

void Introduction::showOnFirstRun()
{
    // Set before showPage, whose signal announces the page and the visibility together.
    m_shown = LocalDataManager::getFirstFlag();
    if (m_shown)
        showPage(1);
}

void Introduction::onClickIntroduce(int offset)
{
    // An offset of 0 counts as a swipe back. The clamp keeps the first and last pages in place: on
    // page 5, a swipe forward gives 6 and so 5 again.
    showPage(std::clamp(m_introduceIdx + (offset < 0 ? 1 : -1), 1, pageCount()));
}

void Introduction::onCloseDemoGroup()
{
    m_shown = false;
    m_introImg.show({});
    LocalDataManager::setFirstFlag(true);
    emit changed();
}

void Introduction::showDemo()
{
    const char *locale = GClient::getInstance().isChinese() ? Texts::CHINESE : Texts::ENGLISH;
    openWebPage(Platform::settings().DEMO_PAGE_URL + "?locale=" + locale);
    LocalDataManager::setFirstFlag(true);
}

void Introduction::showPage(int page)
{
    m_introduceIdx = page;
    if (page < pageCount()) {
        const QString language = GClient::getInstance().isChinese() ? "cn" : "en";
        m_introImg.showAsset(QString("assets/introduce%1-%2.png").arg(page).arg(language));
    }
    emit changed();
}

} // namespace brellix
