#ifndef ORVADULTDURATIONLIMIT_H
#define ORVADULTDURATIONLIMIT_H

#include "account/orvplaybackdurationlimit.h"

// The budget of one uninterrupted stretch of viewing at the highest access
// level opened above the profile's own level. It has no daily rule: it
// starts again from 0 as soon as the stretch ends.
class OrvAdultDurationLimit : public OrvPlaybackDurationLimit
{
public:
    static constexpr int DefaultLimit = 2 * 3600;

    explicit OrvAdultDurationLimit(OrvProfileDataChangeListener *listener);
    OrvAdultDurationLimit(int limit, OrvProfileDataChangeListener *listener);
    using OrvPlaybackDurationLimit::operator=;

    void updateConsumedDuration(int msecs) override;
};

#endif // ORVADULTDURATIONLIMIT_H
