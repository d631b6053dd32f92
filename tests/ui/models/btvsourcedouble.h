#ifndef BTVSOURCEDOUBLE_H
#define BTVSOURCEDOUBLE_H

#include "models/orvbtvmodelsource.h"

#include "core/orvtime.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "livetv/orvlocaltimecache.h"
#include "livetv/orvsdpprogram.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>

// A broadcast-TV source over lists set by the test: guides by channel id
// text (ascending "sdate"), channels, and named flags per id. Installs itself
// as the instance while it lives; records every user action it is given.
class BtvSourceDouble : public OrvBtvModelSource
{
public:
    BtvSourceDouble() { setInstance(this); }
    ~BtvSourceDouble() override { setInstance(nullptr); }

    static OrvGenericDataSchema *programSchema()
    {
        static OrvGenericDataSchema *s = [] {
            auto *schema = new OrvGenericDataSchema;
            schema->ref(); // kept for the whole test program
            schema->addField("id", OrvDataSchema::Int);
            schema->addField("name", OrvDataSchema::String);
            schema->addField("sdate", OrvDataSchema::UInt);
            schema->addField("fdate", OrvDataSchema::UInt);
            schema->addField("c_id", OrvDataSchema::Int);
            schema->addField("s_id", OrvDataSchema::Int);
            schema->addField("al", OrvDataSchema::Int);
            schema->addField("clogo", OrvDataSchema::String);
            schema->addField("bundle", OrvDataSchema::String);
            schema->addField("desc", OrvDataSchema::String);
            schema->addField("ppvExternalId", OrvDataSchema::String);
            schema->addField("filesize", OrvDataSchema::Int); // a network record's KiB
            return schema;
        }();
        return s;
    }
    static OrvGenericDataSchema *channelSchema()
    {
        static OrvGenericDataSchema *s = [] {
            auto *schema = new OrvGenericDataSchema;
            schema->ref();
            schema->addField("bcid", OrvDataSchema::Int);
            schema->addField("bcname", OrvDataSchema::String);
            schema->addField("num", OrvDataSchema::Int);
            schema->addField("logo", OrvDataSchema::String);
            schema->addField("bcdesc", OrvDataSchema::String);
            return schema;
        }();
        return s;
    }
    static OrvDataStorageItem program(int id, int channelId, qint64 start, qint64 end, const QString &name)
    {
        OrvDataStorageItem item(programSchema());
        item.insert("id", id);
        item.insert("name", name);
        item.insert("sdate", uint(start));
        item.insert("fdate", uint(end));
        item.insert("c_id", channelId);
        item.insert("s_id", id + 100000);
        return item;
    }
    static OrvDataStorageItem channel(int id, const QString &name, int number, const QString &logo = QString())
    {
        OrvDataStorageItem item(channelSchema());
        item.insert("bcid", id);
        item.insert("bcname", name);
        item.insert("num", number);
        if (!logo.isEmpty())
            item.insert("logo", logo);
        return item;
    }

    // Set by the test.
    QHash<OrvId, OrvDataStorageItem> currentPrograms; // overrides the guide's answer
    QHash<QString, QList<OrvDataStorageItem>> guides;
    QList<OrvDataStorageItem> channelList;
    QHash<QString, QList<OrvDataStorageItem>> channelsByGenre;
    QList<OrvDataStorageItem> favourites, recorded, reminders, favouritePrograms_, genres;
    QHash<QString, QSet<qint64>> flags; // operation name -> ids answering true
    QHash<OrvId, int> feedbacks;
    bool ready = true;
    bool actionsSucceed = true;

    // Recorded by the double.
    QStringList actions;
    int guideReads = 0;
    QList<QPair<OrvId, bool>> epgLoads;

    mutable OrvLocalTimeCache localTimes;

    bool flag(const char *name, OrvId id) const { return flags.value(QLatin1String(name)).contains(id.value()); }

    bool isReady() const override { return ready; }
    QList<OrvDataStorageItem> epgForChannel(const QString &channelId) const override
    {
        ++const_cast<BtvSourceDouble *>(this)->guideReads;
        return guides.value(channelId);
    }
    QList<OrvDataStorageItem> recommendedPrograms(OrvId) const override { return {}; }
    QList<OrvDataStorageItem> favouritePrograms() const override { return favouritePrograms_; }
    QList<OrvDataStorageItem> recordedPrograms() const override { return recorded; }
    QList<OrvDataStorageItem> olympicPrograms(int) const override { return {}; }
    QList<OrvDataStorageItem> programReminders() const override { return reminders; }
    QList<OrvDataStorageItem> allAvailablePrograms() const override
    {
        QList<OrvDataStorageItem> all;
        for (const QList<OrvDataStorageItem> &guide : guides)
            all += guide;
        return all;
    }
    bool hasMoreEPG(OrvId id) const override { return flag("hasMoreEPG", id); }
    bool hasMoreEPGInPast(OrvId id) const override { return flag("hasMoreEPGInPast", id); }
    void loadMoreEPGForChannel(OrvId channelId, bool past) override { epgLoads.append({channelId, past}); }

