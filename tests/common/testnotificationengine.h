#ifndef TESTNOTIFICATIONENGINE_H
#define TESTNOTIFICATIONENGINE_H

// A notification queue that only keeps what it is given, in start-time
// order; it installs itself as the instance while it lives.

#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"

#include <QtCore/QList>

#include <algorithm>
#include <memory>

class TestNotificationEngine : public OrvNotificationEngine
{
public:
    TestNotificationEngine();
    ~TestNotificationEngine() override;

    QList<OrvNotification *> queue;
    bool takesNotificationKey = false;
    int notificationKeyPresses = 0;

    bool addNotification(OrvNotification *notification) override;
    void remove(const QString &id) override;
    bool onNotificationKeyPressed() override;
    const OrvNotification *find(const QString &id) const;
};

#endif // TESTNOTIFICATIONENGINE_H
