#include "platform/client/orvsdpapi.h"

// A header-only value of the typed layer: the bonus request reads three of
// its fields.
#include "platform/typed/orvbonusoption.h"

#include <QtCore/QCryptographicHash>

namespace {

struct ApiState
{
    QString uid;
    QString serialNumber;
    QString san;
    unsigned subLocationId = 0;
    QString deviceType = QStringLiteral("STB");
    QString analyticsPath = QStringLiteral("spyStat");
    QString backendVersion;
    QString protectionHash;
};

ApiState &state()
{
    static ApiState s;
    return s;
}

// Values come from the account, the device and the user: encoded, so none of
// them can add or end a query item.
void appendPair(QString &request, const char *name, const QString &value)
{
    if (value.isEmpty())
        return;
    request += QLatin1Char('&') + QLatin1String(name) + QLatin1Char('=') + OrvSDPAPI::toPercentEncoding(value);
}

} // namespace

QString OrvSDPAPI::toPercentEncoding(const QString &text)
{
    // QByteArray::toPercentEncoding keeps exactly the unreserved set.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString OrvSDPAPI::fillRequest(const QString &requestTemplate, const QStringList &values)
{
    QString result;
    result.reserve(requestTemplate.size() + 16 * values.size());
    const int size = requestTemplate.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = requestTemplate.at(i);
        if (c == QLatin1Char('%') && i + 1 < size && requestTemplate.at(i + 1).isDigit()) {
            int number = requestTemplate.at(i + 1).digitValue();
            int length = 2;
            if (i + 2 < size && requestTemplate.at(i + 2).isDigit()
                && number * 10 + requestTemplate.at(i + 2).digitValue() <= values.size()) {
                number = number * 10 + requestTemplate.at(i + 2).digitValue();
                length = 3;
            }
            if (number >= 1 && number <= values.size()) {
                result += toPercentEncoding(values.at(number - 1));
                i += length - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString OrvSDPAPI::joinParams(const QHash<QString, QVariant> &params)
{
    QStringList parts;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        parts << toPercentEncoding(it.key()) + QLatin1Char('=') + toPercentEncoding(it.value().toString());
    return parts.join(QLatin1Char('&'));
}

void OrvSDPAPI::appendSan(QString &request)
{
    appendPair(request, "serviceAccountNumber", state().san);
}

void OrvSDPAPI::appendDeviceType(QString &request)
{
    appendPair(request, "deviceType", state().deviceType);
}

void OrvSDPAPI::appendSubLocationId(QString &request)
{
    if (state().subLocationId)
        appendPair(request, "subLocationId", QString::number(state().subLocationId));
}

void OrvSDPAPI::appendSerialNumber(QString &request)
{
    appendPair(request, "serialNumber", state().serialNumber);
}

void OrvSDPAPI::appendEmail(QString &request, const QString &email)
{
    appendPair(request, "clientEmail", email);
}

void OrvSDPAPI::appendPhone(QString &request, const QString &phone)
{
    appendPair(request, "clientPhone", phone);
}

void OrvSDPAPI::appendVodLinkInterfaceId(QString &request, int interfaceId)
{
    if (interfaceId >= 0)
        appendPair(request, "interfaceId", QString::number(interfaceId));
}

QString OrvSDPAPI::myDeviceUID()
{
    return state().uid;
}
void OrvSDPAPI::setMyDeviceUID(const QString &uid)
{
    state().uid = uid;
}
QString OrvSDPAPI::san()
{
    return state().san;
}
void OrvSDPAPI::setSan(const QString &san)
{
    state().san = san;
}
QString OrvSDPAPI::serialNumber()
{
    return state().serialNumber;
}
void OrvSDPAPI::setSerialNumber(const QString &serial)
{
    state().serialNumber = serial;
}
unsigned OrvSDPAPI::subLocationId()
{
    return state().subLocationId;
}
void OrvSDPAPI::setSubLocationId(unsigned id)
{
    state().subLocationId = id;
}
QString OrvSDPAPI::deviceTypeText()
{
    return state().deviceType;
}
QString OrvSDPAPI::analyticsPath()
{
    return state().analyticsPath;
}
void OrvSDPAPI::setAnalyticsPath(const QString &path)
{
    state().analyticsPath = path;
}
QString OrvSDPAPI::backendVersion()
{
    return state().backendVersion;
}
void OrvSDPAPI::setBackendVersion(const QString &version)
{
    state().backendVersion = version;
}
QString OrvSDPAPI::protectionHash()
{
    return state().protectionHash;
}

Sdp::DeviceType OrvSDPAPI::deviceType()
{
    if (state().deviceType == QLatin1String("STB"))
        return Sdp::SetTopBox;
    if (state().deviceType == QLatin1String("OTTSTB"))
        return Sdp::OttSetTopBox;
    return Sdp::NoDeviceType;
}

void OrvSDPAPI::setDeviceType(int type)
{
    switch (type) {
    case Sdp::SetTopBox: state().deviceType = QStringLiteral("STB"); break;
    case Sdp::OttSetTopBox: state().deviceType = QStringLiteral("OTTSTB"); break;
    default: state().deviceType.clear(); break;
    }
}

void OrvSDPAPI::computeProtectionHash(const QByteArray &sharedSecret)
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(sharedSecret);
    md5.addData(state().uid.toUpper().toLatin1());
    state().protectionHash = QString::fromLatin1(md5.result().toHex());
}

QString OrvSDPAPI::ServicesAccount::bind(const QString &serial, const QString &uid, const QString &login, const QString &pin,
                                         const QString &model, const QString &version, const QString &ip)
{
    return fillRequest(
        QStringLiteral("ServiceAccount/bind?sn=%1&mac=%2&account=%3&pin=%4&stbType=%5&appVersion=%6&ipAddress=%7&isZuBox=1"),
        {serial, uid, login, pin, model, version, ip});
}

QString OrvSDPAPI::ServicesAccount::updateServiceAccountState(const QString &san, const QString &externalId, const QString &date)
{
    return fillRequest(
        QStringLiteral(
            "ServiceAccount/"
            "service_account_state_upd_request?serviceAccountNumber=%1&serviceAccountStateExternalId=%2&updateDate=%3"),
        {san, externalId, date});
}

QString OrvSDPAPI::ServicesAccountExtended::authorizeByUID(const QString &serial, const QString &uid, const QString &type,
                                                           const QString &version, const QString &ip, const QString &hash)
{
    return fillRequest(
        QStringLiteral("ServiceAccountExtended/"
                       "authorize_uid?sn=%1&uid=%2&deviceType=STB&stbType=%3&appVersion=%4&ipAddress=%5&isZuBox=1&hash=%6"),
        {serial, uid, type, version, ip, hash});
}

QString OrvSDPAPI::ServicesAccountExtended::authorizeWithoutAccount(const QString &serial, const QString &mac,
                                                                    const QString &model, const QString &version,
                                                                    const QString &ip, const QString &hash)
{
    return fillRequest(
        QStringLiteral(
            "ServiceAccountExtended/authorize_stb?sn=%1&mac=%2&stbType=%3&appVersion=%4&ipAddress=%5&isZuBox=1&hash=%6"),
        {serial, mac, model, version, ip, hash});
}

QString OrvSDPAPI::ServicesAccountExtended::bindWithAccount(const QString &serial, const QString &uid, const QString &login,
                                                            const QString &pin, const QString &model, const QString &version,
                                                            const QString &ip)
{
    return fillRequest(
        QStringLiteral(
            "ServiceAccountExtended/bind_stb?sn=%1&mac=%2&account=%3&pin=%4&stbType=%5&appVersion=%6&ipAddress=%7&isZuBox=1"),
        {serial, uid, login, pin, model, version, ip});
}

QString OrvSDPAPI::Profiles::insertProfile(const QString &accountNumber, const QString &params)
{
    return fillRequest(QStringLiteral("Profile/insert_new?serviceAccountNumber=%1"), {accountNumber}) + QLatin1Char('&') + params;
}

QString OrvSDPAPI::Profiles::updateProfile(const QString &profileId, const QString &params)
{
    return fillRequest(QStringLiteral("Profile/update_new?ID=%1"), {profileId}) + QLatin1Char('&') + params;
}

QString OrvSDPAPI::Profiles::changePurchaseLimit(const QString &profileId, const QString &isPurchaseLimited,
                                                 const QString &period, const QString &quota)
{
    return fillRequest(QStringLiteral("Profile/changePurchaseLimit?ID=%1&isPurchaseLimited=%2"
                                      "&purchaseLimitedPeriod=%3&purchaseLimitedQuota=%4"),
                       {profileId, isPurchaseLimited, period, quota});
}

namespace {

QString withSubLocation(QString request)
{
    OrvSDPAPI::appendSubLocationId(request);
    return request;
}

} // namespace

QString OrvSDPAPI::Epg::listEpgForChannel(const QString &channelId, const QDate &day, const QString &locationId)
{
    return withSubLocation(
        fillRequest(QStringLiteral("cache:useLangFragment:EPG/get_by_Chnnl?channelId=%1&day=%2&locationId=%3&from=0&to=99999"),
                    {channelId, day.toString(QStringLiteral("MM/dd/yyyy")), locationId}));
}

QString OrvSDPAPI::Epg::listBarkerEpgForChannel(int channelId, const QDate &day, const QString &locationId)
{
    return withSubLocation(fillRequest(QStringLiteral("cache:useLangFragment:BarkerEPG/get_by_Chnnl?channelId=%1&day=%2&locationId=%3"),
                                       {QString::number(channelId), day.toString(QStringLiteral("MM/dd/yyyy")), locationId}));
}

QString OrvSDPAPI::Epg::listEpgForChannelWithStartTime(const QString &channelId, const QDateTime &start,
                                                       const QString &locationId)
{
    return withSubLocation(fillRequest(
        QStringLiteral("cache:useLangFragment:EPG/get_by_Chnnl?channelId=%1&startUnixDt=%2&locationId=%3&from=0&to=99999"),
        {channelId, QString::number(start.toSecsSinceEpoch()), locationId}));
}

QString OrvSDPAPI::Epg::listEpgByGenre(const QString &productOfferId, int genre, const QString &locationId)
{
    return withSubLocation(fillRequest(
        QStringLiteral("cache:useLangFragment:EPG/get_by_pkg_all_days?poId=%1&locationId=%2&genre=%3&from=0&to=99999"),
        {productOfferId, locationId, QString::number(genre)}));
}

QString OrvSDPAPI::Epg::listEpgItems(const QString &locationId, const QString &programId)
{
    return withSubLocation(fillRequest(QStringLiteral("cache:useLangFragment:EPG/get_by_pkg?locationId=%1&ID=%2&deviceType=%3"),
                                       {locationId, programId, deviceTypeText()}));
}

QString OrvSDPAPI::Epg::listPpvEpg(const QString &channelId, const QDateTime &start, const QString &locationId)
{
    return withSubLocation(fillRequest(
        QStringLiteral("cache:useLangFragment:EPG/get_all_ppv?channelId=%1&startUnixDt=%2&locationId=%3&from=0&to=99999"),
        {channelId, QString::number(start.toSecsSinceEpoch()), locationId}));
}

QString OrvSDPAPI::Epg::epgDelta(const QString &productOfferId, const QString &locationId, const QString &version)
{
    return withSubLocation(fillRequest(QStringLiteral("cache:EPG/get_delta?poId=%1&locationId=%2&version=%3&deviceType=%4"),
                                       {productOfferId, locationId, version, deviceTypeText()}));
}

QString OrvSDPAPI::Epg::findPrograms(const QString &text, const QString &productOfferId, const QString &locationId,
                                     const QString &accessLevelId, int from, int to)
{
    QString request = QStringLiteral("cache:useLangFragment:EPG/search?poId=%1&locationId=%2&text=%3&from=%4&to=%5");
    QStringList values{productOfferId, locationId, text, QString::number(from), QString::number(to)};
    if (!accessLevelId.isEmpty()) {
        request += QStringLiteral("&accessLevelId=%6");
        values << accessLevelId;
    }
    return withSubLocation(fillRequest(request, values));
}

QString OrvSDPAPI::Epg::findPrograms(const QString &text, const QString &productOfferId, const QString &locationId)
{
    return withSubLocation(fillRequest(QStringLiteral("cache:useLangFragment:EPG/search?poId=%1&locationId=%2&text=%3"),
                                       {productOfferId, locationId, text}));
}

QString OrvSDPAPI::Epg::findSeries(const QString &seriesId, const QString &productOfferId, const QString &locationId, int from,
                                   int to)
{
    return withSubLocation(
        fillRequest(QStringLiteral("cache:useLangFragment:EPG/search?poId=%1&locationId=%2&series=%3&from=%4&to=%5"),
                    {productOfferId, locationId, seriesId, QString::number(from), QString::number(to)}));
}

QString OrvSDPAPI::Epg::programDescription(int programId)
{
    return withSubLocation(fillRequest(QStringLiteral("cache:useLangFragment:EPG/get_dsc?ID=%1"), {QString::number(programId)}));
}

QString OrvSDPAPI::RecordedProgram::create(const QString &scheduleId, const QString &location, const QString &accountNumber)
{
    return fillRequest(QStringLiteral("RecordedProgram/create?location=%1&scheduleID=%2&serviceAccountNumber=%3"),
                       {location, scheduleId, accountNumber});
}

QString OrvSDPAPI::ServicesAccount::subscribeByCard(int serviceId, const QString &orderId, bool autoPayments)
{
    QString request = fillRequest(QStringLiteral("ServiceAccount/subscribe_on?serviceSpecId=%1&orderId=%2"
                                                 "&autopaymentsEnabled=%3&notifyOSS=0"),
                                  {QString::number(serviceId), orderId, autoPayments ? QStringLiteral("1") : QStringLiteral("0")});
    appendSan(request);
    return request;
}

QString OrvSDPAPI::ServicesAccount::subscribeByUniteller(const QString &serviceId, const QString &accountNumber,
                                                         const QString &orderId)
{
    return fillRequest(
        QStringLiteral("ServiceAccount/subscribe_on?serviceSpecId=%1&serviceAccountNumber=%2&unitellerOrderId=%3"),
        {serviceId, accountNumber, orderId});
}

QString OrvSDPAPI::ServicesAccount::subscribeByBonus(const QString &serviceId, const QString &accountNumber,
                                                     const Orv::BonusOption &option)
{
    // The group is raw bytes from the platform: text up to its first zero.
    const QByteArray group = option.priceGroup.left(option.priceGroup.indexOf('\0') < 0 ? option.priceGroup.size()
                                                                                          : option.priceGroup.indexOf('\0'));
    return fillRequest(QStringLiteral("ServiceAccount/bonus_subscribe_on?serviceSpecId=%1&serviceAccountNumber=%2"
                                      "&bpriceGroup=%3&bonusId=%4&bprice=%5"),
                       {serviceId, accountNumber, QString::fromUtf8(group), QString::number(option.bonusId),
                        QString::number(option.price)});
}

QString OrvSDPAPI::ServicesAccount::setAutoPaymentEnabled(int serviceId, bool enabled)
{
    QString request = fillRequest(QStringLiteral("ServiceAccount/set_autopayments_enabled?serviceSpecId=%1&enabled=%2"),
                                  {QString::number(serviceId), enabled ? QStringLiteral("1") : QStringLiteral("0")});
    appendSan(request);
    return request;
}

QString OrvSDPAPI::ProductOffer::listTerminalServices(const QString &productOfferId, const QString &locationId,
                                                      int terminalType)
{
    return fillRequest(QStringLiteral("simplecache:ProductOffer/list_services_terminal?locationId=%1&productOfferId=%2"
                                      "&terminalType=%3"),
                       {locationId, productOfferId, QString::number(terminalType)});
}

QString OrvSDPAPI::PaymentSystem::createPayment(const QString &accountNumber, int amount, const QString &email,
                                                const QString &phone)
{
    QString request = fillRequest(QStringLiteral("PaymentSystem/createPayment?serviceAccountNumber=%1&amount=%2"),
                                  {accountNumber, QString::number(amount)});
    appendEmail(request, email);
    appendPhone(request, phone);
    return request;
}