    // The guide row running at the application time, by halving.
    int currentRow(const QList<OrvDataStorageItem> &guide) const
    {
        const uint now = uint(orv_currentDateTime().toSecsSinceEpoch());
        const auto it = std::upper_bound(guide.cbegin(), guide.cend(), now,
                                         [](uint t, const OrvDataStorageItem &p) { return t < p.valueAsUInt("sdate"); });
        return int(it - guide.cbegin()) - 1;
    }
    OrvDataStorageItem guideRow(OrvId channelId, int offset) const
    {
        const auto it = guides.constFind(QString::number(channelId.value()));
        if (it == guides.cend())
            return {};
        const int row = currentRow(*it);
        if (row < 0 || row + offset < 0 || row + offset >= it->size())
            return {};
        return it->at(row + offset);
    }
    OrvDataStorageItem currentProgramForChannel(OrvId channelId) const override
    {
        const auto it = currentPrograms.constFind(channelId);
        return it != currentPrograms.cend() ? *it : guideRow(channelId, 0);
    }
    OrvDataStorageItem nextProgramForChannel(OrvId channelId) const override { return guideRow(channelId, 1); }
    OrvDataStorageItem previousProgramForChannel(OrvId channelId) const override { return guideRow(channelId, -1); }

    // Local times kept as the module keeps them.
    QDateTime beginTimeForProgram(const OrvDataStorageItem &p) const override
    {
        return p.isEmpty() ? QDateTime() : localTimes.localTime(p.valueAsUInt("sdate"));
    }
    QDateTime endTimeForProgram(const OrvDataStorageItem &p) const override
    {
        return p.isEmpty() ? QDateTime() : localTimes.localTime(p.valueAsUInt("fdate"));
    }
    float progressForProgram(const OrvDataStorageItem &p) const override { return OrvSdpProgram(p).progress(); }
    bool isProgramInProgress(const OrvDataStorageItem &p) const override { return OrvSdpProgram(p).inProgress(); }
    QVariant description(const OrvDataStorageItem &p, const QModelIndex &) override { return p.value("desc"); }
    OrvDataStorageItem genreForProgram(const OrvDataStorageItem &) const override { return {}; }
    OrvDataStorageItem programForId(OrvId) const override { return {}; }
    OrvDataStorageItem recordProgramForId(OrvId) const override { return {}; }
    int tstvDuration() const override { return 0; }
    QString timeShiftUrlForProgram(const OrvDataStorageItem &p) const override
    {
        return QStringLiteral("http://tstv.test/%1").arg(p.valueAsInt("id"));
    }
    bool isNotification(OrvId id) const override { return flag("isNotification", id); }
    int feedback(OrvId id) const override { return feedbacks.value(id); }
    bool setFeedback(OrvId id, int value) override
    {
        actions << QStringLiteral("setFeedback %1 %2").arg(id.value()).arg(value);
        if (actionsSucceed)
            feedbacks.insert(id, value);
        return actionsSucceed;
    }
    bool isArchiveProgram(OrvId id) const override { return flag("isArchiveProgram", id); }
    bool isProgramTSTVRecorded(const OrvDataStorageItem &p) const override
    {
        return flag("isProgramTSTVRecorded", OrvId(qint64(p.valueAsInt("id"))));
    }
    bool isProgramTSTVAvailable(const OrvDataStorageItem &) const override { return false; }
    bool isProgramPLAvailable(const OrvDataStorageItem &) const override { return false; }
    bool isProgramNPVRRecorded(OrvId id) const override { return flag("isProgramNPVRRecorded", id); }
    bool isProgramLPVRRecorded(OrvId id) const override { return flag("isProgramLPVRRecorded", id); }
    bool isProgramLPVRRecordedWithError(OrvId id) const override { return flag("isProgramLPVRRecordedWithError", id); }
    bool isProgramNPVRSheduledForRecord(OrvId id) const override { return flag("isProgramNPVRSheduledForRecord", id); }
    bool isProgramLPVRSheduledForRecord(OrvId id) const override { return flag("isProgramLPVRSheduledForRecord", id); }
    bool isProgramBundleSheduledForRecord(OrvId id) const override { return flag("isProgramBundleSheduledForRecord", id); }
    bool isLPVREnabled() const override { return false; }
    int recordIdForShedule(OrvId) const override { return 0; }
    qint64 lpvrRecordSize(OrvId) const override { return 0; }
    quint64 positionForTSTVorPVR(const OrvDataStorageItem &) const override { return 0; }
    bool isPpvProgram(const OrvDataStorageItem &) const override { return false; }
    bool isPpvProgramPurshased(const OrvDataStorageItem &) const override { return false; }
    int ppvProgramPrice(const OrvDataStorageItem &) const override { return -1; }

