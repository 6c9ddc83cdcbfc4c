/*
 * Creates the sections of the screen on demand and keeps the shown one up to date. `show` looks
 * the tab up in a table of makers, creates its section at the first visit and then announces the
 * change. Signals from the voyage and the client don't refresh at once but on the next frame, and
 * reach only the section shown then.
 */
#include "views/distance/SectionHost.h"

#include "session/GClient.h"
#include "views/distance/PortSection.h"
#include "views/estimation/BunkerSection.h"
#include "views/estimation/CargoSection.h"
#include "views/estimation/ReportSection.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

template <typename T>
Section *create(QObject *parent)
{
    return new T(parent);
}

const QMap<Tab, Section *(*)(QObject *)> MAKERS{
    {Tab::PortRotation, create<PortSection>},
    {Tab::Cargo, create<CargoSection>},
    {Tab::Bunker, create<BunkerSection>},
    {Tab::Report, create<ReportSection>},
};

} // namespace

SectionHost::SectionHost(QObject *parent) : QObject(parent)
{
    // Whoever caused the change has not finished with the working state yet.
    const auto updateSoon = [this] {
        Platform::clock().nextFrame(this, [this] { updateShown(); });
    };
    connect(&voyage(), &DataUtils::needReDrawChanged, this, updateSoon);
    connect(&voyage(), &DataUtils::emptyRowsDropped, this, updateSoon);
    connect(&voyage(), &DataUtils::vesselArrived, this, updateSoon);
    connect(&GClient::getInstance(), &GClient::localeChanged, this, updateSoon);
}

int SectionHost::count()
{
    return int(MAKERS.size());
}

QVariantList SectionHost::created() const
{
    QVariantList sections;
    for (const Tab tab : MAKERS.keys())
        sections.append(QVariant::fromValue(m_sections.value(tab)));
    return sections;
}

void SectionHost::show(Tab tab)
{
    // A tab without a maker creates nothing, and the lookup below then yields null, which stands
    // for the map.
    if (MAKERS.contains(tab) && !m_sections.contains(tab)) {
        m_sections.insert(tab, MAKERS[tab](this));
        emit createdChanged();
    }
    Section *section = m_sections.value(tab);
    // One move of a marker may have undone another, so that the stored legs fit again.
    if (section && !m_shown && voyage().portChanged)
        voyage().buildPortResult();
    // `m_shown` is set only after the build above. A refresh that the build sets off still finds
    // the new section, since it waits for the next frame.
    if (std::exchange(m_shown, section) != section)
        emit shownChanged();
}

void SectionHost::updateShown()
{
    if (m_shown)
        m_shown->updateView();
}

void SectionHost::aboutToLeave()
{
    if (m_shown)
        m_shown->aboutToLeave();
}

} // namespace brellix
