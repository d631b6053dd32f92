#ifndef ZU_LINKTOACTION_H
#define ZU_LINKTOACTION_H

#include <QtCore/QString>

namespace Zu {

// Whether the action string only opens content ("linkTo?..."; the shell
// reads "/linkTo?..." the same way, as banners build it). Links that come
// with recommended content or banners are data from outside: anything else
// (a shell verb such as a restart) must not run from them.
bool isLinkToAction(const QString &action);
// Whether the action string is one a promotion banner builds: "linkTo" or
// "playChannel", read the same way.
bool isBannerLinkAction(const QString &action);

} // namespace Zu

#endif // ZU_LINKTOACTION_H
