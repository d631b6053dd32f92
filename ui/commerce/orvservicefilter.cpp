#include "commerce/orvservicefilter.h"

#include "platform/typed/sdpservice.h"

namespace {

bool conditionHolds(int condition, bool value)
{
    if (condition == Orv::ServiceFilter::Either)
        return true;
    return condition == Orv::ServiceFilter::MustBeTrue ? value : !value;
}

} // namespace

namespace Orv {

bool ServiceFilter::matches(const SdpService &service) const
{
    if (!types.isEmpty() && !types.contains(service.type()))
        return false;
    if (!conditionHolds(basic, service.isBasic()))
        return false;
    return conditionHolds(active, service.isActive());
}

bool ServiceFilter::operator()(const OrvDataStorageItem &item) const
{
    return !matches(SdpService(item));
}

} // namespace Orv
