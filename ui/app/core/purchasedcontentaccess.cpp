#include "app/core/purchasedcontentaccess.h"

#include "moc_purchasedcontentaccess.cpp"
