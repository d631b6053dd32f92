#include "app/core/linktoaction.h"

#include <QtCore/QUrl>

namespace Zu {

namespace {

// The verb of a local action string; empty when it is not one.
QString actionVerb(const QString &action)
{
    const QUrl url(action, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.authority().isEmpty())
        return QString();
    // The shell drops one leading "/" from the verb, no more.
    QString verb = url.path();
    if (verb.startsWith(QLatin1Char('/')))
        verb.remove(0, 1);
    return verb;
}

} // namespace

bool isLinkToAction(const QString &action)
{
    return actionVerb(action) == QLatin1String("linkTo");
}

bool isBannerLinkAction(const QString &action)
{
    const QString verb = actionVerb(action);
    return verb == QLatin1String("linkTo") || verb == QLatin1String("playChannel");
}

} // namespace Zu
