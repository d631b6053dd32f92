#ifndef ORVDIRECTFBINPUTSOURCE_H
#define ORVDIRECTFBINPUTSOURCE_H

#include "orvrcuinputsource.h"

#include <memory>

// Key events of every DirectFB input device with keys, in global mode so that
// they arrive whatever has the focus.
class OrvDirectFbInputSource : public OrvRcuInputSource
{
public:
    OrvDirectFbInputSource();
    ~OrvDirectFbInputSource() override;

    bool open(QString *error) override;
    WaitResult waitForEvent(OrvRcuInputEvent *event) override;
    void wakeUp() override;
    void close() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVDIRECTFBINPUTSOURCE_H
