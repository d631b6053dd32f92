#ifndef VODMODULELOOKUP_H
#define VODMODULELOOKUP_H

#include "operations/vodlookup.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

namespace Zu {

// The catalogue lookups of the operator's notices over the program's VOD
// module: names and existence as the module holds them now; empty answers
// once the module is gone.
class VodModuleLookup : public VodLookup
{
public:
    explicit VodModuleLookup(OrvSDPVodModule *module);

    QString movieName(int movieId) const override;
    QString seasonName(int seasonId) const override;
    bool isMovieExists(int movieId) const override;
    bool containsGenre(int genreId) const override;
    bool isSerialExist(int serialId) const override;

private:
    QPointer<OrvSDPVodModule> m_module;
};

} // namespace Zu

#endif // VODMODULELOOKUP_H
