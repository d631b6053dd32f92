#include "models/orvmoviefilter.h"

#include "core/orvtime.h"

#include <QtCore/QDateTime>

namespace Orv {

bool MovieFilter::filterByGroup = false;

void MovieFilter::saveCurrentTime() const
{
    currentTime = uint(orv_currentDateTime().toSecsSinceEpoch());
}

QString MovieFilter::sortFieldByOrder() const
{
    switch (sortOrder) {
    case 1:
    case 2:
        return QStringLiteral(" ORDER BY name, id");
    case 3:
        return QStringLiteral(" ORDER BY rating DESC, id");
    case 4:
        return QStringLiteral(" ORDER BY sDate DESC, id");
    default:
        return QString();
    }
}

} // namespace Orv
