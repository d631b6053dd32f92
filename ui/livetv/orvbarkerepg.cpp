#include "livetv/orvbarkerepg.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "infrastructure/loaders/veskabstractcreator.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include <QtCore/QUrl>
#include <QtCore/QVector>

#include <algorithm>

namespace Orv {

namespace {

bool startsBefore(const BarkerProgramPOD *a, const BarkerProgramPOD *b)
{
    return a->sdate < b->sdate;
}

unsigned int nowSeconds()
{
    return unsigned(orv_currentDateTime().toSecsSinceEpoch());
}

} // namespace

class BarkerEpgPrivate
{
public:
    ~BarkerEpgPrivate() { qDeleteAll(programs); }

    int channelId = -1;
    QVector<BarkerProgramPOD *> programs;
    bool loaded = false;
    QDate lastLoadingDate;
    int active = -1;
    unsigned int activeEnd = 0;
    // Loads of an older generation are dropped when they end.
    int generation = 0;

    // Index of the first programme that starts after the time.
    int firstStartingAfter(unsigned int time) const
    {
        auto it = std::upper_bound(programs.cbegin(), programs.cend(), time,
                                   [](unsigned int t, const BarkerProgramPOD *p) { return t < p->sdate; });
        return int(it - programs.cbegin());
    }
    void clearPrograms()
    {
        qDeleteAll(programs);
        programs.clear();
        active = -1;
        activeEnd = 0;
    }
    void load(OrvSDP *client, const QDate &day, const std::shared_ptr<BarkerEpgPrivate> &self);
};

// One load: it reads into its own list and hands the programmes over when
// it ends, if the guide still exists and still wants them. The task owns
// it as its parser.
class BarkerEpgLoad : public vesk::AbstractDataParser,
                      public vesk::DataLoadingTask::FinishedListener,
                      public vesk::AbstractCreator
{
public:
    BarkerEpgLoad(const std::shared_ptr<BarkerEpgPrivate> &guide, const QDate &day)
        : guide(guide)
        , generation(guide->generation)
        , day(day)
    {
        reader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("barkerEpg")));
    }
    ~BarkerEpgLoad() override
    {
        // The reader does not own its creator (this).
        reader.setItemCreator(nullptr);
        qDeleteAll(programs);
    }

    bool read(QIODevice *device) override
    {
        reader.setItemCreator(this);
        return reader.read(device);
    }
    void *create() override
    {
        auto *program = new BarkerProgramPOD;
        programs.append(program);
        return program;
    }
    void onLoadingFinished(void *) override
    {
        std::shared_ptr<BarkerEpgPrivate> d = guide.lock();
        if (!d || d->generation != generation)
            return;
        d->loaded = true;
        std::stable_sort(programs.begin(), programs.end(), startsBefore);
        d->programs += programs;
        programs.clear();
        std::stable_sort(d->programs.begin(), d->programs.end(), startsBefore);
        d->active = -1;
        d->activeEnd = 0;
        OrvLogMessage(OrvLog::Info, OrvLog::Tv)
            << "BARKER_EPG:" << int(d->programs.size()) << "programs loaded for channelId" << d->channelId << "for"
            << QStringLiteral("\"%1\"").arg(day.toString(Qt::ISODate));
    }

    std::weak_ptr<BarkerEpgPrivate> guide;
    int generation;
    QDate day;
    vesk::SdpXmlReader reader;
    QVector<BarkerProgramPOD *> programs;
};

void BarkerEpgPrivate::load(OrvSDP *client, const QDate &day, const std::shared_ptr<BarkerEpgPrivate> &self)
{
    if (!client || !client->loader())
        return;
    const QString request = OrvSDPAPI::Epg::listBarkerEpgForChannel(channelId, day, client->account().locationId);
    auto *load = new BarkerEpgLoad(self, day);
    auto *task = new vesk::DataLoadingTask;
    task->ownParser(load);
    task->addUrl(QUrl(client->getUrl(request)));
    task->setFinishedListener(load);
    client->loader()->add(task);
    client->loader()->start();
}

BarkerEpg::BarkerEpg() : d(std::make_shared<BarkerEpgPrivate>())
{ }

BarkerEpg::~BarkerEpg() = default;

void BarkerEpg::setChannelId(int channelId)
{
    d->channelId = channelId;
}

int BarkerEpg::channelId() const
{
    return d->channelId;
}

bool BarkerEpg::isEmpty() const
{
    return d->programs.isEmpty();
}

int BarkerEpg::size() const
{
    return d->programs.size();
}

BarkerProgramPOD *BarkerEpg::programAt(int index) const
{
    return index >= 0 && index < d->programs.size() ? d->programs.at(index) : nullptr;
}

bool BarkerEpg::isLoaded() const
{
    return d->loaded;
}

QDate BarkerEpg::lastLoadingDate() const
{
    return d->lastLoadingDate;
}

bool BarkerEpg::isOutdated() const
{
    return !d->lastLoadingDate.isValid() || d->lastLoadingDate < orv_currentDate();
}

bool BarkerEpg::isValid() const
{
    return isLoaded() && !isOutdated();
}

BarkerProgramPOD *BarkerEpg::activeProgram()
{
    const unsigned int now = nowSeconds();
    if (now >= d->activeEnd) {
        const int next = d->firstStartingAfter(now);
        d->active = -1;
        d->activeEnd = 0;
        if (next > 0 && now < d->programs.at(next - 1)->fdate) {
            d->active = next - 1;
            d->activeEnd = d->programs.at(next - 1)->fdate;
        }
    }
    return programAt(d->active);
}

BarkerProgramPOD *BarkerEpg::nextStartingProgram() const
{
    return programAt(d->firstStartingAfter(nowSeconds()));
}

bool BarkerEpg::reloadForToday(OrvSDP *client)
{
    if (d->channelId == -1)
        return false;
    clear();
    d->lastLoadingDate = orv_currentDate();
    d->load(client, d->lastLoadingDate, d);
    return true;
}

bool BarkerEpg::removeBeforeTodayAndLoadForTomorrow(OrvSDP *client)
{
    if (d->channelId == -1)
        return false;
    const QDate today = orv_currentDate();
    removeProgramsFinishedBefore(today.startOfDay());
    d->lastLoadingDate = today.addDays(1);
    d->load(client, d->lastLoadingDate, d);
    return true;
}

bool BarkerEpg::update(OrvSDP *client)
{
    if (isLoaded() && !isOutdated())
        return false;
    return reloadForToday(client);
}

void BarkerEpg::removeProgramsFinishedBefore(const QDateTime &time)
{
    const qint64 limit = time.toSecsSinceEpoch();
    int finished = 0;
    while (finished < d->programs.size() && qint64(d->programs.at(finished)->fdate) < limit)
        ++finished;
    for (int i = 0; i < finished; ++i)
        delete d->programs.at(i);
    d->programs.remove(0, finished);
    d->active = -1;
    d->activeEnd = 0;
}

void BarkerEpg::addProgram(BarkerProgramPOD *program)
{
    if (!program)
        return;
    d->programs.append(program);
    d->active = -1;
    d->activeEnd = 0;
}

void BarkerEpg::clear()
{
    ++d->generation;
    d->clearPrograms();
    d->loaded = false;
    d->lastLoadingDate = QDate();
}

} // namespace Orv
