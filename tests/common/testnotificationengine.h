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
    TestNotificationEngine() { OrvNotificationEngine::setInstance(this); }
    ~TestNotificationEngine() override { qDeleteAll(queue); }

    QList<OrvNotification *> queue;
    bool takesNotificationKey = false;
    int notificationKeyPresses = 0;

    bool addNotification(OrvNotification *notification) override
    {
        auto later =
            std::upper_bound(queue.begin(), queue.end(), notification,
                             [](const OrvNotification *a, const OrvNotification *b) { return a->startTime() < b->startTime(); });
        queue.insert(later, notification);
        return true;
    }
    void remove(const QString &id) override
    {
        for (int i = queue.size() - 1; i >= 0; --i) {
            if (queue.at(i)->id() == id)
                delete queue.takeAt(i);
        }
        Q_EMIT removed(id);
    }
    bool onNotificationKeyPressed() override
    {
        ++notificationKeyPresses;
        return takesNotificationKey;
    }
    const OrvNotification *find(const QString &id) const
    {
        for (const OrvNotification *n : queue) {
            if (n->id() == id)
                return n;
        }
        return nullptr;
    }
};

#endif // TESTNOTIFICATIONENGINE_H
