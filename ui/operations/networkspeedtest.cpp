#include "operations/networkspeedtest.h"

#include "app/core/applicationcontrollerinterface.h"
#include "core/orvapplication.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvnotification.h"
#include "network/orvnetworktester.h"
#include "operations/speedtestplayback.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace {

const char SpeedTestConfirmId[] = "speed_test_op_confirm";
const char SpeedTestInitialId[] = "speed_test_op_initial";
const char SpeedTestFinishedId[] = "speed_test_op_finished";
const char SpeedTestLowId[] = "speed_test_op_speed_low";
const char SpeedTestedKey[] = "isSpeedTested";

QString speedTestText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

// The controller lives in the layer above; its start-chain steps are
// reached by name.
bool speedTestInvokeController(Zu::ApplicationControllerInterface *controller, const char *method, const QByteArray &signature,
                               const QString &argument = QString(), const QString &second = QString())
{
    auto *object = dynamic_cast<QObject *>(controller);
    if (!object || object->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    if (signature.count(',') == 1)
        return QMetaObject::invokeMethod(object, method, Qt::DirectConnection, Q_ARG(QString, argument), Q_ARG(QString, second));
    if (signature.contains("QString"))
        return QMetaObject::invokeMethod(object, method, Qt::DirectConnection, Q_ARG(QString, argument));
    return QMetaObject::invokeMethod(object, method, Qt::DirectConnection);
}

} // namespace

