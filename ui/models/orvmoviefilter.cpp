#include "models/orvmoviefilter.h"

namespace Orv {

bool MovieFilter::filterByGroup = false;

} // namespace Orv
