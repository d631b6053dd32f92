#include "infrastructure/loaders/vesksdpdataloadingtask.h"

#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/loaders/veskabstractcreator.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"

namespace vesk {

SdpDataLoadingTask::SdpDataLoadingTask(XmlMapping *mapping)
{
    init(mapping);
}

SdpDataLoadingTask::SdpDataLoadingTask(const QUrl &url)
{
    init(nullptr);
    addUrl(url);
}

SdpDataLoadingTask::~SdpDataLoadingTask() = default;

void SdpDataLoadingTask::init(XmlMapping *mapping)
{
    m_reader = new SdpXmlReader(mapping);
    ownParser(m_reader);
}

const OrvSdpAnswer *SdpDataLoadingTask::sdpAnswer() const
{
    return m_reader->sdpAnswer();
}

AbstractCreator *SdpDataLoadingTask::dataAdaptor() const
{
    return m_reader->itemCreator();
}

void SdpDataLoadingTask::setDataAdaptor(AbstractCreator *creator)
{
    AbstractCreator *previous = m_reader->itemCreator();
    m_reader->setItemCreator(creator);
    if (previous != creator)
        delete previous;
}

void SdpDataLoadingTask::onFinished()
{
    Orv::AsyncTaskResult *result = asyncTaskResult();
    const OrvSdpAnswer *answer = m_reader->sdpAnswer();
    if (!result->hasError() && answer->code != 0) {
        result->setErrorType(Orv::AsyncTaskResult::SdpError);
        result->setErrorCode(answer->code);
        result->setErrorString(answer->message);
    }
}

} // namespace vesk
