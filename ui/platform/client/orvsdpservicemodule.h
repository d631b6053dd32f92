#ifndef ORVSDPSERVICEMODULE_H
#define ORVSDPSERVICEMODULE_H

#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QObject>

// The base of the feature modules that keep platform data.
class OrvSDPServiceModule : public QObject
{
    Q_OBJECT
public:
    explicit OrvSDPServiceModule(QObject *parent = nullptr);
    ~OrvSDPServiceModule() override;

Q_SIGNALS:
    void initialLoadFinished();
    void changeEvent(OrvSDPModuleEvent event);
};

#endif // ORVSDPSERVICEMODULE_H
