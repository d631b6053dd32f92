#ifndef DRALOSDK_HWSENSORS_H
#define DRALOSDK_HWSENSORS_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace DraloSdk {

// The board's sensors. An unknown identifier reads as invalid and unnamed.
class HwSensors
{
public:
    static HwSensors *instance();

    QList<int> list() const;
    QVariant get(int id) const;
    QString toString(int id) const;

    HwSensors(const HwSensors &) = delete;
    HwSensors &operator=(const HwSensors &) = delete;

private:
    HwSensors() = default;
};

} // namespace DraloSdk

#endif // DRALOSDK_HWSENSORS_H
