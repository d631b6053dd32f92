#ifndef ZU_NETWORKSPEEDTEST_H
#define ZU_NETWORKSPEEDTEST_H

#include "operations/operationbase.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>

class OrvNetworkTester;
class OrvRegistry;

namespace Zu {

class SpeedTestPlayback;

// Measures the download speed with the network tester and tells the user
// whether it is enough for television: once at start-up (kind 0, whose end
// continues the start chain) or on demand (kind 1). Playback stops for the
// measurement and resumes only on a channel that may still be watched.
// Speeds are kilobytes per second, shown as megabits. A tester that cannot
// measure (-1) or fails shows "SPEED_TEST_ERROR" and saves nothing. GUI
// thread only.
class NetworkSpeedTest : public OperationBase
{
    Q_OBJECT
public:
    enum TestType {
        InitialTest = 0,
        CustomTest = 1
    };
    Q_ENUM(TestType)

    static constexpr int DefaultMinSpeed = 100;
    static constexpr int DefaultMaxSpeed = 300;
    static constexpr int DefaultDuration = 10;
    static constexpr int StartDelayMs = 3000;

    // Neither is owned; a null playback leaves playback alone.
    NetworkSpeedTest(OrvNetworkTester *tester, SpeedTestPlayback *playback, QObject *parent = nullptr);
    ~NetworkSpeedTest() override;

    void setTestType(TestType type);
    void setUrl(const QUrl &url);
    // Values below 1 (a missing setting) keep the defaults.
    void setMinSpeed(int kBytesPerSecond);
    void setMaxSpeed(int kBytesPerSecond);
    void setDuration(int seconds);
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    int duration() const { return m_duration; }
    bool isTestInProgress() const { return m_testInProgress; }

    void run() override;

    static QString kBytesToMBitsStr(int kBytesPerSecond);

private Q_SLOTS:
    void startTestDelayed();
    void startTest();
    void cancelTest();
    void onTestFinished(int speed);
    void continueStartChain();

private:
    void startInitialSpeedTest();
    void startCustomSpeedTest();
    void notifyTestFinished(const QString &text);
    void notifyConnectionSpeedLow(int speed);
    void saveTestResult();
    void resumePlayback();
    void addContinueOrClose(OrvNotification *notification, bool closeIsCancel);

    OrvNetworkTester *m_tester;
    SpeedTestPlayback *m_playback;
    OrvRegistry *m_registry;
    int m_minSpeed = DefaultMinSpeed;
    int m_maxSpeed = DefaultMaxSpeed;
    int m_duration = DefaultDuration;
    bool m_testInProgress = false;
    TestType m_testType = CustomTest;
    QTimer m_startDelayTimer;
    bool m_playerWasEnabled = false;
    // Playback is stopped and input suspended from the delayed start until
    // the answer.
    bool m_measuring = false;
    bool m_busy = false;
};

} // namespace Zu

#endif // ZU_NETWORKSPEEDTEST_H
