#include "commerce/orvpromobundleobject.h"

#include "commerce/orvsdppromomodule.h"
#include "commerce/sdppromobannerfilter.h"
#include "commerce/sdppromoschedule.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppromolinkedcontent.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTime>
#include <QtCore/QTimer>

#include <limits>

const char OrvPromoBundleObject::PopupBannerInterfaceId[] = "VodStart";

namespace {

const int kPromoBundleDefaultDuration = 60;
const qint64 kPromoBundleLongestTimerMs = std::numeric_limits<int>::max();

// Seconds after local midnight of the day, on a 24-hour clock.
qint64 promoBundleTimeOfDay(const QDate &day, unsigned int seconds)
{
    return QDateTime(day, QTime(0, 0).addSecs(int(seconds % 86400u))).toSecsSinceEpoch();
}

// The timer interval of a wait in seconds: the longest a timer holds when
// the wait is longer, through the fast-time multiplier.
int promoBundleInterval(qint64 seconds, bool *capped)
{
    const qint64 ms = qMax<qint64>(0, seconds) * 1000;
    *capped = ms > kPromoBundleLongestTimerMs;
    return orv_applyFastTimeMultiplyer(int(qMin(ms, kPromoBundleLongestTimerMs)));
}

} // namespace

void setTimerInterval(QTimer *timer, int interval)
{
    if (!timer || timer->interval() == interval)
        return;
    timer->stop();
    timer->setInterval(interval);
}

void shuffleQList(QList<int> &list, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int i = 0; i < list.size(); ++i) {
        const quint32 r = random.generate() & 0x7fffffffu;
        const int j = qBound(0, int(float(i) * (float(r) * (1.0f / 2147483648.0f))), i);
        list.swapItemsAt(i, j);
    }
}

OrvPromoBundleObject::OrvPromoBundleObject(QObject *parent) : OrvPromoBundleObject(OrvSDPPromoModule::instance(), parent)
{ }

OrvPromoBundleObject::OrvPromoBundleObject(OrvSDPPromoModule *module, QObject *parent)
    : QObject(parent)
    , m_module(module)
    , m_rotationTimer(new QTimer(this))
    , m_updateTimer(new QTimer(this))
{
    m_rotationTimer->setObjectName(QStringLiteral("rotationTimer"));
    m_rotationTimer->setSingleShot(true);
    m_updateTimer->setObjectName(QStringLiteral("updateTimer"));
    m_updateTimer->setSingleShot(true);
    connect(m_rotationTimer, &QTimer::timeout, this, &OrvPromoBundleObject::invalidateCurrentItem);
    connect(m_updateTimer, &QTimer::timeout, this, &OrvPromoBundleObject::updateCurrentSchedule);
    if (m_module)
        connect(m_module, &OrvSDPPromoModule::dataUpdated, this, &OrvPromoBundleObject::update);
}

OrvPromoBundleObject::~OrvPromoBundleObject() = default;

void OrvPromoBundleObject::setInterfaceId(const QString &interfaceId)
{
    m_interfaceId = interfaceId;
    m_schedules = m_module ? m_module->shedulesForInterfaceId(interfaceId) : QList<OrvDataStorageItem>();
    updateCurrentSchedule();
}

void OrvPromoBundleObject::start()
{
    m_enabled = true;
    updateCurrentSchedule();
}

void OrvPromoBundleObject::stop()
{
    m_enabled = false;
}

void OrvPromoBundleObject::setRotationEnabled(bool enabled)
{
    m_rotationEnabled = enabled;
}

void OrvPromoBundleObject::update()
{
    m_schedules = m_module ? m_module->shedulesForInterfaceId(m_interfaceId) : QList<OrvDataStorageItem>();
    updateCurrentSchedule();
}

OrvDataStorageItem OrvPromoBundleObject::currentPromo() const
{
    if (!m_module || m_currentIndex < 0 || m_currentIndex >= m_rotation.size())
        return OrvDataStorageItem();
    return m_module->promoItemForId(m_rotation.at(m_currentIndex));
}

OrvSdpBanner OrvPromoBundleObject::currentBanner() const
{
    return OrvSdpBanner(currentPromo(), QStringLiteral("interfaceId=") + m_interfaceId);
}

bool OrvPromoBundleObject::checkAndRepairShedule(OrvDataStorageItem &schedule) const
{
    if (Orv::SdpPromoSchedule(schedule).noRotation())
        return false;
    const QVariant duration = schedule.value("duration");
    if (duration.isValid() && duration.toInt() > 0)
        return false;
    OrvLogMessage(OrvLog::Warning, OrvLog::Common)
        << "PROMO:" << "Invalid schedule. duration =" << QStringLiteral("\"%1\"").arg(duration.toString()) << "replaced with "
        << kPromoBundleDefaultDuration;
    schedule.insert("duration", kPromoBundleDefaultDuration);
    return true;
}

bool OrvPromoBundleObject::scheduleWindow(const OrvDataStorageItem &schedule, qint64 *start, qint64 *end) const
{
    const Orv::SdpPromoSchedule view(schedule);
    const QDate today = orv_currentDate();
    if (today < view.startDate() || today > view.endDate())
        return false;
    const unsigned int from = schedule.valueAsUInt("from_sec");
    const unsigned int to = schedule.valueAsUInt("to_sec");
    if (from != 0 || to != 0) {
        *start = promoBundleTimeOfDay(today, from);
        *end = to == 0 ? QDateTime(today.addDays(1), QTime(0, 0)).toSecsSinceEpoch() : promoBundleTimeOfDay(today, to);
    } else {
        *start = qint64(view.startDateInUnixTime());
        *end = qint64(view.endDateInUnixTime());
    }
    return true;
}

