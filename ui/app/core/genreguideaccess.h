#ifndef ZU_GENREGUIDEACCESS_H
#define ZU_GENREGUIDEACCESS_H

class OrvDataStorageItem;

namespace Zu {

// A programme guide of one genre (the football and the Olympic guides), as
// the shell's links ask it. The guides install themselves through
// Zu::ApplicationServices; without one no programme belongs to a guide.
class GenreGuideAccess
{
public:
    virtual ~GenreGuideAccess() = default;

    virtual bool isEnabled() const = 0;
    // The guide's programme with the id when it is shown; empty otherwise.
    virtual OrvDataStorageItem visibleProgram(int programId) const = 0;
};

} // namespace Zu

#endif // ZU_GENREGUIDEACCESS_H
