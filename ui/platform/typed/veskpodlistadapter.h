#ifndef VESKPODLISTADAPTER_H
#define VESKPODLISTADAPTER_H

#include "platform/typed/veskobjlistadapter.h"

namespace vesk {

// Plain data records are appended the same way as objects.
template<typename L, typename R> using PodListAdapter = ObjListAdapter<L, R>;

} // namespace vesk

#endif // VESKPODLISTADAPTER_H
