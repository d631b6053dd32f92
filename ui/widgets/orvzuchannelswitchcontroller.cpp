#include "widgets/orvzuchannelswitchcontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/playermanageraccess.h"
#include "core/orvlogmessage.h"
#include "models/orvbtvmodelsource.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

qreal s_delayScale = 1.0;

int numberOf(const OrvDataStorageItem &channel)
{
    return channel.value("num").toInt();
}

int idOf(const OrvDataStorageItem &channel)
{
    return channel.value("bcid").toInt();
}

} // namespace

OrvZuChannelSwitchController::OrvZuChannelSwitchController(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &OrvZuChannelSwitchController::finishChannelInput);
    Zu::ChannelInputAccess::setInstance(this);
}

OrvZuChannelSwitchController::~OrvZuChannelSwitchController()
{
    if (Zu::ChannelInputAccess::instance() == this)
        Zu::ChannelInputAccess::setInstance(nullptr);
}

void OrvZuChannelSwitchController::setDelayScaleForTest(qreal scale)
{
    s_delayScale = scale;
}

void OrvZuChannelSwitchController::setDisplayLabel(QLabel *label)
{
    m_label = label;
    if (m_label)
        m_label->setTextFormat(Qt::PlainText);
}

QString OrvZuChannelSwitchController::typedNumber() const
{
    return m_number;
}

bool OrvZuChannelSwitchController::waitingForInput() const
{
    return !m_number.isEmpty();
}

void OrvZuChannelSwitchController::inputChannelDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    m_number.append(QChar(u'0' + digit));
    Q_EMIT channelNumberChanged(m_number);
    if (m_label) {
        m_label->setText(m_number);
        m_label->show();
        m_label->raise();
    }
    if (m_number.size() >= MaxDigits) {
        finishChannelInput();
        return;
    }
    m_timer->start(qRound(InputTimeoutMs * s_delayScale));
}

void OrvZuChannelSwitchController::finishChannelInput()
{
    m_timer->stop();
    if (m_number.isEmpty())
        return;
    const QString number = std::exchange(m_number, QString());
    if (m_label)
        m_label->hide();
    Q_EMIT channelInputFinished(number);
    Zu::ApplicationContext *context = appContext();
    Zu::ApplicationControllerInterface *controller = context ? context->appController() : nullptr;
    if (!controller) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "[ChannelSwitch] no controller to play channel" << number;
        return;
    }
    controller->playChannelByNumber(number.toInt());
}

bool OrvZuChannelSwitchController::hasVisibleChannel(int channelId) const
{
    const QList<OrvDataStorageItem> channels = visibleChannels();
    return std::any_of(channels.begin(), channels.end(),
                       [channelId](const OrvDataStorageItem &channel) { return idOf(channel) == channelId; });
}

bool OrvZuChannelSwitchController::hasChannel(int number) const
{
    const QList<OrvDataStorageItem> channels = visibleChannels();
    return std::any_of(channels.begin(), channels.end(),
                       [number](const OrvDataStorageItem &channel) { return numberOf(channel) == number; });
}

void OrvZuChannelSwitchController::onChannelUp()
{
    step(1);
}

void OrvZuChannelSwitchController::onChannelDown()
{
    step(-1);
}

QList<OrvDataStorageItem> OrvZuChannelSwitchController::visibleChannels() const
{
    OrvBtvModelSource *source = OrvBtvModelSource::instance();
    if (!source)
        return {};
    QList<OrvDataStorageItem> channels = source->channels(QStringLiteral("ALL_CATEGORY"), false, false);
    std::stable_sort(channels.begin(), channels.end(),
                     [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) { return numberOf(a) < numberOf(b); });
    return channels;
}

void OrvZuChannelSwitchController::step(int direction)
{
    const QList<OrvDataStorageItem> channels = visibleChannels();
    if (channels.isEmpty())
        return;
    Zu::PlayerManagerAccess *player = Zu::PlayerManagerAccess::instance();
    const int lastId = player ? player->lastChannelId() : 0;
    const auto last = std::find_if(channels.begin(), channels.end(),
                                   [lastId](const OrvDataStorageItem &channel) { return idOf(channel) == lastId; });
    qsizetype next;
    if (last == channels.end())
        next = direction > 0 ? 0 : channels.size() - 1;
    else
        next = ((last - channels.begin()) + direction + channels.size()) % channels.size();
    Q_EMIT playChannel(channels.at(next));
}

#include "moc_orvzuchannelswitchcontroller.cpp"
