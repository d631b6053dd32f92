#ifndef TIMEZONESCONTROLLER_H
#define TIMEZONESCONTROLLER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

class OrvSDP;

namespace Zu {

class TimezonesControllerPrivate;

// The selectable time zones and the device's zone. The list comes from the
// platform; the user's choice is kept in the registry ("timezoneCity",
// persistent domain) and applied with saving; without a choice the zone of
// the pre-authorization configuration, else the account's, is applied
// without saving. Only zone names (letters, digits, "_", "+", "-" in
// segments joined by "/") ever reach the device; anything else is refused
// with a warning.
class TimezonesController : public QObject
{
    Q_OBJECT
public:
    typedef QList<QPair<QString, QString>> Cities; // zone, label

    static const QString AutoTimezone;

    // The client is not owned; a null client loads nothing.
    explicit TimezonesController(OrvSDP *sdp);
    ~TimezonesController() override;

    void load();
    void setPreauthTimezone(const QString &zone);
    // The saved zone, or "Auto" when none is saved.
    QString currentTimezone() const;
    Cities timezoneCities() const;
    void setTimezone(const QString &zone);
    void updateStbTimezone();
    void saveUserTZ(const QString &zone);

    // True for a zone name the device may be given.
    static bool isAcceptableZone(const QString &zone);

public Q_SLOTS:
    void onTimezonesLoaded();

private:
    Q_DISABLE_COPY(TimezonesController)
    std::unique_ptr<TimezonesControllerPrivate> d;
};

} // namespace Zu

#endif // TIMEZONESCONTROLLER_H
