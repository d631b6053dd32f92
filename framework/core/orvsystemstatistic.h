#ifndef ORVSYSTEMSTATISTIC_H
#define ORVSYSTEMSTATISTIC_H

#include "core/orvobject.h"
#include "orvframework_export.h"

#include <QtCore/QList>

class OrvSystemStatisticPrivate;

// Samples the device's load once a second while started, keeps a sliding
// history and raises notifications when long-term means pass levels or
// limits. Implementations add the memory and CPU samples.
class ORVFRAMEWORK_EXPORT OrvSystemStatistic : public OrvObject
{
    Q_OBJECT
public:
    enum StatDataType : int { // fixed type: callers may pass values outside the list
        Memory = 0,
        Cpu = 1,
        AVMemory = 2,
        AllocErrors = 3
    };

    // Takes ownership of the private record.
    OrvSystemStatistic(OrvSystemStatisticPrivate *d, QObject *parent = nullptr);
    ~OrvSystemStatistic() override;

    static OrvSystemStatistic *instance();

    void start();
    void stop();

    void setLifeTime(int seconds);
    int lifeTime() const;

    int cpuUsage(int seconds) const;
    int memUsage(int seconds) const;
    int avMemUsage(int seconds) const;
    int maxCpuUsage(int seconds) const;
    int maxMemUsage(int seconds) const;
    int maxAVMemUsage(int seconds) const;
    int avMemAllocError(int seconds) const;

    void setLimit(StatDataType type, int value);
    int limit(StatDataType type) const;

    void addNotifyLevel(StatDataType type, int level);
    QList<int> notifyLevels(StatDataType type) const;

Q_SIGNALS:
    void watchdog(int type);
    void cpuNotification(int cpuUsage);
    void memoryNotification(int memUsage);

protected Q_SLOTS:
    virtual void onGetStat();

protected:
    OrvSystemStatisticPrivate *d_ptr;

private:
    Q_DISABLE_COPY(OrvSystemStatistic)
    static OrvSystemStatistic *m_instance;
};

#endif // ORVSYSTEMSTATISTIC_H
