#include "operations/controlcommand.h"

#include "infrastructure/helpers/orvsplitstring.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {

ControlCommand ControlCommand::parse(const QString &paramString)
{
    ControlCommand command;
    const QUrl url(paramString);
    const QUrlQuery query(url);
    auto item = [&query](const char *name) { return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
    if (item("commandType") != QLatin1String("Control"))
        return command;
    const QString name = item("commandName");
    if (name == QLatin1String("preorderedContentPurchased")) {
        command.kind = PreorderedContentPurchased;
        command.movieIds = Utils::splitString(item("movieIds"), ",");
        command.seasonIds = Utils::splitString(item("seasonIds"), ",");
    } else if (name == QLatin1String("preorderedError")) {
        command.kind = PreorderedError;
        command.contentId = item("id").toInt();
        command.code = item("code").toInt();
        command.contentType = item("type") == QLatin1String("CONTENTBUNDLE") ? Sdp::ContentSeason : Sdp::ContentMovie;
    } else if (name == QLatin1String("promocodeDeactivated")) {
        command.kind = PromocodeDeactivated;
        command.promoCode = Sdp::parsePromoCodeFromCommand(url);
    }
    return command;
}

} // namespace Zu
