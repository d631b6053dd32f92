#include "operations/orverrornotificationengine.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QVariant>

#include <limits>

namespace {

QString errorEngineText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

// The answers to a subscription request that are not failures: accepted
// for later processing (subscription, unsubscription) and a plain notice.
constexpr int ErrorEngineSubscriptionAccepted = 18;
constexpr int ErrorEngineSubscriptionNotice = 20;
constexpr int ErrorEngineUnsubscriptionAccepted = 17;

// " " and "It will be processed <date>" when the answer names the day.
QString errorEngineProcessingDate(const OrvSdpAnswer &answer)
{
    const QVariant day = answer.params.value(QStringLiteral("day"));
    if (!day.isValid())
        return QString();
    bool ok = false;
    const qulonglong seconds = day.toString().trimmed().toULongLong(&ok);
    if (!ok || seconds > qulonglong(std::numeric_limits<qint64>::max() / 1000))
        return QString();
    const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return QLatin1Char(' ')
        + errorEngineText("WILL_BE_PROCESSED%1").replace(QLatin1String("%1"), when.toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

class OrvErrorNotificationEnginePrivate
{
public:
    explicit OrvErrorNotificationEnginePrivate(OrvErrorNotificationEngine *engine) : q(engine) { }

    // The program's client as installed; never made here.
    static OrvSDP *client() { return dynamic_cast<OrvSDP *>(OrvPlatformClient::instance()); }

    static void addSdpNotification(const QString &header, const QString &body)
    {
        OrvNotificationEngine *engine = OrvNotificationEngine::instance();
        if (!engine)
            return;
        auto *notification = new OrvNotification(header, body, OrvNotification::Highest);
        if (OrvSDP *sdp = client())
            notification->setExtText(OrvErrorNotificationEngine::sdpAnswerExtInfo(sdp->lastError()));
        engine->addNotification(notification);
    }

    // Header, extra line and whether the body is cleared, by context.
    static void applyContext(int context, int code, QString *header, QString *extra, QString *body)
    {
        switch (context) {
        case OrvErrorNotificationEngine::PurchaseVod:
            *header = errorEngineText("ERROR_PURCHASE_HEADER");
            if (code == 10001) {
                const OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
                const OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
                const int roubles = profile ? profile->purchaseLimitedBalance() / 100 : 0;
                *extra = errorEngineText("ERROR_PURCHASE_LIMITED_BALANCE=%1.").arg(roubles);
                body->clear();
            } else {
                *extra = errorEngineText("ERROR_PURCHASE_TEXT");
            }
            break;
        case OrvErrorNotificationEngine::DeleteProfile:
            *header = errorEngineText("PROFILE_DELETE_ERROR");
            break;
        case OrvErrorNotificationEngine::ChangeProfile:
            *header = errorEngineText("PROFILE_CHANGE_ERROR");
            break;
        case OrvErrorNotificationEngine::ProgramRecord:
            *header = errorEngineText("RECORD_ERROR_HEADER");
            if (code == 2217)
                *extra = errorEngineText("RECORD_CREATION_QUOTA_ERROR_MESSAGE");
            break;
        case OrvErrorNotificationEngine::ServicesSubscription: {
            // The platform's last answer decides, not the code handed in.
            *header = errorEngineText("SUBSCRIPTION_ERROR_HEADER");
            const OrvSDP *sdp = client();
            const OrvSdpAnswer last = sdp ? sdp->lastError() : OrvSdpAnswer();
            switch (last.code) {
            case ErrorEngineSubscriptionAccepted:
                *extra = errorEngineText("SUBSCRIPTION_REQUEST_RECEIVED_TEXT%1") + errorEngineProcessingDate(last);
                body->clear();
                break;
            case ErrorEngineSubscriptionNotice:
                *extra = last.message;
                body->clear();
                break;
            case ErrorEngineUnsubscriptionAccepted:
                *extra = errorEngineText("UNSUBSCRIPTION_REQUEST_RECEIVED_TEXT") + errorEngineProcessingDate(last);
                body->clear();
                break;
            default:
                *extra = errorEngineText("SUBSCRIPTION_ERROR_TEXT");
                break;
            }
            break;
        }
        case OrvErrorNotificationEngine::GiftCurrentMovie:
            if (code == 10002) {
                *header = errorEngineText("NO_MOVIE_IN_FRIEND_REGION_HEADER");
                *extra = errorEngineText("NO_MOVIE_IN_FRIEND_REGION_TEXT");
                body->clear();
            } else if (code == 10004) {
                *header = errorEngineText("FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_HEADER");
                *extra = errorEngineText("FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_TEXT");
                body->clear();
            } else if (code == 12) {
                *header = errorEngineText("MOVIE_ALREADY_PURCHASED_HEADER");
                *extra = errorEngineText("MOVIE_ALREADY_PURCHASED_TEXT");
                body->clear();
            }
            break;
        default:
            break;
        }
    }

    OrvErrorNotificationEngine *q;
};

OrvErrorNotificationEngine::OrvErrorNotificationEngine() : d(std::make_unique<OrvErrorNotificationEnginePrivate>(this)) { }

OrvErrorNotificationEngine::~OrvErrorNotificationEngine() = default;

OrvErrorNotificationEngine *OrvErrorNotificationEngine::instance()
{
    static OrvErrorNotificationEngine engine;
    return &engine;
}

void OrvErrorNotificationEngine::addSdpErrorNotification()
{
    const OrvSDP *sdp = OrvErrorNotificationEnginePrivate::client();
    const int code = sdp ? sdp->lastErrorCode() : -1;
    const QString message = sdp ? sdp->lastErrorMessage() : QString();
    OrvErrorNotificationEnginePrivate::addSdpNotification(errorEngineText("SDP_ERROR"), errorMessageWithCode(code, message));
}

void OrvErrorNotificationEngine::addSdpErrorNotification(int context)
{
    const OrvSDP *sdp = OrvErrorNotificationEnginePrivate::client();
    const OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr;
    addSdpErrorNotification(context, services ? services->lastErrorCode() : -1,
                            services ? services->lastErrorString() : QString());
}

void OrvErrorNotificationEngine::addSdpErrorNotification(int context, const OrvSdpAnswer &answer)
{
    addSdpErrorNotification(context, answer.code, answer.message);
}

void OrvErrorNotificationEngine::addSdpErrorNotification(int context, int code, const QString &text)
{
    if (code == -1 && text.isEmpty()) {
        addSdpErrorNotification();
        return;
    }
    if (code == 111) {
        const OrvSDP *sdp = OrvErrorNotificationEnginePrivate::client();
        OrvErrorNotificationEnginePrivate::addSdpNotification(QString(), sdp ? sdp->lastErrorMessage() : QString());
        return;
    }
    QString header = errorEngineText("SDP_ERROR");
    QString body = code == 1 ? text : errorMessageWithCode(code, text);
    QString extra;
    OrvErrorNotificationEnginePrivate::applyContext(context, code, &header, &extra, &body);
    if (code != 1 && !extra.isEmpty())
        body = extra + QLatin1Char('\n') + body;
    OrvErrorNotificationEnginePrivate::addSdpNotification(header, body);
}

QString OrvErrorNotificationEngine::sdpAnswerExtInfo(const OrvSdpAnswer &answer)
{
    QString info;
    for (const auto &header : answer.headers) {
        // Header bytes count up to the first zero byte only.
        const QByteArray name = QByteArray(header.first.constData(), qstrnlen(header.first.constData(), header.first.size()));
        const QByteArray value = QByteArray(header.second.constData(), qstrnlen(header.second.constData(), header.second.size()));
        info += QString::fromLatin1(name.mid(6)) + QLatin1String(": ") + QString::fromLatin1(value) + QLatin1Char('\n');
    }
    return info;
}

QString OrvErrorNotificationEngine::errorMessageWithCode(int code, const QString &message)
{
    if (code == 1 || code == 11)
        return message;
    // A translation that ends in its own colon gets no second one.
    QString label = errorEngineText("ERROR_CODE");
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    QString line = QStringLiteral("%1: %2").arg(label).arg(code);
    if (code != 12 && !message.isEmpty())
        line += QLatin1String(", ") + message;
    return line;
}

#include "moc_orverrornotificationengine.cpp"
