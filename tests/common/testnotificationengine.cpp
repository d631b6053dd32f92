#include "testnotificationengine.h"

TestNotificationEngine::TestNotificationEngine()
{
    OrvNotificationEngine::setInstance(this);
}

TestNotificationEngine::~TestNotificationEngine()
{
    qDeleteAll(queue);
}

bool TestNotificationEngine::addNotification(OrvNotification *notification)
{
    auto later =
        std::upper_bound(queue.begin(), queue.end(), notification,
                         [](const OrvNotification *a, const OrvNotification *b) { return a->startTime() < b->startTime(); });
    queue.insert(later, notification);
    return true;
}

void TestNotificationEngine::remove(const QString &id)
{
    for (int i = queue.size() - 1; i >= 0; --i) {
        if (queue.at(i)->id() == id)
            delete queue.takeAt(i);
    }
    Q_EMIT removed(id);
}

bool TestNotificationEngine::onNotificationKeyPressed()
{
    ++notificationKeyPresses;
    return takesNotificationKey;
}

const OrvNotification *TestNotificationEngine::find(const QString &id) const
{
    for (const OrvNotification *n : queue) {
        if (n->id() == id)
            return n;
    }
    return nullptr;
}
