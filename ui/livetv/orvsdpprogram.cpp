#include "livetv/orvsdpprogram.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpprogramsource.h"

OrvSdpProgramSource::~OrvSdpProgramSource() = default;

namespace {

qint64 nowSeconds()
{
    return orv_currentSecsSinceEpoch();
}

// The views' default source: the module set by setTvModule, as it stands.
class ModuleProgramSource final : public OrvSdpProgramSource
{
public:
    OrvSDPBTVModule *module = nullptr;

    QVariant description(const OrvDataStorageItem &program, const QModelIndex &index) override
    {
        return module->description(program, index);
    }
    OrvDataStorageItem genreForProgram(const OrvDataStorageItem &program) const override
    {
        return module->genreForProgram(program);
    }
    OrvDataStorageItem programForId(OrvId programId) const override { return module->programForId(programId); }
    OrvDataStorageItem recordProgramForId(OrvId programId) const override { return module->recordProgramForId(programId); }
    bool isNotification(OrvId programId) const override { return module->isNotification(programId); }
    int feedback(OrvId programId) const override { return module->feedback(programId); }
    bool isArchiveProgram(OrvId programId) const override { return module->isArchiveProgram(programId); }
    quint64 positionForTSTVorPVR(const OrvDataStorageItem &program) const override
    {
        return module->positionForTSTVorPVR(program);
    }
    bool isProgramTSTVRecorded(const OrvDataStorageItem &program) const override
    {
        return module->isProgramTSTVRecorded(program);
    }
    bool isProgramTSTVAvailable(const OrvDataStorageItem &program) const override
    {
        return module->isProgramTSTVAvailable(program);
    }
    bool isProgramPLAvailable(const OrvDataStorageItem &program) const override { return module->isProgramPLAvailable(program); }
    int tstvDuration() const override { return module->tstvDuration(); }
    bool isTSTVEnabledForId(OrvId channelId) const override { return module->isTSTVEnabledForId(channelId); }
    bool isTSTVCanBeEnabledForId(OrvId channelId) const override { return module->isTSTVCanBeEnabledForId(channelId); }
    bool isPLEnabledForId(OrvId channelId) const override { return module->isPLEnabledForId(channelId); }
    bool isPLCanBeEnabledForId(OrvId channelId) const override { return module->isPLCanBeEnabledForId(channelId); }
    bool isNPVREnabledForId(OrvId channelId) const override { return module->isNPVREnabledForId(channelId); }
    bool isAudioPIDsSupported(OrvId channelId) const override { return module->isAudioPIDsSupported(channelId); }
    bool isSubtitlesPIDsSupported(OrvId channelId) const override { return module->isSubtitlesPIDsSupported(channelId); }
    bool isProgramNPVRRecorded(OrvId scheduleId) const override { return module->isProgramNPVRRecorded(scheduleId); }
    bool isProgramNPVRSheduledForRecord(OrvId scheduleId) const override
    {
        return module->isProgramNPVRSheduledForRecord(scheduleId);
    }
    bool isProgramBundleSheduledForRecord(OrvId scheduleId) const override
    {
        return module->isProgramBundleSheduledForRecord(scheduleId);
    }
    bool isProgramLPVRRecorded(OrvId scheduleId) const override { return module->isProgramLPVRRecorded(scheduleId); }
    bool isProgramLPVRRecordedWithError(OrvId scheduleId) const override
    {
        return module->isProgramLPVRRecordedWithError(scheduleId);
    }
    bool isProgramLPVRSheduledForRecord(OrvId scheduleId) const override
    {
        return module->isProgramLPVRSheduledForRecord(scheduleId);
    }
    bool isLPVREnabled() const override { return module->isLPVREnabled(); }
    qint64 lpvrRecordSize(OrvId scheduleId) const override { return module->lpvrRecordSize(scheduleId); }
};

ModuleProgramSource &moduleSource()
{
    static ModuleProgramSource source;
    return source;
}

} // namespace

OrvSdpProgram::OrvSdpProgram() = default;

OrvSdpProgram::OrvSdpProgram(const OrvDataStorageItem &item) : m_item(item)
{ }

OrvSdpProgram::OrvSdpProgram(const OrvDataStorageItem &item, OrvSdpProgramSource *source) : m_item(item), m_source(source)
{ }

OrvSdpProgramSource *OrvSdpProgram::source() const
{
    if (m_source)
        return m_source;
    ModuleProgramSource &fallback = moduleSource();
    return fallback.module ? &fallback : nullptr;
}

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

QString OrvSdpProgram::posterPath() const
{
    const QString file = posterFilename();
    return file.isEmpty() ? QString() : OrvImagePath::programPosterPath + file;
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

// Asked of the source

QString OrvSdpProgram::description(const QModelIndex &index) const
{
    OrvSdpProgramSource *s = source();
    return s ? s->description(m_item, index).toString() : QString();
}

QString OrvSdpProgram::genreName() const
{
    OrvSdpProgramSource *s = source();
    return s ? s->genreForProgram(m_item).valueAsString("ProgramGenre_name") : QString();
}

bool OrvSdpProgram::inLoadedEpg() const
{
    OrvSdpProgramSource *s = source();
    return s && !s->programForId(OrvId(qint64(id()))).isEmpty();
}

bool OrvSdpProgram::inNpvrRecords() const
{
    OrvSdpProgramSource *s = source();
    return s && !s->recordProgramForId(OrvId(qint64(id()))).isEmpty();
}

bool OrvSdpProgram::hasReminder() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isNotification(OrvId(qint64(id())));
}

