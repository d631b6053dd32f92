#ifndef ORVVIEWSCONTEXT_H
#define ORVVIEWSCONTEXT_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

class OrvApplication;
class QWidget;

// What the item views and render widgets need of the application around
// them: holding back remote-control keys, the animation lock and the
// cancelling of a widget's image requests.
class OrvViewsContext : public QObject
{
    Q_OBJECT
public:
    // Remembers the application object.
    explicit OrvViewsContext(QObject *parent = nullptr);
    ~OrvViewsContext() override;

    void suspendRCU();
    void resumeRCU();
    bool isRCUSuspended() const;

    virtual void lockAnimation() = 0;
    virtual void unlockAnimation() = 0;
    virtual void releaseResources(QWidget *widget) = 0;

private:
    QPointer<OrvApplication> m_application;
};

#endif // ORVVIEWSCONTEXT_H
