#ifndef SDPFRANCHISEPURCHASED_H
#define SDPFRANCHISEPURCHASED_H

#include "platform/typed/sdpfranchise.h"
#include "infrastructure/loaders/veskdomainevent.h"

namespace Sdp {

// A franchise was bought; posted on the domain event bus with class id 6.
class FranchisePurchased : public vesk::DomainEvent
{
public:
    enum {
        ClassId = 6
    };
    explicit FranchisePurchased(const Franchise &franchise) : vesk::DomainEvent(ClassId), m_franchise(franchise) { }
    const Franchise *franchise() const { return &m_franchise; }

private:
    Franchise m_franchise;
};

} // namespace Sdp

#endif // SDPFRANCHISEPURCHASED_H
