#ifndef ORVLINUXSYSTEMSTATISTIC_P_H
#define ORVLINUXSYSTEMSTATISTIC_P_H

#include "core/orvsystemstatistic_p.h"

#include <QtCore/QString>

class OrvLinuxSystemStatisticPrivate : public OrvSystemStatisticPrivate
{
public:
    QString fileRoot = QStringLiteral("/");
    // Counters of the previous processor sample, in clock ticks.
    quint64 user = 0;
    quint64 nice = 0;
    quint64 system = 0;
    quint64 idle = 0;
};

#endif // ORVLINUXSYSTEMSTATISTIC_P_H
