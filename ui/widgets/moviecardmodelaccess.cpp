#include "widgets/moviecardmodelaccess.h"

namespace {
Zu::MovieCardModelFactory *s_movieCardModelFactory = nullptr;
} // namespace

namespace Zu {

MovieCardModelAccess::~MovieCardModelAccess() = default;

MovieCardModelFactory *MovieCardModelFactory::instance()
{
    return s_movieCardModelFactory;
}

void MovieCardModelFactory::setInstance(MovieCardModelFactory *factory)
{
    s_movieCardModelFactory = factory;
}

} // namespace Zu

#include "moc_moviecardmodelaccess.cpp"
