#ifndef SDPMAPPEDVALUE_H
#define SDPMAPPEDVALUE_H

#include <QtCore/QString>

namespace Sdp {

// Single values read by a mapping ("orderId", "eventText", "accountGroup"
// and the like) are read into these holders and then handed to the caller's
// QString or int: a mapping names members of a record, never a bare value.
struct MappedText
{
    QString text;
};

struct MappedInt
{
    int value = 0;
};

} // namespace Sdp

#endif // SDPMAPPEDVALUE_H
