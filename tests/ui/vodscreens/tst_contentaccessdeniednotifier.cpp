// Refusals posted on the domain event bus become the notices of their
// reasons, through the standard notices and the shell's queue.

#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "orvlogcapture.h"
#include "operations/notificationscollection.h"
#include "recordinguishell.h"
#include "vodscreens/contentaccessdenied.h"
#include "vodscreens/contentaccessdeniednotifier.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtTest/QTest>

#include <memory>

using Zu::Vod::Domain::ContentAccessDenied;
using Zu::Vod::Presentation::ContentAccessDeniedNotifier;

class tst_ContentAccessDeniedNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<OrvNotificationEngine>();
        OrvNotificationEngine::setInstance(m_engine.get());
    }
    void cleanup()
    {
        OrvNotificationEngine::setInstance(nullptr);
        m_engine.reset();
    }

    void reasons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("queued");
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("log");
        QTest::newRow("blocked") << QString() << 0 << "ACCOUNT_BLOCKED_HEADER|ACCOUNT_BLOCKED_TEXT" << QString() << QString();
        QTest::newRow("profile") << QString() << 1 << QString() << "VOD_PURCHASE_CAPTION|PURCHASE_IS_DENIDED" << QString();
        QTest::newRow("profile, en")
            << "en" << 1 << QString()
            << "Purchase Error|You cannot purchase the content under the current profile. Change your settings in the "
               "Settings - Profile Management menu."
            << QString();
        QTest::newRow("profile, ru") << "ru" << 1 << QString()
                                     << QString::fromUtf8("Ошибка при покупке|Для этого профиля запрещено приобретение и "
                                                          "предзаказ контента. Вы можете снять ограничения в разделе "
                                                          "\"Настройки\" -> \"Управление профилями\".")
                                     << QString();
        QTest::newRow("hdmi") << QString() << 2 << "INFORMATION|HDMI_REQUIRED_FOR_WATCHING" << QString() << QString();
        QTest::newRow("unknown") << QString() << 7 << QString() << QString() << "unhandled access denied reason: 7";
        QTest::newRow("negative") << QString() << -1 << QString() << QString() << "unhandled access denied reason: -1";
    }

    void reasons()
    {
        QFETCH(QString, language);
        QFETCH(int, reason);
        QFETCH(QString, queued);
        QFETCH(QString, shell);
        QFETCH(QString, log);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/core/ZuUI_lang_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        RecordingUiShell uiShell;
        Zu::NotificationsCollection collection(nullptr);
        ContentAccessDeniedNotifier notifier(&collection);
        OrvLogCapture capture(OrvLog::Warning);
        vesk::DomainEventBus::instance()->post(new ContentAccessDenied(ContentAccessDenied::Reason(reason)));
        QCoreApplication::removeTranslator(&translator);

        QStringList texts;
        for (const OrvNotificationPtr &notice : m_engine->notifications())
            texts << notice->header() + u'|' + notice->text();
        QCOMPARE(texts, queued.isEmpty() ? QStringList() : QStringList{queued});
        QStringList shown;
        for (const OrvUiNotification &notice : uiShell.notifications)
            shown << notice.header + u'|' + notice.text;
        QCOMPARE(shown, shell.isEmpty() ? QStringList() : QStringList{shell});
        if (!log.isEmpty())
            QVERIFY2(capture.contains(log), qPrintable(capture.lines().join(u'\n')));
    }

    // Other classes pass by; once gone, nothing is told.
    void onlyItsClassWhileItLives()
    {
        Zu::NotificationsCollection collection(nullptr);
        {
            ContentAccessDeniedNotifier notifier(&collection);
            vesk::DomainEventBus::instance()->post(new vesk::DomainEvent(ContentAccessDenied::ClassId + 1, 2));
            QVERIFY(m_engine->notifications().isEmpty());
            // A direct call with a foreign event is ignored too.
            vesk::DomainEvent other(3, 2);
            notifier.handleDomainEvent(&other);
            notifier.handleDomainEvent(nullptr);
            QVERIFY(m_engine->notifications().isEmpty());
        }
        vesk::DomainEventBus::instance()->post(new ContentAccessDenied(ContentAccessDenied::HdmiRequired));
        QVERIFY(m_engine->notifications().isEmpty());
        // Without a collection the two notices it would show are dropped.
        ContentAccessDeniedNotifier bare(nullptr);
        vesk::DomainEventBus::instance()->post(new ContentAccessDenied(ContentAccessDenied::AccountBlocked));
        QVERIFY(m_engine->notifications().isEmpty());
    }

private:
    std::unique_ptr<OrvNotificationEngine> m_engine;
};

QTEST_GUILESS_MAIN(tst_ContentAccessDeniedNotifier)
#include "tst_contentaccessdeniednotifier.moc"
