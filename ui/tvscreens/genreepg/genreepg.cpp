#include "tvscreens/genreepg/genreepg.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "livetv/orvsdpepg.h"

namespace Zu {

GenreEpg::GenreEpg(OrvSDP *client, OrvSDPBTVModule *tvModule, QObject *parent)
    : QObject(parent)
    , m_store(new OrvSdpEpg(client))
    , m_tv(tvModule)
{
    m_store->createSchema();
    m_store->createIndexes();
    // The collection selects by channel; passed programmes by their end.
    m_store->storage()->createIndexForKey("fdate");
    if (tvModule)
        connect(tvModule, &OrvSDPBTVModule::changeEvent, this, &GenreEpg::onTvModuleChangeEvent);
}

GenreEpg::~GenreEpg() = default;

void GenreEpg::setGenreId(int genreId)
{
    m_genreId = genreId;
}

int GenreEpg::genreId() const
{
    return m_genreId;
}

bool GenreEpg::isEnabled() const
{
    return m_genreId != -1;
}

OrvSdpEpg *GenreEpg::store() const
{
    return m_store.get();
}

QList<OrvDataStorageItem> GenreEpg::allPrograms() const
{
    return m_programs;
}

QList<OrvDataStorageItem> GenreEpg::allPassedPrograms() const
{
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    QList<OrvDataStorageItem> passed;
    for (const OrvDataStorageItem &program : m_programs) {
        if (program.value("fdate").toLongLong() < now)
            passed << program;
    }
    return passed;
}

OrvDataStorageItem GenreEpg::visibleProgram(int programId) const
{
    for (const OrvDataStorageItem &program : m_programs) {
        bool ok = false;
        if (program.valueAsString("id").toInt(&ok) == programId && ok)
            return program;
    }
    return OrvDataStorageItem();
}

void GenreEpg::onTvModuleChangeEvent(const OrvSDPBTVModuleEvent &event)
{
    if (event.type() != OrvSDPBTVModuleEvent::ChannelsLoaded || !m_tv)
        return;
    OrvDataStorageQueuedLoader *loader = m_tv->loader();
    // The collection runs after the load, in the loader's own order.
    if (m_store->loadEpgByGenre(loader, m_genreId))
        loader->addToQueue(OrvCallback(this, "updateAllVisiblePrograms"));
}

void GenreEpg::updateAllVisiblePrograms()
{
    if (!m_tv) {
        m_programs.clear();
        return;
    }
    m_programs = m_store->epgForChannels(m_tv->allVisibleChannels());
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "genre guide" << m_genreId << ":" << m_programs.size() << "programmes";
}

} // namespace Zu

#include "moc_genreepg.cpp"
