#ifndef ORVSDPACCOUNT_H
#define ORVSDPACCOUNT_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>

// The subscriber account of the device, as the authorization answer and
// the account services fill it.
class OrvSDPAccount
{
public:
    enum State {
        Active = 0,
        Unused = 1,
        Blocked = 2,
        SelfBlocked = 3,
        Closed = 4,
        Unknown = 5
    };

    static const char ACCOUNT_TYPE_HOTEL[];
    static const char ACCOUNT_TYPE_LEGAL[];
    static const char ACCOUNT_TYPE_TEMPORARY[];
    static const char ACCOUNT_TYPE_CORPTV[];

    static State accountStateForExternalId(const QString &text);
    static QString externalIdForAccountState(int state);

    QString serviceAccountNumber;
    State state = Unknown;
    QString reason;
    QString locationId;
    unsigned subLocationId = 0;
    QString activationNumber;
    QString pin;
    QString productOfferId;
    QSet<int> stbFunctions;
    int networkTypeId = 0;
    QString accountType;
    int terminalType = 0;
    bool authorized = false;
    int balance = 0;
    QByteArray ossAccount;
    bool billingInfoValid = false;
    QString providerId;
    QString providerExtId;
    QString helpId;
    QList<int> tvSources;
    int failbackSource = 0;
    bool offerUnconfirmed = false;
    QString offerId;
    qint64 allQuota = 0;
    qint64 usedQuota = 0;
    QMap<QString, QString> settings;
    bool isOss = false;
    bool isHomeGroup = false;
    bool useOttUrlForChannels = false;
    unsigned createdDate = 0;
    QString murlaLogin;
    QString timeZone;
    QVector<int> accountGroups;

    bool isHotel() const;
    bool isCorpTv() const;
    bool isTemporary() const;
    bool isLimited() const;
    bool isB2B() const;
    bool isActive() const { return state == Active; }
    bool isBlocked() const { return state == Blocked; }
    bool isSelfBlocked() const { return state == SelfBlocked; }
    bool hasFinancialAccount() const { return isOss; }
    bool offerConfirmationRequired() const { return !offerId.isEmpty() && offerUnconfirmed; }
    bool inAccountGroup() const { return !accountGroups.isEmpty(); }
    // -1 when the account is in no group.
    int accountGroupId() const { return accountGroups.isEmpty() ? -1 : accountGroups.first(); }
};

#endif // ORVSDPACCOUNT_H
