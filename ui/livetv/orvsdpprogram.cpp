#include "livetv/orvsdpprogram.h"

#include "core/orvtime.h"

namespace {
qint64 nowSeconds()
{
    return orv_currentDateTime().toSecsSinceEpoch();
}
} // namespace

OrvSdpProgram::OrvSdpProgram() = default;

OrvSdpProgram::OrvSdpProgram(const OrvDataStorageItem &item) : m_item(item)
{ }

bool OrvSdpProgram::isValid() const
{
    return !m_item.isEmpty();
}

int OrvSdpProgram::id() const
{
    return m_item.valueAsInt("id");
}

QString OrvSdpProgram::name() const
{
    return m_item.valueAsString("name");
}

QString OrvSdpProgram::bundleName() const
{
    return m_item.valueAsString("bundle");
}

unsigned int OrvSdpProgram::startTime_t() const
{
    return m_item.valueAsUInt("sdate");
}

unsigned int OrvSdpProgram::endTime_t() const
{
    return m_item.valueAsUInt("fdate");
}

QDateTime OrvSdpProgram::startTime() const
{
    if (!isValid())
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(qint64(startTime_t())).toLocalTime();
}

QDateTime OrvSdpProgram::endTime() const
{
    if (!isValid())
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(qint64(endTime_t())).toLocalTime();
}

QDate OrvSdpProgram::startDate() const
{
    return startTime().date();
}

int OrvSdpProgram::channelId() const
{
    return m_item.valueAsInt("c_id");
}

int OrvSdpProgram::scheduleId() const
{
    return m_item.valueAsInt("s_id");
}

int OrvSdpProgram::accessLevelId() const
{
    return m_item.valueAsInt("al");
}

bool OrvSdpProgram::hasAccessLevel() const
{
    const QVariant level = m_item.value("al");
    return level.isValid() && !level.isNull();
}

QString OrvSdpProgram::posterFilename() const
{
    return m_item.valueAsString("clogo");
}

float OrvSdpProgram::imdbRating() const
{
    return m_item.valueAsFloat("imdbR");
}

float OrvSdpProgram::kinopoiskRating() const
{
    return m_item.valueAsFloat("kinopR");
}

QString OrvSdpProgram::metaContentId() const
{
    const QList<OrvDataStorageItem> entries = m_item.valueAsItemsList("metaContent");
    if (entries.isEmpty())
        return QString();
    const OrvDataStorageItem mc = entries.first().valueAsItem("mc");
    if (mc.isEmpty())
        return QString();
    return mc.value("id").toString();
}

bool OrvSdpProgram::hasMetaContent() const
{
    return !metaContentId().isEmpty();
}

bool OrvSdpProgram::isStartingInFuture() const
{
    // Whole seconds, as the record holds them.
    return isValid() && nowSeconds() < qint64(startTime_t());
}

bool OrvSdpProgram::isCompleted() const
{
    return isValid() && qint64(endTime_t()) < nowSeconds();
}

bool OrvSdpProgram::inProgress() const
{
    if (!isValid())
        return false;
    const qint64 now = nowSeconds();
    return qint64(startTime_t()) <= now && now < qint64(endTime_t());
}

float OrvSdpProgram::progress() const
{
    if (!isValid())
        return 0.0f;
    const qint64 now = nowSeconds();
    const qint64 start = startTime_t();
    const qint64 end = endTime_t();
    if (now < start || end < now || start == end)
        return 0.0f;
    return float(double(now - start) / double(end - start));
}

int OrvSdpProgram::secBeforeStartProgram() const
{
    return int(qint64(startTime_t()) - nowSeconds());
}

int OrvSdpProgram::hoursTstvRequired() const
{
    const qint64 seconds = nowSeconds() - qint64(startTime_t());
    return int(((seconds + 59) / 60 + 59) / 60);
}

namespace {
OrvSDPBTVModule *s_OrvSdpProgramModule = nullptr;
}

void OrvSdpProgram::setTvModule(OrvSDPBTVModule *module)
{
    s_OrvSdpProgramModule = module;
}

OrvSDPBTVModule *OrvSdpProgram::tvModule()
{
    return s_OrvSdpProgramModule;
}
