#include "platform/client/orvsdpaccount.h"

const char OrvSDPAccount::ACCOUNT_TYPE_HOTEL[] = "hotel";
const char OrvSDPAccount::ACCOUNT_TYPE_LEGAL[] = "legal";
const char OrvSDPAccount::ACCOUNT_TYPE_TEMPORARY[] = "unknown";
const char OrvSDPAccount::ACCOUNT_TYPE_CORPTV[] = "corp";

OrvSDPAccount::State OrvSDPAccount::accountStateForExternalId(const QString &text)
{
    if (text == QLatin1String("ACTIVE"))
        return Active;
    if (text == QLatin1String("CLOSED"))
        return Closed;
    if (text == QLatin1String("BLOCKED"))
        return Blocked;
    if (text == QLatin1String("SELFBLOCKED"))
        return SelfBlocked;
    return Unknown;
}

QString OrvSDPAccount::externalIdForAccountState(int state)
{
    switch (state) {
    case Active: return QStringLiteral("ACTIVE");
    case Blocked: return QStringLiteral("BLOCKED");
    case SelfBlocked: return QStringLiteral("SELFBLOCKED");
    case Closed: return QStringLiteral("CLOSED");
    default: return QString();
    }
}

bool OrvSDPAccount::isHotel() const
{
    return accountType == QLatin1String(ACCOUNT_TYPE_HOTEL);
}
bool OrvSDPAccount::isCorpTv() const
{
    return accountType == QLatin1String(ACCOUNT_TYPE_CORPTV);
}
bool OrvSDPAccount::isTemporary() const
{
    return accountType == QLatin1String(ACCOUNT_TYPE_TEMPORARY);
}
bool OrvSDPAccount::isLimited() const
{
    return isHotel() || accountType == QLatin1String(ACCOUNT_TYPE_LEGAL);
}
bool OrvSDPAccount::isB2B() const
{
    return isLimited() || isCorpTv();
}
