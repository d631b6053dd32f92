#include "models/orvbtvmodulesource.h"

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpolympicepg.h"

#include <QtCore/QPointer>

#include <utility>

class OrvBtvModuleSource::Private
{
public:
    QPointer<OrvSDPBTVModule> module;

    // The module's answer, or the empty value once the module is gone.
    template<typename Call> auto ask(Call call) const -> decltype(call(std::declval<OrvSDPBTVModule &>()))
    {
        using Result = decltype(call(std::declval<OrvSDPBTVModule &>()));
        if (OrvSDPBTVModule *m = module.data())
            return call(*m);
        return Result();
    }
};

OrvBtvModuleSource::OrvBtvModuleSource(OrvSDPBTVModule *module, QObject *parent) : OrvBtvModelSource(parent), d(new Private)
{
    d->module = module;
    if (!module)
        return;
    connect(module, &OrvSDPBTVModule::dataUpdated, this, &OrvBtvModelSource::dataUpdated);
    connect(module, &OrvSDPBTVModule::changeEvent, this, &OrvBtvModelSource::changeEvent);
    connect(module, &OrvSDPBTVModule::deltaLoaded, this, &OrvBtvModelSource::deltaLoaded);
    connect(module, &OrvSDPBTVModule::currentProgramChanged, this, &OrvBtvModelSource::currentProgramChanged);
}

OrvBtvModuleSource::~OrvBtvModuleSource()
{
    if (instance() == this)
        setInstance(nullptr);
}

OrvSDPBTVModule *OrvBtvModuleSource::module() const
{
    return d->module.data();
}

bool OrvBtvModuleSource::isReady() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.isReady(); });
}

// Programme selections

QList<OrvDataStorageItem> OrvBtvModuleSource::epgForChannel(const QString &channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.epgForChannel(channelId); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::recommendedPrograms(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.recommendedPrograms(channelId); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::favouritePrograms() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.favouritePrograms(); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::recordedPrograms() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.recordedPrograms(); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::olympicPrograms(int channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) {
        OrvSdpOlympicEpg *epg = m.olympicEpg();
        return epg ? epg->epg(channelId) : QList<OrvDataStorageItem>();
    });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::programReminders() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.programReminders(); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::allAvailablePrograms() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.allAvailablePrograms(); });
}

bool OrvBtvModuleSource::hasMoreEPG(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.hasMoreEPG(channelId); });
}

bool OrvBtvModuleSource::hasMoreEPGInPast(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.hasMoreEPGInPast(channelId); });
}

void OrvBtvModuleSource::loadMoreEPGForChannel(OrvId channelId, bool past)
{
    d->ask([&](OrvSDPBTVModule &m) { m.loadMoreEPGForChannel(channelId, past); });
}

OrvDataStorageItem OrvBtvModuleSource::currentProgramForChannel(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.currentProgramForChannel(channelId); });
}

OrvDataStorageItem OrvBtvModuleSource::nextProgramForChannel(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.nextProgramForChannel(channelId); });
}

OrvDataStorageItem OrvBtvModuleSource::previousProgramForChannel(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.previousProgramForChannel(channelId); });
}

// One programme

QDateTime OrvBtvModuleSource::beginTimeForProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.beginTimeForProgram(program); });
}

QDateTime OrvBtvModuleSource::endTimeForProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.endTimeForProgram(program); });
}

float OrvBtvModuleSource::progressForProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.progressForProgram(program); });
}

bool OrvBtvModuleSource::isProgramInProgress(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramInProgress(program); });
}

QVariant OrvBtvModuleSource::description(const OrvDataStorageItem &program, const QModelIndex &index)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.description(program, index); });
}

OrvDataStorageItem OrvBtvModuleSource::genreForProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.genreForProgram(program); });
}

OrvDataStorageItem OrvBtvModuleSource::programForId(OrvId programId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.programForId(programId); });
}

