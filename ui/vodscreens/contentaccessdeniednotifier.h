#ifndef ZU_VOD_PRESENTATION_CONTENTACCESSDENIEDNOTIFIER_H
#define ZU_VOD_PRESENTATION_CONTENTACCESSDENIEDNOTIFIER_H

#include "infrastructure/loaders/veskdomainevent.h"

namespace Zu {

class NotificationsCollectionAccess;

namespace Vod {

namespace Domain {
class ContentAccessDenied;
}

namespace Presentation {

// Tells the user why a purchase was refused: subscribed to the refusals on
// the process-wide domain event bus for its whole life. The collection is
// not owned; with none, the two notices it shows are dropped. GUI thread
// only.
class ContentAccessDeniedNotifier : public vesk::IDomainEventSubscriber
{
public:
    explicit ContentAccessDeniedNotifier(NotificationsCollectionAccess *notifications);
    ~ContentAccessDeniedNotifier() override;

    void handleDomainEvent(vesk::DomainEvent *event) override;
    void onContentAccessDenied(Domain::ContentAccessDenied *event);

private:
    ContentAccessDeniedNotifier(const ContentAccessDeniedNotifier &) = delete;
    ContentAccessDeniedNotifier &operator=(const ContentAccessDeniedNotifier &) = delete;

    NotificationsCollectionAccess *m_notifications;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_CONTENTACCESSDENIEDNOTIFIER_H