int OrvSdpProgram::feedback() const
{
    OrvSdpProgramSource *s = source();
    return s ? s->feedback(OrvId(qint64(id()))) : 0;
}

bool OrvSdpProgram::isFavourite() const
{
    return feedback() > 0;
}

bool OrvSdpProgram::isArchived() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isArchiveProgram(OrvId(qint64(id())));
}

bool OrvSdpProgram::hasOffset() const
{
    OrvSdpProgramSource *s = source();
    return s && s->positionForTSTVorPVR(m_item) != 0;
}

bool OrvSdpProgram::isTstvRecorded() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramTSTVRecorded(m_item);
}

bool OrvSdpProgram::isTstvAvailable() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramTSTVAvailable(m_item);
}

bool OrvSdpProgram::isPLAvailable() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramPLAvailable(m_item);
}

bool OrvSdpProgram::isTSTVSupportedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isTSTVEnabledForId(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isTSTVCanBeSubscribedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isTSTVCanBeEnabledForId(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isPLSupportedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isPLEnabledForId(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isPLCanBeSupportedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isPLCanBeEnabledForId(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isNpvrSupportedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isNPVREnabledForId(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isAudioPidsSupportedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isAudioPIDsSupported(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isSubtitlePidsSupportedForChannel() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isSubtitlesPIDsSupported(OrvId(qint64(channelId())));
}

bool OrvSdpProgram::isNpvrRecorded() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramNPVRRecorded(OrvId(qint64(scheduleId())));
}

bool OrvSdpProgram::isScheduledForRecordByNpvr() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramNPVRSheduledForRecord(OrvId(qint64(scheduleId())));
}

bool OrvSdpProgram::isBundleScheduledForRecordByNpvr() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramBundleSheduledForRecord(OrvId(qint64(scheduleId())));
}

bool OrvSdpProgram::isLpvrRecorded() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramLPVRRecorded(OrvId(qint64(scheduleId())));
}

bool OrvSdpProgram::isLpvrRecordedWithError() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramLPVRRecordedWithError(OrvId(qint64(scheduleId())));
}

bool OrvSdpProgram::isScheduledForRecordByLpvr() const
{
    OrvSdpProgramSource *s = source();
    return s && s->isProgramLPVRSheduledForRecord(OrvId(qint64(scheduleId())));
}

bool OrvSdpProgram::inTstvInterval() const
{
    OrvSdpProgramSource *s = source();
    if (!s)
        return false;
    const qint64 now = nowSeconds();
    if (qint64(endTime_t()) >= now)
        return false;
    return now - qint64(s->tstvDuration()) < qint64(startTime_t());
}

// Rules

bool OrvSdpProgram::channelSupportsPL() const
{
    return isPLCanBeSupportedForChannel() || isPLSupportedForChannel();
}

bool OrvSdpProgram::channelSupportsTSTV() const
{
    return isTSTVCanBeSubscribedForChannel() || isTSTVSupportedForChannel();
}

bool OrvSdpProgram::isRecordedButTstvUnsubscribed() const
{
    return inTstvInterval() && isTSTVCanBeSubscribedForChannel();
}

bool OrvSdpProgram::isBundleRecorded() const
{
    return isBundleScheduledForRecordByNpvr() && isCompleted();
}

bool OrvSdpProgram::canBeRecordedByNpvr() const
{
    if (isCompleted() && !isTstvRecorded())
        return false;
    return isNpvrSupportedForChannel();
}

bool OrvSdpProgram::canBeRecordedByLpvr() const
{
    if (!isStartingInFuture())
        return false;
    OrvSdpProgramSource *s = source();
    return s && s->isLPVREnabled();
}

bool OrvSdpProgram::isRecorded() const
{
    return isTstvRecorded() || isNpvrRecorded() || isBundleRecorded() || isLpvrRecorded();
}

bool OrvSdpProgram::belongsToLpvr() const
{
    return isLpvrRecorded() || isScheduledForRecordByLpvr() || isLpvrRecordedWithError();
}

bool OrvSdpProgram::isScheduledForRecord() const
{
    return isBundleScheduledForRecordByNpvr() || isScheduledForRecordByNpvr() || isScheduledForRecordByLpvr();
}

qint64 OrvSdpProgram::recordSize() const
{
    OrvSdpProgramSource *s = source();
    if (!s)
        return 0;
    if (isNpvrRecorded())
        return m_item.value("filesize").toLongLong() * 1024;
    return s->lpvrRecordSize(OrvId(qint64(scheduleId())));
}

void OrvSdpProgram::setTvModule(OrvSDPBTVModule *module)
{
    moduleSource().module = module;
}

OrvSDPBTVModule *OrvSdpProgram::tvModule()
{
    return moduleSource().module;
}
