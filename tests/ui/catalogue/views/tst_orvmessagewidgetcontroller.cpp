// The message controller over a real details window, the real application
// context, service facade, notification engine and promotion tracker; the
// shell, the subscription operations and the platform's service matrix are
// doubles that record what reaches them.

#include "catalogue/views/orvmessagewidgetcontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/subscriptionoperationfactory.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "models/messagelistmodel.h"
#include "operations/operationbase.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpmessage.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzumessagedetailswindow.h"

#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "windowkeys.h"

#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

namespace {

// The shell: records the actions handed to it and handles those listed.
class LinkShell : public Zu::ApplicationControllerInterface
{
public:
    QStringList actions;
    QStringList handled;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    bool requestAction(const QString &action) override
    {
        actions << action;
        return handled.contains(action);
    }
};

// A subscription the test finishes by emitting success().
class MessageSubscription : public Zu::OperationBase
{
public:
    explicit MessageSubscription(QStringList *journal) : m_journal(journal) { }
    void run() override { *m_journal << QStringLiteral("subscription run"); }

private:
    QStringList *m_journal;
};

class MessageSubscriptions : public Zu::SubscriptionOperationFactory
{
public:
    QStringList journal;
    QPointer<MessageSubscription> last;

    MessageSubscriptions() { setInstance(this); }
    ~MessageSubscriptions() override { setInstance(nullptr); }

    QObject *createServiceSubscription(const OrvDataStorageItem &, const QString &, bool) override { return nullptr; }
    QObject *createServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const OrvDataStorageItem &service) override
    {
        journal << QStringLiteral("subscription of message %1 to service %2")
                       .arg(message.id().toString(), service.valueAsString("id"));
        return last = new MessageSubscription(&journal);
    }
    void run(QObject *operation) override { qobject_cast<Zu::OperationBase *>(operation)->run(); }
};

class TrackerServices : public Zu::ApplicationServices
{
public:
    Zu::Analytics::PromotionUsageTracker *tracker = nullptr;
    TrackerServices() { setInstance(this); }
    ~TrackerServices() override { setInstance(nullptr); }
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const override { return tracker; }
};

// Marking read needs the platform: recorded instead, and announced as the
// model announces it.
class ReadRecordingModel : public Zu::Messages::MessageListModel
{
public:
    QStringList marked;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != 35 || !value.toBool() || !index.isValid())
            return false;
        marked << index.data(32).toString();
        Q_EMIT dataFieldChanged(index, 35);
        return true;
    }
};

OrvDataStorageItem message(int id, const QString &name, const QList<QPair<const char *, QVariant>> &fields = {})
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", id);
    item.insert("name", name);
    item.insert("status", 0);
    item.insert("text", QStringLiteral("Текст сообщения %1").arg(id));
    for (const auto &field : fields)
        item.insert(field.first, field.second);
    return item;
}

// The rows of the message list, top to bottom.
enum Row {
    PlainRow = 0,
    LinkedRow = 1,
    ServiceRow = 2,
    FirmwareRow = 3,
    UnnamedLinkRow = 4
};

QList<OrvDataStorageItem> messages()
{
    return {message(10, QStringLiteral("Сообщение без ссылок")),
            message(11, QStringLiteral("Премьера & новинки %1"),
                    {{"linkedId", 5}, {"linkedDescriminator", QStringLiteral("VideoMovie")},
                     {"linkName", QStringLiteral("Смотреть & %1 %2")}, {"mediaUrl", QStringLiteral("http://media/11.ts")}}),
            message(12, QStringLiteral("Package offer"),
                    {{"linkedId", 7}, {"linkedDescriminator", QStringLiteral("CHANNELPACKAGE")}}),
            message(13, QStringLiteral("Firmware 2.0"), {{"fwUpdateVersion", QStringLiteral("2.0.1")}}),
            message(14, QStringLiteral("Movie without a link name"),
                    {{"linkedId", 6}, {"linkedDescriminator", QStringLiteral("VideoMovie")}})};
}

