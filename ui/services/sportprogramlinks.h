#ifndef ZU_SPORTPROGRAMLINKS_H
#define ZU_SPORTPROGRAMLINKS_H

#include <QtCore/QModelIndex>
#include <QtCore/QString>

class OrvProgramListModel;

namespace Zu {

// What the sports screens share: the programme id of a
// "selectProgram?programId=<id>" instruction (false for any other
// instruction; -1 for an id that is no positive 32-bit number), the row of
// a programme in a list (invalid when it is not there), and a reload
// interval in milliseconds from minutes, held within int.
bool readSelectProgram(const QString &instructions, int *programId);
QModelIndex programRow(const OrvProgramListModel &programs, int programId);
int sportReloadIntervalMs(int minutes);

} // namespace Zu

#endif // ZU_SPORTPROGRAMLINKS_H