OrvDataStorageItem OrvBtvModuleSource::recordProgramForId(OrvId programId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.recordProgramForId(programId); });
}

int OrvBtvModuleSource::tstvDuration() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.tstvDuration(); });
}

QString OrvBtvModuleSource::timeShiftUrlForProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.timeShiftUrlForProgram(program); });
}

bool OrvBtvModuleSource::isNotification(OrvId programId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isNotification(programId); });
}

int OrvBtvModuleSource::feedback(OrvId programId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.feedback(programId); });
}

bool OrvBtvModuleSource::setFeedback(OrvId programId, int value)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.setFeedback(programId, value); });
}

bool OrvBtvModuleSource::isArchiveProgram(OrvId programId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isArchiveProgram(programId); });
}

bool OrvBtvModuleSource::isProgramTSTVRecorded(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramTSTVRecorded(program); });
}

bool OrvBtvModuleSource::isProgramTSTVAvailable(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramTSTVAvailable(program); });
}

bool OrvBtvModuleSource::isProgramPLAvailable(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramPLAvailable(program); });
}

bool OrvBtvModuleSource::isProgramNPVRRecorded(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramNPVRRecorded(scheduleId); });
}

bool OrvBtvModuleSource::isProgramLPVRRecorded(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramLPVRRecorded(scheduleId); });
}

bool OrvBtvModuleSource::isProgramLPVRRecordedWithError(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramLPVRRecordedWithError(scheduleId); });
}

bool OrvBtvModuleSource::isProgramNPVRSheduledForRecord(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramNPVRSheduledForRecord(scheduleId); });
}

bool OrvBtvModuleSource::isProgramLPVRSheduledForRecord(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramLPVRSheduledForRecord(scheduleId); });
}

bool OrvBtvModuleSource::isProgramBundleSheduledForRecord(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isProgramBundleSheduledForRecord(scheduleId); });
}

bool OrvBtvModuleSource::isLPVREnabled() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.isLPVREnabled(); });
}

int OrvBtvModuleSource::recordIdForShedule(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.recordIdForShedule(scheduleId).toInt(); });
}

qint64 OrvBtvModuleSource::lpvrRecordSize(OrvId scheduleId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.lpvrRecordSize(scheduleId); });
}

quint64 OrvBtvModuleSource::positionForTSTVorPVR(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return quint64(m.positionForTSTVorPVR(program)); });
}

bool OrvBtvModuleSource::isPpvProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isPpvProgram(program); });
}

bool OrvBtvModuleSource::isPpvProgramPurshased(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isPpvProgramPurshased(program); });
}

int OrvBtvModuleSource::ppvProgramPrice(const OrvDataStorageItem &program) const
{
    // -1, the module's "no price", also when the module is gone.
    if (!d->module)
        return -1;
    return d->module->ppvProgramPrice(program);
}

// User actions

bool OrvBtvModuleSource::addProgramReminder(const OrvDataStorageItem &program)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.addProgramReminder(program); });
}

bool OrvBtvModuleSource::removeProgramReminder(OrvId programId)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.removeProgramReminder(programId); });
}

bool OrvBtvModuleSource::setProgramRecorded(const OrvDataStorageItem &program, bool recorded, PVRType type)
{
    const OrvSDPBTVModule::PVRType moduleType = type == NetworkRecording ? OrvSDPBTVModule::NPVR : OrvSDPBTVModule::LPVR;
    return d->ask([&](OrvSDPBTVModule &m) { return m.setProgramRecorded(program, recorded, moduleType); });
}

bool OrvBtvModuleSource::setProgramBundleRecorded(OrvId scheduleId, bool recorded)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.setProgramBundleRecorded(scheduleId, recorded); });
}

bool OrvBtvModuleSource::archiveRecordedProgram(OrvId programId, bool archived)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.archiveRecordedProgram(programId, archived); });
}

