#ifndef ORVERRORNOTIFICATIONENGINE_H
#define ORVERRORNOTIFICATIONENGINE_H

#include "account/orvprofileerrornotifier.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvSdpAnswer;
class OrvErrorNotificationEnginePrivate;

// Turns a platform error into a priority-4 notification: a header and a
// body composed from the error code, its message and the context of the
// failed request, and the platform's diagnostic reply headers as the
// extended text. Queued on the installed notification engine; nothing is
// queued without one. Stateless; GUI thread only.
class OrvErrorNotificationEngine : public QObject, public OrvProfileErrorNotifier
{
    Q_OBJECT
public:
    enum ErrorContext {
        PurchaseVod = 1,
        DeleteProfile = 2,
        ProgramRecord = 3,
        ServicesSubscription = 4,
        GiftCurrentMovie = 5,
        ChangeProfile = 6
    };

    static OrvErrorNotificationEngine *instance();
    ~OrvErrorNotificationEngine() override;

    // The platform client's last error, without context texts.
    void addSdpErrorNotification();
    // The service controller's last error.
    void addSdpErrorNotification(int context);
    void addSdpErrorNotification(int context, const OrvSdpAnswer &answer) override;
    void addSdpErrorNotification(int context, int code, const QString &text);

    // One line per kept reply header: the name without its "X-Trb-" prefix,
    // ": " and the value; empty without headers.
    static QString sdpAnswerExtInfo(const OrvSdpAnswer &answer);
    // The line that names the error: the message alone for codes 1 and 11,
    // else the translated "ERROR_CODE" and the code, and the message unless
    // the code is 12.
    static QString errorMessageWithCode(int code, const QString &message);

private:
    OrvErrorNotificationEngine();
    std::unique_ptr<OrvErrorNotificationEnginePrivate> d;
};

#endif // ORVERRORNOTIFICATIONENGINE_H
