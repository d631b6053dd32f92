#ifndef ORVLINUXSYSTEMSTATISTIC_H
#define ORVLINUXSYSTEMSTATISTIC_H

#include "core/orvsystemstatistic.h"
#include "orvframework_export.h"

#include <QtCore/QString>

class OrvLinuxSystemStatisticPrivate;

// Adds one memory sample from /proc/meminfo and one processor sample from
// /proc/stat, in whole percent, on every tick of the base's timer.
class ORVFRAMEWORK_EXPORT OrvLinuxSystemStatistic : public OrvSystemStatistic
{
    Q_OBJECT
public:
    // fileRoot prefixes /proc/meminfo and /proc/stat.
    explicit OrvLinuxSystemStatistic(QObject *parent = nullptr, const QString &fileRoot = QStringLiteral("/"));
    // For subclasses that bring their own private part (ownership passes).
    OrvLinuxSystemStatistic(OrvLinuxSystemStatisticPrivate &d, QObject *parent);
    ~OrvLinuxSystemStatistic() override;

protected Q_SLOTS:
    void onGetStat() override;

protected:
    void getMemStat();
    void getCpuStat();

private:
    Q_DISABLE_COPY(OrvLinuxSystemStatistic)
    OrvLinuxSystemStatisticPrivate *d_func() const;
};

#endif // ORVLINUXSYSTEMSTATISTIC_H
