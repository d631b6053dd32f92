#include "livetv/orvsdpepgprogramseries.h"

#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

OrvSdpEpgProgramSeries::OrvSdpEpgProgramSeries(OrvSDP *client, OrvSdpEpgProgramCache *cache, QObject *parent)
    : OrvSdpEpgProgramSearch(client, cache, parent)
{ }

OrvSdpEpgProgramSeries::~OrvSdpEpgProgramSeries() = default;

void OrvSdpEpgProgramSeries::loadSeries(const QString &id, int from, int to)
{
    if (!m_seriesId.isEmpty())
        abortLoader();
    m_seriesId = id;
    const OrvSDPAccount &a = account();
    loadUrl(getUrl(OrvSDPAPI::Epg::findSeries(id, a.productOfferId, a.locationId, from, to)));
}

void OrvSdpEpgProgramSeries::abortLoadSeries()
{
    if (m_seriesId.isEmpty())
        return;
    abortLoader();
    m_seriesId.clear();
}

void OrvSdpEpgProgramSeries::resultReceived(QList<OrvId> ids)
{
    const QString id = m_seriesId;
    m_seriesId.clear();
    Q_EMIT seriesResult(id, ids);
}

#include "moc_orvsdpepgprogramseries.cpp"
