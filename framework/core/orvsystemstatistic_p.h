#ifndef ORVSYSTEMSTATISTIC_P_H
#define ORVSYSTEMSTATISTIC_P_H

#include <QtCore/QList>

class QTimer;

// Shared with implementations, which add their samples to the lists.
class OrvSystemStatisticPrivate
{
public:
    virtual ~OrvSystemStatisticPrivate() = default;

    int startCount = 0;
    QTimer *timer = nullptr;
    int lifeTime = 300;
    int phase = 0;
    // Newest first.
    QList<int> memory;
    QList<int> cpu;
    QList<int> avMemory;
    QList<int> allocErrors;
    int memoryCount = 0;
    int cpuCount = 0;
    int avMemoryCount = 0;
    int allocErrorsCount = 0;
    int limits[4] = {-1, -1, -1, -1};
    QList<int> cpuLevels;
    QList<int> memoryLevels;
};

#endif // ORVSYSTEMSTATISTIC_P_H
