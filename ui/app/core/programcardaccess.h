#ifndef ZU_PROGRAMCARDACCESS_H
#define ZU_PROGRAMCARDACCESS_H

class OrvDataStorageItem;
class QString;

namespace Zu {

// What the controller hands the programme card ("ProgramCard") once it is
// open: the programme and the screen its back key returns to. The card
// installs it; without one the card opens empty.
class ProgramCardAccess
{
public:
    virtual ~ProgramCardAccess() = default;

    virtual void openProgram(const OrvDataStorageItem &program, const QString &returnModule) = 0;

    // Not owned; null until the programme card exists.
    static ProgramCardAccess *instance();
    static void setInstance(ProgramCardAccess *access);
};

} // namespace Zu

#endif // ZU_PROGRAMCARDACCESS_H
