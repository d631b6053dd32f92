#include "models/promobandmodel.h"

#include "moc_promobandmodel.cpp"
