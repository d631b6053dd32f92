#ifndef ORVPROMOBUNDLEOBJECT_H
#define ORVPROMOBUNDLEOBJECT_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvsdpbanner.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvSDPPromoModule;
class QTimer;

// The banners of one place of the interface: finds the schedule of the place
// that runs now, builds a weighted, shuffled rotation of the banners that may
// be shown, and moves to the next one every "duration" seconds until the
// schedule's window ends, when it chooses the schedule again. Screens start()
// it while they show and stop() it when they leave; bundles of popup places
// never rotate.
//
// Timers run on application time (fast time shortens them). A wait longer
// than a timer can hold (about 24.8 days) wakes at the longest it can and
// waits again for the rest. The shuffle is seeded with application time.
// GUI thread only.
class OrvPromoBundleObject : public QObject
{
    Q_OBJECT
public:
    static const char PopupBannerInterfaceId[];
    // Weights above this count as this, so a banner cannot flood the list.
    static constexpr int MaxBannerWeight = 100;
    // The rotation never grows beyond this many entries.
    static constexpr int MaxRotationLength = 10000;

    // With the program's promotions module.
    explicit OrvPromoBundleObject(QObject *parent = nullptr);
    // The module is not owned and must outlive the bundle.
    OrvPromoBundleObject(OrvSDPPromoModule *module, QObject *parent);
    ~OrvPromoBundleObject() override;

    QString interfaceId() const { return m_interfaceId; }
    void setInterfaceId(const QString &interfaceId);
    void start();
    void stop();
    bool isEnabled() const { return m_enabled; }
    void setRotationEnabled(bool enabled);

    bool containsPromos() const { return !m_rotation.isEmpty(); }
    OrvDataStorageItem currentPromo() const;
    OrvSdpBanner currentBanner() const;
    int currentPromoIndex() const { return m_currentIndex; }
    // The banner ids in rotation order, each as often as its weight.
    QList<int> rotationList() const { return m_rotation; }
    OrvDataStorageItem currentSchedule() const { return m_currentSchedule; }

Q_SIGNALS:
    void currentPromoChanged();

public Q_SLOTS:
    void update();
    void updateCurrentSchedule();
    void invalidateCurrentItem();

private:
    bool checkAndRepairShedule(OrvDataStorageItem &schedule) const;
    // The daily or whole window of a schedule; false when it is not valid
    // today.
    bool scheduleWindow(const OrvDataStorageItem &schedule, qint64 *start, qint64 *end) const;
    void generatePromoRotationList();
    bool promoShouldBeHidden(const OrvDataStorageItem &banner) const;
    void resetPromoIndexToFirst();
    void setCurrentPromoIndex(int index);
    void scheduleNextUpdate(qint64 secondsAhead);
    void schedulePromoRotation();
    void updateCurrentPromo();

    OrvSDPPromoModule *m_module;
    QString m_interfaceId;
    QList<OrvDataStorageItem> m_schedules;
    OrvDataStorageItem m_currentSchedule;
    qint64 m_windowStart = 0;
    qint64 m_windowEnd = 0;
    QList<int> m_rotation;
    int m_currentIndex = -1;
    bool m_enabled = false;
    bool m_rotationEnabled = true;
    QTimer *m_rotationTimer;
    QTimer *m_updateTimer;
    // When the current banner's time is up; a rotation timer that woke
    // before it (a capped interval) waits again.
    qint64 m_rotationDue = 0;
};

// Stops the timer and sets the interval when it differs from the timer's.
void setTimerInterval(QTimer *timer, int interval);
// Shuffles in place with a generator seeded with seed.
void shuffleQList(QList<int> &list, quint32 seed);

#endif // ORVPROMOBUNDLEOBJECT_H
