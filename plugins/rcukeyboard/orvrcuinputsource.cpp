#include "orvrcuinputsource.h"

OrvRcuInputSource::~OrvRcuInputSource() = default;