// The standard buttons of the box in their order.
QList<int> ids(const OrvButtonBox *box)
{
    QMap<int, int> byIndex;
    for (int id = 0; id < OrvZuStandardButtons::ButtonCount; ++id) {
        const int index = box->indexOfButton(id);
        if (index >= 0)
            byIndex.insert(index, id);
    }
    return byIndex.values();
}

} // namespace

class tst_OrvMessageWidgetController : public QObject
{
    Q_OBJECT

    PlatformTestStb stb;
    TestSubsystemFactory factory;
    OrvNotificationEngine notifications;
    std::unique_ptr<Zu::ApplicationContext> context;
    LinkShell shell;
    MessageSubscriptions subscriptions;
    TrackerServices services;
    std::unique_ptr<Zu::Analytics::PromotionUsageTracker> tracker;

    std::unique_ptr<QWidget> screen;
    OrvZuMessageDetailsWindow *window = nullptr;
    std::unique_ptr<ReadRecordingModel> model;
    OrvMessageWidgetController *controller = nullptr;
    std::unique_ptr<QSignalSpy> actions;
    std::unique_ptr<QSignalSpy> activated;
    std::unique_ptr<QSignalSpy> exits;

    // What the controller did since the last call: its signals, the shell's
    // actions, the messages marked read, the subscriptions, the queued
    // notifications and the analytics events.
    QStringList journal(const LogCapture &log)
    {
        QStringList out;
        for (const QList<QVariant> &args : *actions)
            out << QStringLiteral("requestAction ") + args.first().toString();
        for (const QList<QVariant> &args : *activated)
            out << QStringLiteral("onActivated row %1").arg(args.first().toModelIndex().row());
        if (!exits->isEmpty())
            out << QStringLiteral("exited");
        for (const QString &action : std::as_const(shell.actions))
            out << QStringLiteral("shell ") + action;
        for (const QString &id : std::as_const(model->marked))
            out << QStringLiteral("read ") + id;
        out += subscriptions.journal;
        for (const OrvNotificationPtr &notice : notifications.notifications())
            out << QStringLiteral("notice %1: %2 [%3]").arg(notice->header(), notice->text(), notice->id());
        static const QRegularExpression event(QStringLiteral("ANALYTICS_LOGGER:\\W*(\\w+)"));
        for (const QString &line : log.lines()) {
            const QRegularExpressionMatch found = event.match(line);
            if (found.hasMatch())
                out << QStringLiteral("analytics ") + found.captured(1);
        }
        actions->clear();
        activated->clear();
        exits->clear();
        shell.actions.clear();
        model->marked.clear();
        subscriptions.journal.clear();
        return out;
    }