bool OrvBtvModuleSource::buyPpvProgram(OrvId scheduleId, const QString &ppvExternalId)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.buyPpvProgram(scheduleId, ppvExternalId); });
}

// Channel selections

QList<OrvDataStorageItem> OrvBtvModuleSource::channels(const QString &subject, bool ignoreProfile, bool subscribedOnly) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channels(subject, ignoreProfile, subscribedOnly); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::favouriteChannels() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.favouriteChannels(); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::channelsForTest(const QString &packageId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelsForTest(packageId); });
}

bool OrvBtvModuleSource::hasChannelsForTest(const QString &packageId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.hasChannelsForTest(packageId); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::channelsByPackage(const QString &packageId) const
{
    // The channel store's own package selection; the module's
    // channelsByPackageId also answers pause-live and recording packages.
    return d->ask([&](OrvSDPBTVModule &m) {
        OrvSdpChannels *store = m.channelStorage();
        return store ? store->channelsByPackage(packageId) : QList<OrvDataStorageItem>();
    });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::channelsWithCurrentProgramGenre(const QString &genreId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelsWithCurrentProgramGenre(genreId); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::channelsWithCurrentProgramCategory(const QString &categoryId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelsWithCurrentProgramCategory(categoryId); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::currentProgramsGenres() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.currentProgramsGenres(); });
}

QList<OrvDataStorageItem> OrvBtvModuleSource::currentProgramsCategories() const
{
    return d->ask([](OrvSDPBTVModule &m) { return m.currentProgramsCategories(); });
}

// One channel

OrvDataStorageItem OrvBtvModuleSource::channelForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelForId(channelId); });
}

OrvDataStorageItem OrvBtvModuleSource::channelForProgram(const OrvDataStorageItem &program) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelForProgram(program); });
}

QString OrvBtvModuleSource::channelNumberForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelNumberForId(channelId); });
}

int OrvBtvModuleSource::channelIntegerNumberForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelIntegerNumberForId(channelId); });
}

QString OrvBtvModuleSource::channelUrlForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.channelUrlForId(channelId); });
}

QString OrvBtvModuleSource::pipUrlForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.pipUrlForId(channelId); });
}

bool OrvBtvModuleSource::isChannelAccessPermited(const OrvDataStorageItem &channel) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isChannelAccessPermited(channel); });
}

bool OrvBtvModuleSource::isChannelProtected(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isChannelProtected(channelId); });
}

bool OrvBtvModuleSource::isChannelSubscribed(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isChannelSubscribed(channelId); });
}

bool OrvBtvModuleSource::isTSTVEnabledForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isTSTVEnabledForId(channelId); });
}

bool OrvBtvModuleSource::isTSTVCanBeEnabledForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isTSTVCanBeEnabledForId(channelId); });
}

bool OrvBtvModuleSource::isPLEnabledForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isPLEnabledForId(channelId); });
}

bool OrvBtvModuleSource::isPLCanBeEnabledForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isPLCanBeEnabledForId(channelId); });
}

bool OrvBtvModuleSource::isNPVREnabledForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isNPVREnabledForId(channelId); });
}

bool OrvBtvModuleSource::isPpvEnabledForId(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isPpvEnabledForId(channelId); });
}

bool OrvBtvModuleSource::hasDvbUrl(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.hasDvbUrl(channelId); });
}

bool OrvBtvModuleSource::isAudioPIDsSupported(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isAudioPIDsSupported(channelId); });
}

bool OrvBtvModuleSource::isSubtitlesPIDsSupported(OrvId channelId) const
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.isSubtitlesPIDsSupported(channelId); });
}

bool OrvBtvModuleSource::setChannelFavourite(int channelId, bool favourite)
{
    return d->ask([&](OrvSDPBTVModule &m) { return m.setChannelFavourite(OrvId(channelId), favourite); });
}

#include "moc_orvbtvmodulesource.cpp"
