#include "infrastructure/loaders/veskloadingtaskwithcreator.h"

#include "infrastructure/loaders/veskabstractcreator.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"

namespace vesk {

LoadingTaskWithCreator::LoadingTaskWithCreator(SdpXmlReader *reader) : DataLoadingTask(reader), m_reader(reader)
{ }

LoadingTaskWithCreator::LoadingTaskWithCreator(const LoadingTaskWithCreator &other)
    : DataLoadingTask(other)
    , m_reader(other.m_reader)
{ }

LoadingTaskWithCreator::~LoadingTaskWithCreator()
{
    qDeleteAll(m_creators);
}

void LoadingTaskWithCreator::setReader(SdpXmlReader *reader)
{
    m_reader = reader;
    setParser(reader);
}

void LoadingTaskWithCreator::addUrl(const QUrl &url, AbstractCreator *creator)
{
    DataLoadingTask::addUrl(url);
    AbstractCreator *previous = m_creators.value(url, nullptr);
    if (previous && previous != creator)
        delete previous;
    m_creators.insert(url, creator);
}

bool LoadingTaskWithCreator::read(QIODevice *device, const QUrl &url)
{
    AbstractCreator *creator = m_creators.value(url, nullptr);
    if (!creator || !m_reader)
        return DataLoadingTask::read(device, url);
    AbstractCreator *own = m_reader->itemCreator();
    m_reader->setItemCreator(creator);
    const bool result = m_reader->read(device);
    m_reader->setItemCreator(own);
    return result;
}

DataLoadingTask *LoadingTaskWithCreator::clone() const
{
    if (!m_creators.isEmpty())
        return nullptr;
    return new LoadingTaskWithCreator(*this);
}

} // namespace vesk
