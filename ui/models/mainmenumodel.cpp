#include "models/mainmenumodel.h"

#include "moc_mainmenumodel.cpp"
