// What an operation takes back when it is cancelled or deleted: its
// notifications on the real engine and the modules it opened.

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/operationdisposal.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/operationbase.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class ModuleLedger : public Zu::ApplicationControllerInterface
{
public:
    QStringList known{QStringLiteral("PinModule"), QStringLiteral("TownModule")};
    QStringList opened;
    QStringList closed;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &name, const OrvCallback &, const QString &) override
    {
        if (!known.contains(name))
            return false;
        opened << name;
        return true;
    }
    void closeModule(const QString &name) override { closed << name; }
};

// Exposes the protected steps to the test.
class ProbeOperation : public Zu::OperationBase
{
public:
    using Zu::OperationBase::OperationBase;
    void run() override { }
    using Zu::OperationBase::activateModule;
    using Zu::OperationBase::addCancellableNotification;
    using Zu::OperationBase::closeModuleIfOpenedByMe;
};

OrvNotification *makeOperationNotice(const QString &id)
{
    auto *n = new OrvNotification(QStringLiteral("h"), QStringLiteral("t"));
    n->setId(id);
    return n;
}

} // namespace

class tst_OperationBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(1700000000));
        m_context.setAppController(&m_ledger);
        setGlobalApplicationContext(&m_context);
        OrvNotificationEngine::setInstance(&m_engine);
        m_engine.enableNotifications();
    }
    void cleanupTestCase()
    {
        OrvNotificationEngine::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
        m_context.setAppController(nullptr);
    }
    void init()
    {
        m_ledger.opened.clear();
        m_ledger.closed.clear();
        const QList<OrvNotificationPtr> left = m_engine.notifications();
        for (const OrvNotificationPtr &n : left)
            m_engine.remove(n);
    }

    void deletingTakesBackNotifications()
    {
        auto *op = new ProbeOperation;
        op->addCancellableNotification(makeOperationNotice(QStringLiteral("A")));
        op->addCancellableNotification(makeOperationNotice(QStringLiteral("B")));
        op->addCancellableNotification(makeOperationNotice(QStringLiteral("B")));
        auto *onScreen = new OrvNotification(QStringLiteral("h"), QStringLiteral("t"), OrvNotification::Highest);
        onScreen->setId(QStringLiteral("A"));
        op->addCancellableNotification(onScreen);
        QCOMPARE(m_engine.activeNotification().data(), onScreen);
        QVERIFY(m_engine.addNotification(makeOperationNotice(QStringLiteral("other"))));
        QSignalSpy expired(&m_engine, &OrvNotificationEngine::activeNotificationExpired);
        delete op;
        QCOMPARE(expired.size(), 1);
        QCOMPARE(m_engine.notifications().size(), 1);
        QCOMPARE(m_engine.notifications().first()->id(), QStringLiteral("other"));
    }

    // Records without an identifier: only this operation's go.
    void unnamedNotificationsAreTakenBackByRecord()
    {
        const OrvNotificationPtr foreign(makeOperationNotice(QString()));
        QVERIFY(m_engine.addNotification(foreign));
        ProbeOperation op;
        op.addCancellableNotification(makeOperationNotice(QString()));
        QCOMPARE(m_engine.notifications().size(), 2);
        op.cancel();
        QCOMPARE(m_engine.notifications().size(), 1);
        QCOMPARE(m_engine.notifications().first(), foreign);
        op.cancel(); // twice: nothing more
        QCOMPARE(m_engine.notifications().size(), 1);
    }

    // A record without an identifier that the engine has dropped (here the
    // user answered it) is let go when the next one comes, not kept until
    // the operation ends; cancelling still takes back the queued one.
    void answeredUnnamedNotificationsAreLetGo()
    {
        ProbeOperation op;
        OrvNotification *first = makeOperationNotice(QString());
        first->addAction(QStringLiteral("OK"), QString(), true);
        op.addCancellableNotification(first);
        const OrvNotificationPtr answered = m_engine.notifications().first();
        m_engine.submit(answered, answered->actions().first());
        QVERIFY(m_engine.notifications().isEmpty());
        op.addCancellableNotification(makeOperationNotice(QString()));
        // The test's pointer alone holds the answered record now.
        QCOMPARE(answered->ref.loadRelaxed(), 1);
        QCOMPARE(m_engine.notifications().size(), 1);
        op.cancel();
        QVERIFY(m_engine.notifications().isEmpty());
    }

    void refusedNotificationIsNotRecorded()
    {
        QVERIFY(m_engine.addNotification(makeOperationNotice(QStringLiteral("kept"))));
        ProbeOperation op;
        OrvNotification *refused = makeOperationNotice(QStringLiteral("kept"));
        refused->setEndTime(-10);
        op.addCancellableNotification(refused);
        op.cancel();
        QVERIFY(m_engine.contains(QStringLiteral("kept")));
    }

    void modules()
    {
        {
            ProbeOperation op;
            op.activateModule(QStringLiteral("PinModule"), OrvCallback(), QString());
            op.activateModule(QStringLiteral("PinModule"), OrvCallback(), QString());
            op.activateModule(QStringLiteral("Unknown"), OrvCallback(), QString());
            op.closeModuleIfOpenedByMe(QStringLiteral("TownModule")); // not ours
            QVERIFY(m_ledger.closed.isEmpty());
            op.cancel();
            QCOMPARE(m_ledger.closed, QStringList{QStringLiteral("PinModule")});
            op.activateModule(QStringLiteral("TownModule"), OrvCallback(), QString());
        }
        // Usable after cancel, and the destructor closes what it opened since.
        QCOMPARE(m_ledger.closed, (QStringList{"PinModule", "TownModule"}));
    }

    // The facades below dispose of an operation they replace by name.
    void disposeCancelsNowAndDeletesLater()
    {
        QPointer<ProbeOperation> op = new ProbeOperation;
        op->addCancellableNotification(makeOperationNotice(QStringLiteral("A")));
        Zu::disposeOperation(op.data());
        QVERIFY(op);
        QVERIFY(!m_engine.contains(QStringLiteral("A")));
        QTRY_VERIFY(op.isNull());

        QPointer<QObject> plain = new QObject;
        Zu::disposeOperation(plain.data());
        QVERIFY(plain.isNull());
    }

private:
    OrvNotificationEngine m_engine;
    ModuleLedger m_ledger;
    Zu::ApplicationContext m_context;
};

QTEST_MAIN(tst_OperationBase)
#include "tst_operationbase.moc"
