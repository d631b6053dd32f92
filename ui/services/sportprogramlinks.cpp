#include "services/sportprogramlinks.h"

#include "models/orvprogramlistmodel.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <limits>

namespace Zu {

bool readSelectProgram(const QString &instructions, int *programId)
{
    const QUrl url(instructions);
    if (!url.isValid() || url.path() != QLatin1String("selectProgram"))
        return false;
    bool ok = false;
    const int id = QUrlQuery(url).queryItemValue(QStringLiteral("programId")).toInt(&ok);
    *programId = ok && id > 0 ? id : -1;
    return true;
}

QModelIndex programRow(const OrvProgramListModel &programs, int programId)
{
    if (programId <= 0)
        return QModelIndex();
    for (int row = 0; row < programs.rowCount(); ++row) {
        const QModelIndex index = programs.index(row, 0);
        if (programs.itemForIndex(index).valueAsInt("id", -1) == programId)
            return index;
    }
    return QModelIndex();
}

int sportReloadIntervalMs(int minutes)
{
    if (minutes <= 0)
        return 0;
    const qint64 ms = qint64(minutes) * 60 * 1000;
    return int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
}

} // namespace Zu
