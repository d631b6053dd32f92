#ifndef ORVZUCHANNELSWITCHCONTROLLER_H
#define ORVZUCHANNELSWITCHCONTROLLER_H

#include "app/core/channelinputaccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QLabel;
class QTimer;

// Channel entry by number and channel up/down. Digits collect into a
// number of at most three; the entry ends with the third digit, on
// finishChannelInput(), or 2000 ms after the last digit, and the typed
// number is played through the application controller. Up and down step
// from the channel that played last (the player manager's) through the
// visible channels in number order, wrapping at both ends, and emit
// playChannel with the channel. The controller installs itself as the
// channel input of the shell while it lives.
class OrvZuChannelSwitchController : public QObject, public Zu::ChannelInputAccess
{
    Q_OBJECT
public:
    explicit OrvZuChannelSwitchController(QObject *parent = nullptr);
    ~OrvZuChannelSwitchController() override;

    // The label that shows the typed digits; not owned, may be null.
    void setDisplayLabel(QLabel *label);
    QString typedNumber() const;

    bool waitingForInput() const override;
    void finishChannelInput() override;
    // By the channel's id ("bcid"), as banners and messages name channels.
    bool hasVisibleChannel(int channelId) const override;
    // By the number the user types.
    bool hasChannel(int number) const;

    static constexpr int MaxDigits = 3;
    static constexpr int InputTimeoutMs = 2000;
    // Multiplies the entry time-out; for tests.
    static void setDelayScaleForTest(qreal scale);

public Q_SLOTS:
    void inputChannelDigit(int digit);
    void onChannelUp();
    void onChannelDown();

Q_SIGNALS:
    void channelNumberChanged(const QString &number);
    void channelInputFinished(const QString &number);
    void playChannel(const OrvDataStorageItem &channel);

private:
    // The visible channels, ordered by number.
    QList<OrvDataStorageItem> visibleChannels() const;
    void step(int direction);

    QString m_number;
    QTimer *m_timer;
    QPointer<QLabel> m_label;
};

#endif // ORVZUCHANNELSWITCHCONTROLLER_H
