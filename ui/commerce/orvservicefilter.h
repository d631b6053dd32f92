#ifndef ORVSERVICEFILTER_H
#define ORVSERVICEFILTER_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <algorithm>

namespace Orv {

class SdpService;

// A predicate over services by type, by the offer's basic flag and by
// activity on the account. A condition is 0 (must be false), 1 (must be
// true) or 2 (either); any other value acts as 0. A new filter accepts
// every service.
class ServiceFilter
{
public:
    enum Condition {
        MustBeFalse = 0,
        MustBeTrue = 1,
        Either = 2
    };

    bool matches(const SdpService &service) const;
    // Whether to remove the record: the negation of matches(), as eraseIf()
    // expects.
    bool operator()(const OrvDataStorageItem &item) const;

    // Type strings compared whole and case-sensitively; empty: any type.
    QVector<QString> types;
    int basic = Either;
    int active = Either;
};

// Removes in place the elements for which the predicate holds, keeping the
// order of the others.
template<typename Container, typename Predicate>
void eraseIf(Container &container, Predicate predicate)
{
    container.erase(std::remove_if(container.begin(), container.end(), predicate), container.end());
}

} // namespace Orv

#endif // ORVSERVICEFILTER_H
