#include "app/core/linktoaction.h"

#include <QtCore/QUrl>

namespace Zu {

bool isLinkToAction(const QString &action)
{
    const QUrl url(action, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.authority().isEmpty())
        return false;
    // The shell drops one leading "/" from the verb, no more.
    QString verb = url.path();
    if (verb.startsWith(QLatin1Char('/')))
        verb.remove(0, 1);
    return verb == QLatin1String("linkTo");
}

} // namespace Zu
