// The programme card as the links open it, until the playback entry points
// are in.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "core/orvlogmessage.h"

namespace Zu {

void ApplicationControllerPrivate::openProgramCard(const OrvDataStorageItem &program, const QString &returnModule)
{
    q_ptr->activateModule(QStringLiteral("ProgramCard"), QString());
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no programme card screen: programme"
                                               << program.valueAsInt("id") << "not shown for" << returnModule;
}

} // namespace Zu
