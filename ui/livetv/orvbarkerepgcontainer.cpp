#include "livetv/orvbarkerepgcontainer.h"

#include "livetv/orvbarkerepg.h"

namespace Orv {

BarkerEpgContainer::BarkerEpgContainer() = default;

BarkerEpgContainer::~BarkerEpgContainer()
{
    clear();
}

BarkerEpg *BarkerEpgContainer::epgForChannel(int channelId) const
{
    BarkerEpg *&guide = m_guides[channelId];
    if (!guide) {
        guide = new BarkerEpg;
        guide->setChannelId(channelId);
    }
    return guide;
}

bool BarkerEpgContainer::isEmpty() const
{
    return m_guides.isEmpty();
}

void BarkerEpgContainer::clear()
{
    qDeleteAll(m_guides);
    m_guides.clear();
}

} // namespace Orv
