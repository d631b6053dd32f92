#include "infrastructure/loaders/veskdataloadingtask.h"

#include "infrastructure/loaders/veskabstractdataparser.h"

namespace vesk {

DataLoadingTask::DataLoadingTask() = default;

DataLoadingTask::DataLoadingTask(AbstractDataParser *parser) : m_parser(parser)
{ }

DataLoadingTask::DataLoadingTask(const QUrl &url, AbstractDataParser *parser) : m_parser(parser)
{
    m_urls.append(url);
}

DataLoadingTask::DataLoadingTask(const DataLoadingTask &other)
    : m_urls(other.m_urls)
    , m_parser(other.m_parser)
    , m_operation(other.m_operation)
    , m_connectionId(other.m_connectionId)
    , m_finishedListener(other.m_finishedListener)
    , m_finishedListenerData(other.m_finishedListenerData)
    , m_params(other.m_params)
    , m_result(other.m_result)
    , m_ownsParser(false)
    , m_callback(other.m_callback)
{ }

DataLoadingTask::~DataLoadingTask()
{
    if (m_ownsParser)
        delete m_parser;
}

void DataLoadingTask::addUrl(const QUrl &url)
{
    m_urls.append(url);
}

QUrl DataLoadingTask::firstUrl() const
{
    return m_urls.isEmpty() ? QUrl() : m_urls.first();
}

void DataLoadingTask::removeFirstUrl()
{
    if (!m_urls.isEmpty())
        m_urls.removeFirst();
}

void DataLoadingTask::setParser(AbstractDataParser *parser)
{
    m_parser = parser;
}

void DataLoadingTask::ownParser(AbstractDataParser *parser)
{
    if (m_ownsParser && m_parser != parser)
        delete m_parser;
    m_parser = parser;
    m_ownsParser = true;
}

void DataLoadingTask::setFinishedListener(FinishedListener *listener)
{
    m_finishedListener = listener;
}

void DataLoadingTask::setFinishedListener(FinishedListener *listener, void *data)
{
    m_finishedListener = listener;
    m_finishedListenerData = data;
}

DataLoadingTask *DataLoadingTask::addParam(const QByteArray &name, const QVariant &value)
{
    m_params.insert(name, value);
    return this;
}

QVariant DataLoadingTask::param(const QByteArray &name) const
{
    return m_params.value(name);
}

void DataLoadingTask::setCallback(const OrvCallback &callback)
{
    m_callback = callback;
}

bool DataLoadingTask::invokeCallback()
{
    return m_callback.invoke();
}

bool DataLoadingTask::read(QIODevice *device, const QUrl &url)
{
    Q_UNUSED(url);
    return m_parser ? m_parser->read(device) : false;
}

void DataLoadingTask::onFinished()
{ }

void DataLoadingTask::notifyFinished()
{
    if (m_finishedListener)
        m_finishedListener->onLoadingFinished(m_finishedListenerData);
    onFinished();
    m_result.notifyReady();
}

DataLoadingTask *DataLoadingTask::clone() const
{
    return new DataLoadingTask(*this);
}

} // namespace vesk
