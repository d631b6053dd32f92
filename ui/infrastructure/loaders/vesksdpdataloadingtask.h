#ifndef VESKSDPDATALOADINGTASK_H
#define VESKSDPDATALOADINGTASK_H

#include "infrastructure/loaders/veskdataloadingtask.h"

class OrvSdpAnswer;

namespace vesk {

class AbstractCreator;
class SdpXmlReader;
class XmlMapping;

// A platform loading task: reads its answers with its own SdpXmlReader and
// turns a non-zero answer code into error type 3 of its result.
class SdpDataLoadingTask : public DataLoadingTask
{
public:
    explicit SdpDataLoadingTask(XmlMapping *mapping);
    explicit SdpDataLoadingTask(const QUrl &url);
    ~SdpDataLoadingTask() override;

    const OrvSdpAnswer *sdpAnswer() const;
    SdpXmlReader *reader() const { return m_reader; }
    AbstractCreator *dataAdaptor() const;
    // Owned by the reader from then on.
    void setDataAdaptor(AbstractCreator *creator);

    void onFinished() override;
    // Refused: the task owns its reader.
    DataLoadingTask *clone() const override { return nullptr; }

private:
    void init(XmlMapping *mapping);
    SdpXmlReader *m_reader = nullptr;
};

} // namespace vesk

#endif // VESKSDPDATALOADINGTASK_H
