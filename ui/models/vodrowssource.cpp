#include "models/vodrowssource.h"

#include "moc_vodrowssource.cpp"
