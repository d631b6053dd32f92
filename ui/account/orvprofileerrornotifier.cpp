#include "account/orvprofileerrornotifier.h"

namespace {
OrvProfileErrorNotifier *s_profileErrorNotifier = nullptr;
}

OrvProfileErrorNotifier *OrvProfileErrorNotifier::instance()
{
    return s_profileErrorNotifier;
}

void OrvProfileErrorNotifier::setInstance(OrvProfileErrorNotifier *notifier)
{
    s_profileErrorNotifier = notifier;
}
