/*
 * Turns back, next and swipe into a move to the neighbouring tab, closing the keypad first.
 */
#include "views/Section.h"

namespace brellix {

Section::Section(Tab tab, const QString &layoutFile, QObject *parent)
    : QObject(parent), m_tab(tab), m_layout("qrc:/qml/Orvo/Views/" + layoutFile)
{}

void Section::onBack()
{
    goBy(-1);
}

void Section::onNext()
{
    goBy(1);
}

void Section::swipe(int offset)
{
    if (offset > 0)
        onBack();
    else if (hasNext())
        onNext();
}

void Section::goBy(int tabs)
{
    AppHost::current().hideNumberKeyboard();
    // Neighbouring tabs must have consecutive values in `Tab` for this sum to work.
    AppHost::current().switchTopBar(Tab(int(m_tab) + tabs));
}

} // namespace brellix
