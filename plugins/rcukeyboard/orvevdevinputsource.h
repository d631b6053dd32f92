#ifndef ORVEVDEVINPUTSOURCE_H
#define ORVEVDEVINPUTSOURCE_H

#include "orvrcuinputsource.h"

#include <memory>

// Key events of a Linux input event device. The hardware code of a key is the
// scan code (EV_MSC/MSC_SCAN) reported with it, as infra-red receivers of the
// kernel's remote-control core do, else the key code itself. Kernel repeats are
// marked with the repeat flag. A FIFO may stand in for the device.
class OrvEvdevInputSource : public OrvRcuInputSource
{
public:
    explicit OrvEvdevInputSource(const QString &path);
    ~OrvEvdevInputSource() override;

    bool open(QString *error) override;
    WaitResult waitForEvent(OrvRcuInputEvent *event) override;
    void wakeUp() override;
    void close() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVEVDEVINPUTSOURCE_H
