#include "app/core/linktoaction.h"

#include <QtCore/QUrl>

namespace Zu {

bool isLinkToAction(const QString &action)
{
    const QUrl url(action, QUrl::StrictMode);
    return url.isValid() && url.scheme().isEmpty() && url.authority().isEmpty()
        && url.path() == QLatin1String("linkTo");
}

} // namespace Zu
