#include "operations/vodmodulelookup.h"

#include "vod/orvsdpvodmodule.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"

namespace Zu {

VodModuleLookup::VodModuleLookup(OrvSDPVodModule *module) : m_module(module) { }

QString VodModuleLookup::movieName(int movieId) const
{
    return m_module ? m_module->movie(OrvId(qint64(movieId))).valueAsString("name") : QString();
}

QString VodModuleLookup::seasonName(int seasonId) const
{
    if (!m_module || !m_module->seasonStorage())
        return QString();
    return m_module->seasonStorage()->seasonById(seasonId).record().valueAsString("name");
}

bool VodModuleLookup::isMovieExists(int movieId) const
{
    return m_module && !m_module->movie(OrvId(qint64(movieId))).isEmpty();
}

bool VodModuleLookup::containsGenre(int genreId) const
{
    return m_module && m_module->containsGenre(genreId);
}

bool VodModuleLookup::isSerialExist(int serialId) const
{
    return m_module && m_module->serialStorage() && m_module->serialStorage()->isSerialExist(serialId);
}

} // namespace Zu