    bool act(const QString &what)
    {
        actions << what;
        return actionsSucceed;
    }
    bool addProgramReminder(const OrvDataStorageItem &p) override
    {
        return act(QStringLiteral("addProgramReminder %1").arg(p.valueAsInt("id")));
    }
    bool removeProgramReminder(OrvId id) override { return act(QStringLiteral("removeProgramReminder %1").arg(id.value())); }
    bool setProgramRecorded(const OrvDataStorageItem &p, bool on, PVRType type) override
    {
        return act(QStringLiteral("setProgramRecorded %1 %2 %3").arg(p.valueAsInt("id")).arg(on).arg(int(type)));
    }
    bool setProgramBundleRecorded(OrvId id, bool on) override
    {
        return act(QStringLiteral("setProgramBundleRecorded %1 %2").arg(id.value()).arg(on));
    }
    bool archiveRecordedProgram(OrvId id, bool on) override
    {
        return act(QStringLiteral("archiveRecordedProgram %1 %2").arg(id.value()).arg(on));
    }
    bool buyPpvProgram(OrvId id, const QString &external) override
    {
        return act(QStringLiteral("buyPpvProgram %1 %2").arg(id.value()).arg(external));
    }

    QList<OrvDataStorageItem> channels(const QString &subject, bool, bool) const override
    {
        return subject.isEmpty() ? channelList : channelsByGenre.value(QStringLiteral("subject:") + subject);
    }
    QList<OrvDataStorageItem> favouriteChannels() const override { return favourites; }
    QList<OrvDataStorageItem> channelsForTest(const QString &p) const override { return channelsByGenre.value("test:" + p); }
    bool hasChannelsForTest(const QString &p) const override { return !channelsForTest(p).isEmpty(); }
    QList<OrvDataStorageItem> channelsByPackage(const QString &p) const override { return channelsByGenre.value("package:" + p); }
    QList<OrvDataStorageItem> channelsWithCurrentProgramGenre(const QString &genre) const override
    {
        return genre == QLatin1String("ALL_CATEGORY") ? channelList : channelsByGenre.value("genre:" + genre);
    }
    QList<OrvDataStorageItem> channelsWithCurrentProgramCategory(const QString &category) const override
    {
        return channelsByGenre.value("category:" + category);
    }
    QList<OrvDataStorageItem> currentProgramsGenres() const override { return genres; }
    QList<OrvDataStorageItem> currentProgramsCategories() const override { return {}; }

    OrvDataStorageItem channelForId(OrvId id) const override
    {
        for (const OrvDataStorageItem &c : channelList) {
            if (c.valueAsInt("bcid") == id.value())
                return c;
        }
        return {};
    }
    OrvDataStorageItem channelForProgram(const OrvDataStorageItem &p) const override
    {
        return channelForId(OrvId(qint64(p.valueAsInt("c_id"))));
    }
    // Three digits at least, as the module writes them.
    QString channelNumberForId(OrvId id) const override
    {
        return QStringLiteral("%1").arg(channelIntegerNumberForId(id), 3, 10, QLatin1Char('0'));
    }
    int channelIntegerNumberForId(OrvId id) const override { return channelForId(id).valueAsInt("num"); }
    QString channelUrlForId(OrvId id) const override { return QStringLiteral("udp://239.0.0.%1:1234").arg(id.value()); }
    QString pipUrlForId(OrvId) const override { return {}; }
    bool isChannelAccessPermited(const OrvDataStorageItem &) const override { return true; }
    bool isChannelProtected(OrvId id) const override { return flag("isChannelProtected", id); }
    bool isChannelSubscribed(OrvId id) const override { return flag("isChannelSubscribed", id); }
    bool isTSTVEnabledForId(OrvId id) const override { return flag("isTSTVEnabledForId", id); }
    bool isTSTVCanBeEnabledForId(OrvId id) const override { return flag("isTSTVCanBeEnabledForId", id); }
    bool isPLEnabledForId(OrvId id) const override { return flag("isPLEnabledForId", id); }
    bool isPLCanBeEnabledForId(OrvId id) const override { return flag("isPLCanBeEnabledForId", id); }
    bool isNPVREnabledForId(OrvId id) const override { return flag("isNPVREnabledForId", id); }
    bool isPpvEnabledForId(OrvId id) const override { return flag("isPpvEnabledForId", id); }
    bool hasDvbUrl(OrvId) const override { return false; }
    bool isAudioPIDsSupported(OrvId) const override { return false; }
    bool isSubtitlesPIDsSupported(OrvId) const override { return false; }
    bool setChannelFavourite(int channelId, bool favourite) override
    {
        return act(QStringLiteral("setChannelFavourite %1 %2").arg(channelId).arg(favourite));
    }

    void emitEvent(OrvSDPBTVModuleEvent::Type type, const QVariantHash &values = {}, const QList<OrvDataStorageItem> &items = {})
    {
        OrvSDPBTVModuleEvent event(type);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            event.addData(it.key(), it.value());
        event.setItems(items);
        Q_EMIT changeEvent(event);
    }
};

#endif // BTVSOURCEDOUBLE_H