namespace Zu {

NetworkSpeedTest::NetworkSpeedTest(OrvNetworkTester *tester, SpeedTestPlayback *playback, QObject *parent)
    : OperationBase(parent), m_tester(tester), m_playback(playback), m_registry(OrvRegistry::instance())
{
    setLogTag("NETWORK_SPEED_TESTER:");
    m_startDelayTimer.setSingleShot(true);
    m_startDelayTimer.setInterval(StartDelayMs);
    connect(&m_startDelayTimer, &QTimer::timeout, this, &NetworkSpeedTest::startTest);
    if (m_tester)
        connect(m_tester, &OrvNetworkTester::checkSpeedFinished, this, &NetworkSpeedTest::onTestFinished);
}

NetworkSpeedTest::~NetworkSpeedTest()
{
    // Playback and input come back even when the operation is replaced
    // mid-measurement.
    if (m_measuring)
        resumePlayback();
    if (m_busy) {
        if (OrvApplication *application = OrvApplication::instance())
            application->leaveHourGlassState();
    }
}

void NetworkSpeedTest::setTestType(TestType type)
{
    m_testType = type;
}

void NetworkSpeedTest::setUrl(const QUrl &url)
{
    if (m_tester)
        m_tester->setUrl(url);
}

void NetworkSpeedTest::setMinSpeed(int kBytesPerSecond)
{
    if (kBytesPerSecond >= 1)
        m_minSpeed = kBytesPerSecond;
}

void NetworkSpeedTest::setMaxSpeed(int kBytesPerSecond)
{
    if (kBytesPerSecond >= 1)
        m_maxSpeed = kBytesPerSecond;
}

void NetworkSpeedTest::setDuration(int seconds)
{
    if (seconds >= 1)
        m_duration = seconds;
}

void NetworkSpeedTest::run()
{
    if (m_testType == CustomTest)
        startCustomSpeedTest();
    else if (m_testType == InitialTest)
        startInitialSpeedTest();
}

QString NetworkSpeedTest::kBytesToMBitsStr(int kBytesPerSecond)
{
    const float megabits = float(kBytesPerSecond) / 1024.0f * 8.0f;
    return QString::number(double(megabits), 'f', 2);
}

void NetworkSpeedTest::startInitialSpeedTest()
{
    auto *notification = new OrvNotification(speedTestText("WELCOME"),
                                             speedTestText("SPEED_TEST_TEXT_%1").arg(kBytesToMBitsStr(m_minSpeed)),
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(SpeedTestInitialId));
    notification->addAction(speedTestText("TEST"), this, "startTestDelayed", true);
    notification->addAction(speedTestText("SKIP"), this, "continueStartChain", false);
    addCancellableNotification(notification);
}

void NetworkSpeedTest::startCustomSpeedTest()
{
    if (m_testInProgress) {
        info() << "Dialog requested but test is already started.";
        return;
    }
    m_testInProgress = true;
    const int seconds = StartDelayMs / 1000 + m_duration;
    auto *notification = new OrvNotification(
        speedTestText("INFORMATION"),
        speedTestText("CONFIRM_SPEED_TEST_TEXT_%1%2").arg(kBytesToMBitsStr(m_minSpeed), QString::number(seconds)),
        OrvNotification::Highest);
    notification->setId(QLatin1String(SpeedTestConfirmId));
    notification->setRejectCallback(this, "cancelTest");
    notification->addAction(speedTestText("TEST"), this, "startTestDelayed", true);
    notification->addAction(speedTestText("CANCEL"), OrvNotification::RejectRole, false);
    addCancellableNotification(notification);
}

void NetworkSpeedTest::cancelTest()
{
    m_testInProgress = false;
}

void NetworkSpeedTest::startTestDelayed()
{
    if (!m_measuring)
        m_playerWasEnabled = m_playback && m_playback->isEnabled();
    m_measuring = true;
    if (m_playback)
        m_playback->setEnabled(false, SpeedTestPlayback::Stop);
    m_testInProgress = true;
    if (!m_busy) {
        if (OrvApplication *application = OrvApplication::instance()) {
            application->enterHourGlassState();
            m_busy = true;
        }
    }
    m_startDelayTimer.start();
}

void NetworkSpeedTest::startTest()
{
    if (!m_tester) {
        onTestFinished(-1);
        return;
    }
    m_tester->checkSpeed(m_duration, 1);
}

void NetworkSpeedTest::onTestFinished(int speed)
{
    if (!m_testInProgress) {
        warn() << "Unexpected reply - no test in progress!";
        return;
    }
    m_testInProgress = false;
    if (m_measuring)
        resumePlayback();
    m_measuring = false;
    if (m_busy) {
        m_busy = false;
        if (OrvApplication *application = OrvApplication::instance())
            application->leaveHourGlassState();
    }
    info() << QStringLiteral("connection speed: %1 KBytes/s").arg(speed);

    // -1 is the tester's "could not measure" (no connection, no duration):
    // a failure like a failed download, never a speed to show or keep.
    if (speed < 0 || (m_tester && m_tester->lastErrorCode() != 0)) {
        notifyTestFinished(speedTestText("SPEED_TEST_ERROR"));
        return;
    }
    if (speed < m_minSpeed)
        notifyConnectionSpeedLow(speed);
    else if (speed < m_maxSpeed)
        notifyTestFinished(speedTestText("SUFFICIENT_CONNECTION_SPEED_%1").arg(kBytesToMBitsStr(speed)));
    else
        notifyTestFinished(speedTestText("HIGH_CONNECTION_SPEED_%1").arg(kBytesToMBitsStr(speed)));
    saveTestResult();
}

void NetworkSpeedTest::resumePlayback()
{
    if (!m_playback)
        return;
    SpeedTestPlayback::EnableMode mode = SpeedTestPlayback::Resume;
    if (m_playerWasEnabled && m_playback->isBtvOrPauseLive()) {
        const QString channelId = m_playback->lastChannelId();
        const int verdict = m_playback->checkChannelIsPermittedAndNotifyWhyNot(channelId);
        if (verdict == SpeedTestPlayback::NotSubscribed) {
            warn() << "forbid to resume channel" << channelId << "which requires subscription";
            if (!speedTestInvokeController(applicationController(), "offerToSubscribeChannel",
                                           "offerToSubscribeChannel(QString)", channelId))
                warn() << "no subscription offer to make";
            mode = SpeedTestPlayback::Stop;
        } else if (verdict != SpeedTestPlayback::AllowedSubscribed && verdict != SpeedTestPlayback::AllowedPreview) {
            warn() << "forbid to resume channel" << channelId << "which has access rights:" << verdict;
            mode = SpeedTestPlayback::Stop;
        }
    }
    if (m_playerWasEnabled)
        speedTestInvokeController(applicationController(), "executeInstruction", "executeInstruction(QString,QString)",
                                  QStringLiteral("TV"), QStringLiteral("oneTimePauseLiveDialogSuppress"));
    m_playback->setEnabled(m_playerWasEnabled, mode);
}

void NetworkSpeedTest::continueStartChain()
{
    if (!speedTestInvokeController(applicationController(), "connectToSDP", "connectToSDP()"))
        warn() << "no start chain to continue";
}

void NetworkSpeedTest::addContinueOrClose(OrvNotification *notification, bool closeIsCancel)
{
    if (m_testType == InitialTest)
        notification->addAction(speedTestText("CONTINUE"), this, "continueStartChain", true);
    else
        notification->addAction(speedTestText(closeIsCancel ? "CANCEL" : "OK"), OrvNotification::RejectRole, false);
}

void NetworkSpeedTest::notifyTestFinished(const QString &text)
{
    auto *notification = new OrvNotification(speedTestText("INFORMATION"), text, OrvNotification::Highest);
    notification->setId(QLatin1String(SpeedTestFinishedId));
    addContinueOrClose(notification, false);
    addCancellableNotification(notification);
}

void NetworkSpeedTest::notifyConnectionSpeedLow(int speed)
{
    auto *notification =
        new OrvNotification(speedTestText("WARNING"), speedTestText("LOW_CONNECTION_SPEED_%1").arg(kBytesToMBitsStr(speed)),
                            OrvNotification::Highest);
    notification->setId(QLatin1String(SpeedTestLowId));
    notification->addAction(speedTestText("REPEAT"), this, "startTestDelayed", false);
    addContinueOrClose(notification, true);
    addCancellableNotification(notification);
}

void NetworkSpeedTest::saveTestResult()
{
    if (!m_registry)
        return;
    m_registry->setValue(QLatin1String(SpeedTestedKey), true, OrvRegistry::Persistent);
    m_registry->flush();
}

} // namespace Zu

#include "moc_networkspeedtest.cpp"
