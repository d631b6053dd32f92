#ifndef VESKLOADINGTASKWITHCREATOR_H
#define VESKLOADINGTASKWITHCREATOR_H

#include "infrastructure/loaders/veskdataloadingtask.h"

#include <QtCore/QMap>

namespace vesk {

class AbstractCreator;
class SdpXmlReader;

// A loading task that lends its reader another item creator per address.
class LoadingTaskWithCreator : public DataLoadingTask
{
public:
    explicit LoadingTaskWithCreator(SdpXmlReader *reader);
    ~LoadingTaskWithCreator() override;

    void setReader(SdpXmlReader *reader);
    SdpXmlReader *reader() const { return m_reader; }
    using DataLoadingTask::addUrl;
    // The creator is owned; a second one for the same address replaces it.
    void addUrl(const QUrl &url, AbstractCreator *creator);

    bool read(QIODevice *device, const QUrl &url) override;
    // Refused when it holds creators: they cannot have two owners.
    DataLoadingTask *clone() const override;

private:
    // Creators are not copied.
    LoadingTaskWithCreator(const LoadingTaskWithCreator &other);
    SdpXmlReader *m_reader = nullptr;
    QMap<QUrl, AbstractCreator *> m_creators;
};

} // namespace vesk

#endif // VESKLOADINGTASKWITHCREATOR_H
