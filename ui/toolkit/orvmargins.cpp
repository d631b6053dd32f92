#include "toolkit/orvmargins.h"

QMetaType OrvMargins::metaType()
{
    static const int id = qRegisterMetaType<OrvMargins>("OrvMargins");
    return QMetaType(id);
}
