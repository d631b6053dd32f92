#include "catalogue/views/serialmodelfactory.h"

namespace {

Zu::SerialModelFactory *s_serialModelFactory = nullptr;

} // namespace

namespace Zu {

SerialModelFactory *SerialModelFactory::instance()
{
    return s_serialModelFactory;
}

void SerialModelFactory::setInstance(SerialModelFactory *factory)
{
    s_serialModelFactory = factory;
}

} // namespace Zu
