#include "vod/sdproulettemoods.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpvodmood.h"

namespace Sdp {
namespace Vod {

namespace {
const char kMoodsTag[] = "ROULETTE_MOODS:";
} // namespace

RouletteMoods::RouletteMoods(BackendGateway *gateway, QObject *parent) : QObject(parent), m_gateway(gateway)
{ }

RouletteMoods::~RouletteMoods() = default;

bool RouletteMoods::isOutdated() const
{
    return orv_currentDate() != m_loadDate;
}

int RouletteMoods::moodsCount() const
{
    return int(m_moods.size());
}

Mood *RouletteMoods::moodAt(int index) const
{
    return index >= 0 && index < m_moods.size() ? m_moods.at(index) : nullptr;
}

void RouletteMoods::clear()
{
    m_moods.clear();
    m_loadDate = QDate();
}

void RouletteMoods::reloadMoods()
{
    if (m_loading) {
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << kMoodsTag << "Moods are loading already";
        return;
    }
    clear();
    m_loadDate = orv_currentDate();
    if (!m_gateway)
        return;
    m_loading = true;
    m_gateway->loadVodMoods(&m_moods)->setListener(this);
}

void RouletteMoods::onReady(Orv::AsyncTaskResult *result)
{
    m_loading = false;
    if (result && result->hasError()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << kMoodsTag << "Error: code" << result->errorCode() << "message"
                                                    << QStringLiteral("\"%1\"").arg(result->errorString());
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << kMoodsTag << m_moods.size() << "moods loaded";
    Q_EMIT loaded();
}

} // namespace Vod
} // namespace Sdp

#include "moc_sdproulettemoods.cpp"