void OrvPromoBundleObject::updateCurrentSchedule()
{
    // A new choice: timers of the old one must not act on it.
    m_rotationTimer->stop();
    m_updateTimer->stop();
    m_currentSchedule = OrvDataStorageItem();
    m_rotation.clear();
    m_windowStart = 0;
    m_windowEnd = 0;
    m_rotationDue = 0;
    const qint64 now = orv_currentSecsSinceEpoch();
    for (OrvDataStorageItem &schedule : m_schedules) {
        if (schedule.isEmpty())
            continue;
        checkAndRepairShedule(schedule);
        qint64 start = 0;
        qint64 end = 0;
        if (!scheduleWindow(schedule, &start, &end) || !(start < now && now < end))
            continue;
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "PROMO:" << "current scheduleFound";
        m_currentSchedule = schedule;
        m_windowStart = start;
        m_windowEnd = end;
        generatePromoRotationList();
        if (m_rotation.isEmpty()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "PROMO:" << "no promo items found";
            return;
        }
        resetPromoIndexToFirst();
        if (!m_enabled) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "PROMO:" << "item disabled";
            return;
        }
        if (m_rotation.size() < 2)
            scheduleNextUpdate(end - now);
        else
            schedulePromoRotation();
        return;
    }
    setCurrentPromoIndex(-1);
}

bool OrvPromoBundleObject::promoShouldBeHidden(const OrvDataStorageItem &banner) const
{
    const QString discr = banner.valueAsString("discr");
    if (discr.isEmpty() || !banner.contains("c_id"))
        return false;
    const int objectId = banner.valueAsInt("c_id");
    const Sdp::Promo::LinkedContent *content = Sdp::Promo::LinkedContent::instance();
    if (OrvSdpServiceControl::isServiceDiscriminator(discr)) {
        OrvSdpServiceControl *services = m_module ? m_module->serviceController() : nullptr;
        const OrvDataStorageItem record = services ? services->service(objectId) : OrvDataStorageItem();
        if (record.isEmpty() || services->isActive(record) || !Orv::SdpService(record).isAvailForSubscription())
            return true;
    } else if (discr == QLatin1String(OrvSdpServiceControl::TvChannelDiscriminator)) {
        if (!content || !content->hasChannel(objectId))
            return true;
    } else if (discr == QLatin1String(OrvSdpServiceControl::FormDiscriminator)) {
        if (!content || !content->hasForm(objectId))
            return true;
    } else if (discr == QLatin1String(OrvSdpServiceControl::MovieDiscriminator)) {
        if (!content || !content->isMovieExists(objectId))
            return true;
    }
    const Sdp::Promo::IBannerFilter *filter = m_module ? m_module->promoFilter() : nullptr;
    return filter && !filter->accepts(banner);
}

void OrvPromoBundleObject::generatePromoRotationList()
{
    m_rotation.clear();
    if (!m_module)
        return;
    for (const OrvDataStorageItem &promo : m_currentSchedule.valueAsItemsList("promos")) {
        const int id = promo.valueAsString("id").toInt();
        const OrvDataStorageItem banner = m_module->promoItemForId(id);
        // A banner that is missing or excluded has nothing to show.
        if (banner.isEmpty() || promoShouldBeHidden(banner))
            continue;
        int weight = banner.valueAsInt("displayFrequence");
        if (weight == 0)
            weight = 1;
        weight = qMin(weight, MaxBannerWeight);
        for (int i = 0; i < weight && m_rotation.size() < MaxRotationLength; ++i)
            m_rotation << id;
    }
    shuffleQList(m_rotation, quint32(orv_currentSecsSinceEpoch()));
}

void OrvPromoBundleObject::resetPromoIndexToFirst()
{
    m_currentIndex = 0;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "PROMO:" << "current promo chaged" << currentPromo().valueAsInt("id", -1);
    Q_EMIT currentPromoChanged();
}

void OrvPromoBundleObject::setCurrentPromoIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "PROMO:" << "current promo chaged" << currentPromo().valueAsInt("id", -1);
    Q_EMIT currentPromoChanged();
}

void OrvPromoBundleObject::scheduleNextUpdate(qint64 secondsAhead)
{
    bool capped = false;
    setTimerInterval(m_updateTimer, promoBundleInterval(secondsAhead, &capped));
    m_updateTimer->start();
}

void OrvPromoBundleObject::schedulePromoRotation()
{
    if (!m_rotationEnabled)
        return;
    const qint64 duration = m_currentSchedule.valueAsInt("duration");
    bool capped = false;
    setTimerInterval(m_rotationTimer, promoBundleInterval(duration, &capped));
    m_rotationDue = capped ? orv_currentSecsSinceEpoch() + duration : 0;
    m_rotationTimer->start();
}

void OrvPromoBundleObject::invalidateCurrentItem()
{
    if (m_enabled)
        updateCurrentPromo();
}

void OrvPromoBundleObject::updateCurrentPromo()
{
    const qint64 now = orv_currentSecsSinceEpoch();
    if (m_windowEnd < now) {
        updateCurrentSchedule();
        return;
    }
    if (m_rotationDue > now) {
        // Woke before the banner's time was up: wait for the rest.
        bool capped = false;
        setTimerInterval(m_rotationTimer, promoBundleInterval(m_rotationDue - now, &capped));
        if (!capped)
            m_rotationDue = 0;
        m_rotationTimer->start();
        return;
    }
    if (m_rotation.isEmpty())
        return;
    setCurrentPromoIndex(m_currentIndex + 1 < m_rotation.size() ? m_currentIndex + 1 : 0);
    if (m_rotation.size() >= 2)
        schedulePromoRotation();
}

#include "moc_orvpromobundleobject.cpp"
