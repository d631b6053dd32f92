#ifndef ORVSDPVIEWSCONTEXT_H
#define ORVSDPVIEWSCONTEXT_H

#include "toolkit/orvviewscontext.h"

class OrvAnimationLock;
class OrvImageStorage;

// The program's views context: the process-wide animation lock and image
// storage.
class OrvSDPViewsContext : public OrvViewsContext
{
    Q_OBJECT
public:
    explicit OrvSDPViewsContext(QObject *parent = nullptr);

    // Taking the lock also aborts the pending image and description requests.
    void lockAnimation() override;
    void unlockAnimation() override;
    // Cancels every pending image request made for the widget.
    void releaseResources(QWidget *widget) override;

private:
    OrvAnimationLock *m_animationLock;
    OrvImageStorage *m_imageStorage;
};

// Makes the program's context (a child of the application object) and
// installs it in the item views and render widgets; once, at start-up,
// before any view is made.
void initGlobalViewsContext();

#endif // ORVSDPVIEWSCONTEXT_H