    void showRow(int row)
    {
        controller->setMessageIndex(model->index(row, 0));
        controller->orvShow();
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&factory);
        QVERIFY(OrvSDP::instance());
        factory.services->serviceTypes = {QStringLiteral("CHANNELPACKAGE")};
        OrvDataStorageItem service(new OrvMutableDataSchema);
        service.insert("id", 7);
        service.insert("name", QStringLiteral("Кино & сериалы"));
        factory.services->all.insert(QStringLiteral("CHANNELPACKAGE"), {service});
        OrvNotificationEngine::setInstance(&notifications);
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&shell);
        setGlobalApplicationContext(context.get());
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        context.reset();
    }

    void init()
    {
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        window = new OrvZuMessageDetailsWindow(screen.get());
        window->setGeometry(100, 60, 1080, 600);
        model = std::make_unique<ReadRecordingModel>();
        // The texts are in the records: nothing to load.
        model->setDataSource(nullptr);
        model->setItemsAndReset(messages());
        controller = new OrvMessageWidgetController(window, model.get());
        window->installEventFilter(controller);
        actions = std::make_unique<QSignalSpy>(controller, &OrvMessageWidgetController::requestAction);
        activated = std::make_unique<QSignalSpy>(controller, &OrvMessageWidgetController::onActivated);
        exits = std::make_unique<QSignalSpy>(controller, &OrvMessageWidgetController::exited);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        shell.handled.clear();
        tracker = std::make_unique<Zu::Analytics::PromotionUsageTracker>();
        services.tracker = tracker.get();
    }

    void cleanup()
    {
        actions.reset();
        activated.reset();
        exits.reset();
        screen.reset();
        model.reset();
        for (const OrvNotificationPtr &notice : notifications.notifications())
            notifications.remove(notice);
        factory.services->activeIds.clear();
    }

    void construction()
    {
        QCOMPARE(controller->parent(), window);
        QCOMPARE(controller->view(QStringLiteral("message")), window);
        QVERIFY(!controller->messageIndex().isValid());
        // Without a message the window shows and no notification goes.
        notifications.addNotification(QStringLiteral("h"), QStringLiteral("t"));
        notifications.notifications().first()->setId(QStringLiteral("MESSAGE_"));
        controller->setMessageIndex(QModelIndex());
        controller->orvShow();
        QVERIFY(window->isVisible());
        QCOMPARE(notifications.notifications().size(), 1);
    }

    // The buttons each message gets, in order, and the one selected.
    void buttons_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("main");
        QTest::addColumn<QList<int>>("details");
        QTest::addColumn<QString>("linkCaption");

        const QList<int> firstRow{OrvZuStandardButtons::QUIT, OrvZuStandardButtons::MESSAGE_DETAILS};
        const QList<int> lowerRow{OrvZuStandardButtons::QUIT, OrvZuStandardButtons::NEXT, OrvZuStandardButtons::MESSAGE_DETAILS};
        QTest::newRow("plain, first row") << int(PlainRow) << QList<int>{} << firstRow << QString();
        QTest::newRow("media and link") << int(LinkedRow)
                                        << QList<int>{OrvZuStandardButtons::VIEW_NOW, OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT}
                                        << lowerRow << QStringLiteral("Смотреть & %1 %2");
        QTest::newRow("inactive service") << int(ServiceRow)
                                          << QList<int>{OrvZuStandardButtons::SUBSCRIBE_SERVICE,
                                                        OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT}
                                          << lowerRow << QStringLiteral("MESSAGE_LINK_TO_CONTENT");
        QTest::newRow("firmware") << int(FirmwareRow)
                                  << QList<int>{OrvZuStandardButtons::UPDATE_NOW, OrvZuStandardButtons::REMIND_LATER}
                                  << lowerRow << QString();
        QTest::newRow("link without a name") << int(UnnamedLinkRow)
                                             << QList<int>{OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT} << lowerRow
                                             << QStringLiteral("MESSAGE_LINK_TO_CONTENT");
    }
    void buttons()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, main);
        QFETCH(QList<int>, details);
        QFETCH(QString, linkCaption);
        // A caption left from another message is replaced before use.
        OrvButton *link = OrvZuStandardButtons::instance()->button(OrvZuStandardButtons::MESSAGE_LINK_TO_CONTENT);
        link->setText(QStringLiteral("left over"));
        showRow(row);
        QCOMPARE(ids(window->mainButtonBox()), main);
        QCOMPARE(ids(window->detailButtonBox()), details);
        QCOMPARE(link->text(), linkCaption.isEmpty() ? QStringLiteral("left over") : linkCaption);
        QCOMPARE(window->mainButtonBox()->isVisible(), !main.isEmpty());
    }

    // One row per button or key: what the controller does with it.
    void buttonActions_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("visible");

        QTest::newRow("VIEW_NOW plays the media") << int(LinkedRow) << QStringList{"button 20"}
                                                  << QStringList{"requestAction playMessage?id=11"} << true;
        QTest::newRow("link handled")
            << int(LinkedRow) << QStringList{"handle /linkTo?movieId=5&linkSource=5", "button 90"}
            << QStringList{"shell /linkTo?movieId=5&linkSource=5", "analytics logLinkedContentOpened", "tracked"} << true;
        QTest::newRow("link not handled") << int(LinkedRow) << QStringList{"button 90"}
                                          << QStringList{"shell /linkTo?movieId=5&linkSource=5",
                                                         "analytics logInvalidLinkIgnored"}
                                          << true;
        QTest::newRow("NEXT steps one row up")
            << int(ServiceRow) << QStringList{"button 59"}
            << QStringList{"onActivated row 1", "read 12"} << true;
        QTest::newRow("NEXT on the first row does nothing") << int(PlainRow) << QStringList{"button 59"} << QStringList{}
                                                            << true;
        QTest::newRow("QUIT closes at once") << int(LinkedRow) << QStringList{"button 109"}
                                             << QStringList{"exited", "read 11", "analytics logMessageClosed"} << false;
        QTest::newRow("QUIT on an inactive service asks first")
            << int(ServiceRow) << QStringList{"button 109"}
            << QStringList{"notice INFORMATION: CONFIRM_TEXT_ABOUT_QUIT []"} << true;
        QTest::newRow("confirmed quit")
            << int(ServiceRow) << QStringList{"button 109", "agree"}
            << QStringList{"exited", "read 12", "analytics logMessageClosed"} << false;
        QTest::newRow("declined quit") << int(ServiceRow) << QStringList{"button 109", "disagree"} << QStringList{} << true;
        QTest::newRow("quit of an active service")
            << int(ServiceRow) << QStringList{"activate 7", "button 109"}
            << QStringList{"exited", "read 12", "analytics logMessageClosed"} << false;
        QTest::newRow("SUBSCRIBE runs the subscription")
            << int(ServiceRow) << QStringList{"button 57"}
            << QStringList{"subscription of message 12 to service 7", "subscription run",
                           "analytics logInPlacePurchaseClicked"}
            << true;
        QTest::newRow("subscription succeeded")
            << int(ServiceRow) << QStringList{"button 57", "success"}
            << QStringList{"exited", "read 12", "subscription of message 12 to service 7", "subscription run",
                           "analytics logInPlacePurchaseClicked"}
            << false;
        QTest::newRow("SUBSCRIBE without such a service") << int(FirmwareRow) << QStringList{"button 57"}
                                                          << QStringList{"analytics logInPlacePurchaseClicked"} << true;
        QTest::newRow("UPDATE_NOW offers the reboot")
            << int(FirmwareRow) << QStringList{"button 104"}
            << QStringList{"notice UPGRADE_FIRMWARE_REBOOT_HEADER: UPGRADE_FIRMWARE_REBOOT_TEXT []"} << true;
        QTest::newRow("REMIND_LATER hides") << int(FirmwareRow) << QStringList{"button 105"}
                                            << QStringList{"exited", "read 13"} << false;
        QTest::newRow("MESSAGE_DETAILS is the window's") << int(PlainRow) << QStringList{"button 91"} << QStringList{} << true;
        QTest::newRow("unknown button") << int(PlainRow) << QStringList{"button 4242"} << QStringList{} << true;
        QTest::newRow("Back quits") << int(PlainRow) << QStringList{"key back"}
                                    << QStringList{"exited", "read 10", "analytics logMessageClosed"} << false;
        QTest::newRow("Home quits") << int(PlainRow) << QStringList{"key home"}
                                    << QStringList{"exited", "read 10", "analytics logMessageClosed"} << false;
        QTest::newRow("HomePage quits") << int(PlainRow) << QStringList{"key homepage"}
                                        << QStringList{"exited", "read 10", "analytics logMessageClosed"} << false;
        QTest::newRow("Back leaves the details page first")
            << int(PlainRow) << QStringList{"details", "key back", "mode"} << QStringList{"mode 0"} << true;
        QTest::newRow("second Back quits")
            << int(PlainRow) << QStringList{"details", "key back", "key back"}
            << QStringList{"exited", "read 10", "analytics logMessageClosed"} << false;
        QTest::newRow("other keys pass") << int(PlainRow) << QStringList{"key end"} << QStringList{} << true;
    }
    void buttonActions()
    {
        QFETCH(int, row);
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        QFETCH(bool, visible);
        showRow(row);
        QVERIFY(window->isVisible());
        OrvLogCapture log(OrvLog::Info);
        QStringList extra;
        const int stateBefore = tracker->stateMachine()->currentState();
        for (const QString &step : std::as_const(script)) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("button")) {
                Q_EMIT window->buttonPressed(argument.toInt());
            } else if (verb == QLatin1String("handle")) {
                shell.handled << argument;
            } else if (verb == QLatin1String("activate")) {
                factory.services->activeIds.insert(OrvId(qint64(argument.toInt())));
            } else if (verb == QLatin1String("agree") || verb == QLatin1String("disagree")) {
                const OrvNotificationPtr notice = notifications.notifications().value(0);
                QVERIFY(notice);
                for (const OrvNotification::Action &action : notice->actions()) {
                    if (action.isDefault == (verb == QLatin1String("disagree")))
                        notifications.submit(notice, action);
                }
                QVERIFY(notifications.notifications().isEmpty());
            } else if (verb == QLatin1String("success")) {
                QVERIFY(subscriptions.last);
                Q_EMIT subscriptions.last->success();
            } else if (verb == QLatin1String("details")) {
                window->setMode(OrvZuDetailsWindow::ScrollMode);
            } else if (verb == QLatin1String("mode")) {
                extra << QStringLiteral("mode %1").arg(int(window->mode()));
            } else if (verb == QLatin1String("key")) {
                const int key = argument == QLatin1String("back")       ? int(Orv::Key_Back)
                                : argument == QLatin1String("home")     ? int(Qt::Key_Home)
                                : argument == QLatin1String("homepage") ? int(Qt::Key_HomePage)
                                                                        : int(Qt::Key_End);
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus && window->isAncestorOf(focus));
                WindowKeys::press(focus, key);
            }
        }
        QStringList done = journal(log);
        if (tracker->stateMachine()->currentState() != stateBefore)
            done << QStringLiteral("tracked");
        QCOMPARE(extra + done, expected);
        QCOMPARE(window->isVisible(), visible);
    }

    // Stepping keeps the details row's selection, but a first row has no
    // NEXT: QUIT takes its place.
    void selectionSurvivesStepping()
    {
        showRow(FirmwareRow);
        QCOMPARE(window->currentButton(), int(OrvZuStandardButtons::NEXT));
        Q_EMIT window->buttonPressed(OrvZuStandardButtons::NEXT);
        QCOMPARE(controller->messageIndex().row(), int(ServiceRow));
        QCOMPARE(window->currentButton(), int(OrvZuStandardButtons::NEXT));
        window->setCurrentButton(OrvZuStandardButtons::MESSAGE_DETAILS);
        Q_EMIT window->buttonPressed(OrvZuStandardButtons::NEXT);
        QCOMPARE(window->currentButton(), int(OrvZuStandardButtons::MESSAGE_DETAILS));
        window->setCurrentButton(OrvZuStandardButtons::NEXT);
        controller->setMessageIndex(model->index(PlainRow, 0));
        QCOMPARE(window->currentButton(), int(OrvZuStandardButtons::QUIT));
    }

    // Showing a message drops its queued notifications and no one else's;
    // the text shown follows the model's changes.
    void showingAndReading()
    {
        for (const QString &id : {QStringLiteral("MESSAGE_11"), QStringLiteral("MESSAGE_11"), QStringLiteral("MESSAGE_111"),
                                  QStringLiteral("MESSAGE_10")}) {
            OrvNotificationPtr notice(new OrvNotification(QStringLiteral("h"), id));
            notice->setId(id);
            QVERIFY(notifications.addNotification(notice));
        }
        window->hide();
        showRow(LinkedRow);
        QVERIFY(window->isVisible());
        QStringList left;
        for (const OrvNotificationPtr &notice : notifications.notifications())
            left << notice->id();
        QCOMPARE(left, (QStringList{"MESSAGE_111", "MESSAGE_10"}));
        // Showing alone marks nothing; deactivating marks the message read.
        QVERIFY(model->marked.isEmpty());
        controller->deactivate();
        QCOMPARE(model->marked, QStringList{"11"});
        QVERIFY(controller->hasUnreadMessages());
    }
};

QTEST_MAIN(tst_OrvMessageWidgetController)
#include "tst_orvmessagewidgetcontroller.moc"
