// The presenter over the real engine, offscreen: dialogs in order, the
// back and home keys, the tool tip and its Up key, text updates.

#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationcontroller.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzutooltip.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QFont>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace {

constexpr int PresenterBackKey = 0x0101000C;

class PresenterReceiver : public QObject
{
    Q_OBJECT
public:
    Zu::NotificationController *presenter = nullptr;
    QStringList calls;

public Q_SLOTS:
    // Notes what the dialog shows while the action runs.
    void go() { calls << QStringLiteral("go while showing ") + presenter->dialog()->headerText(); }
    void rejected() { calls << QStringLiteral("rejected"); }
};

} // namespace

class tst_NotificationController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(1700000000));
        m_engine = std::make_unique<OrvNotificationEngine>();
        OrvNotificationEngine::setInstance(m_engine.get());
        m_engine->enableNotifications();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1280, 720);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_presenter = std::make_unique<Zu::NotificationController>();
        m_presenter->init(m_window.get());
        m_receiver.presenter = m_presenter.get();
        m_receiver.calls.clear();
        m_submitted.clear();
        connect(m_engine.get(), &OrvNotificationEngine::submited, this,
                [this](const QString &type, const QString &command) { m_submitted << type + '|' + command; });
    }
    void cleanup()
    {
        m_presenter.reset();
        m_window.reset();
        OrvNotificationEngine::setInstance(nullptr);
        m_engine.reset();
    }

    void twoDialogsInOrder();
    void backAndHome_data();
    void backAndHome();
    void upOnToolTip_data();
    void upOnToolTip();
    void toolTipWaitsForTheDialog_data();
    void toolTipWaitsForTheDialog();
    void toolTipHidesByItself_data();
    void toolTipHidesByItself();
    void updateTextAndExtMode();
    void extModeRefitsTheDialog_data();
    void extModeRefitsTheDialog();
    void extTextEndsWithoutABlankLine();
    void longTextFitsNarrowDialog();
    void okAfterTheScreensChange();
    void closedNoticeGivesTheFocusBack();
    void noticeTextsInTheTextColour();

private:
    OrvNotificationPtr dialogRecord(const QString &header, bool withActions)
    {
        OrvNotificationPtr n(new OrvNotification(header, header + QStringLiteral(" text"), OrvNotification::Highest));
        n->setType(header);
        n->setRejectCallback(&m_receiver, "rejected");
        if (withActions) {
            n->addAction(QStringLiteral("Later"), QStringLiteral("later"));
            n->addAction(QStringLiteral("Go"), &m_receiver, "go", true);
        }
        return n;
    }
    void pressOnDialog(int key)
    {
        OrvZuMessageDialog *dialog = m_presenter->dialog();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWindow *window = dialog->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                            Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                            Qt::NoModifier);
    }

    std::unique_ptr<OrvNotificationEngine> m_engine;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<Zu::NotificationController> m_presenter;
    PresenterReceiver m_receiver;
    QStringList m_submitted;
};

void tst_NotificationController::twoDialogsInOrder()
{
    OrvNotificationPtr first = dialogRecord(QStringLiteral("First"), true);
    first->setId(QStringLiteral("one"));
    first->setRepeatPeriod(20);
    QVERIFY(m_engine->addNotification(first));
    QVERIFY(m_engine->addNotification(dialogRecord(QStringLiteral("Second"), false)));
    OrvZuMessageDialog *dialog = m_presenter->dialog();
    QVERIFY(m_presenter->isDialogVisible());
    QCOMPARE(dialog->headerText(), QStringLiteral("First"));
    QCOMPARE(dialog->messageText(), QStringLiteral("First text"));
    QCOMPARE(first->repeatPeriod(), 0); // seen as a dialog: no more repeats
    QCOMPARE(dialog->buttonBox()->currentButtonText(), QStringLiteral("Go"));
    QCOMPARE(m_presenter->visibleNotificationId(), QStringLiteral("one"));
    QVERIFY(m_window->rect().contains(dialog->geometry()) || dialog->isWindow());

    // The same id again is not shown twice.
    OrvNotificationPtr again = dialogRecord(QStringLiteral("Again"), false);
    again->setId(QStringLiteral("one"));
    QVERIFY(m_engine->addNotification(again));

    pressOnDialog(Qt::Key_Return);
    QCOMPARE(m_receiver.calls, QStringList{QStringLiteral("go while showing Second")});
    QCOMPARE(dialog->headerText(), QStringLiteral("Second"));
    QCOMPARE(dialog->buttonBox()->currentButtonText(), QStringLiteral("OK")); // the id: no translator here

    pressOnDialog(PresenterBackKey); // no actions: reported like OK
    QCOMPARE(m_submitted, QStringList{QStringLiteral("Second|")});
    QVERIFY(!m_presenter->isDialogVisible());
    QVERIFY(m_presenter->visibleNotificationId().isEmpty());
}

void tst_NotificationController::backAndHome_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("rejectWithoutAction");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("back") << PresenterBackKey << true << QStringList{QStringLiteral("rejected")};
    QTest::newRow("home") << int(Qt::Key_Home) << true << QStringList{QStringLiteral("rejected")};
    QTest::newRow("back, not allowed") << PresenterBackKey << false << QStringList{};
    QTest::newRow("home, not allowed") << int(Qt::Key_Home) << false << QStringList{};
}

void tst_NotificationController::backAndHome()
{
    QFETCH(int, key);
    QFETCH(bool, rejectWithoutAction);
    QFETCH(QStringList, calls);

    OrvNotificationPtr n = dialogRecord(QStringLiteral("Ask"), true);
    n->setRejectWithoutActionEnabled(rejectWithoutAction);
    QVERIFY(m_engine->addNotification(n));
    QVERIFY(m_presenter->isDialogVisible());
    pressOnDialog(key);
    QCOMPARE(m_receiver.calls, calls);
    QVERIFY(m_submitted.isEmpty());
}

void tst_NotificationController::upOnToolTip_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<QStringList>("hint");
    QTest::addColumn<bool>("opens");

    QTest::newRow("priority 0: header only") << 0 << QStringList{} << false;
    QTest::newRow("priority 2: with the hint")
        << 2 << QStringList{QStringLiteral("Press UP key to show message dialog.")} << true;
}

void tst_NotificationController::upOnToolTip()
{
    QFETCH(int, priority);
    QFETCH(QStringList, hint);
    QFETCH(bool, opens);

    OrvNotificationPtr n(
        new OrvNotification(QStringLiteral("Header"), QStringLiteral("Body"), OrvNotification::Priority(priority)));
    n->addAction(QStringLiteral("Go"), &m_receiver, "go", true);
    QVERIFY(m_engine->addNotification(n));
    m_engine->tick();
    OrvZuToolTip *tip = m_presenter->toolTip();
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->rowTexts(1), hint);
    QCOMPARE(tip->rowTexts(0), QStringList{QStringLiteral("Header")}); // never the body
    // Only the rows with text take room: no empty band below them.
    QCOMPARE(tip->rowCount(), hint.isEmpty() ? 1 : 2);
    QVERIFY(m_window->rect().contains(tip->geometry()));
    QVERIFY(tip->geometry().center().y() > m_window->height() / 2);
    QVERIFY(!m_presenter->isDialogVisible());

    QCOMPARE(m_engine->onNotificationKeyPressed(), opens);
    QCOMPARE(m_presenter->isDialogVisible(), opens);
    if (opens) {
        QCOMPARE(m_presenter->dialog()->messageText(), QStringLiteral("Body"));
        QVERIFY(!tip->isVisible());
        // Up while the dialog is shown is left to the main window.
        QVERIFY(!m_engine->onNotificationKeyPressed());
    }
}

void tst_NotificationController::toolTipWaitsForTheDialog_data()
{
    QTest::addColumn<bool>("removedWhileWaiting");
    QTest::newRow("shown once the dialog closes") << false;
    QTest::newRow("removed while waiting") << true;
}

// A tip that comes while a dialog is shown would cover the dialog's foot
// and hint at an Up key that opens nothing: it waits for the dialog.
void tst_NotificationController::toolTipWaitsForTheDialog()
{
    QFETCH(bool, removedWhileWaiting);
    QVERIFY(m_engine->addNotification(dialogRecord(QStringLiteral("Error"), false)));
    QVERIFY(m_presenter->isDialogVisible());
    OrvNotificationPtr later(new OrvNotification(QStringLiteral("Later"), QStringLiteral("Body"), OrvNotification::Priority(2)));
    later->setId(QStringLiteral("later"));
    QVERIFY(m_engine->addNotification(later));
    m_engine->tick();
    OrvZuToolTip *tip = m_presenter->toolTip();
    QVERIFY(!tip->isVisible());
    QCOMPARE(m_presenter->dialog()->headerText(), QStringLiteral("Error"));

    if (removedWhileWaiting)
        m_presenter->removeNotification(QStringLiteral("later"));
    pressOnDialog(Qt::Key_Return);
    QVERIFY(!m_presenter->isDialogVisible());
    if (removedWhileWaiting) {
        QVERIFY(!tip->isVisible());
        return;
    }
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->rowTexts(0), QStringList{QStringLiteral("Later")});
    QVERIFY(m_engine->onNotificationKeyPressed());
    QCOMPARE(m_presenter->dialog()->headerText(), QStringLiteral("Later"));
}

void tst_NotificationController::toolTipHidesByItself_data()
{
    QTest::addColumn<int>("priority");
    QTest::newRow("lowest") << 0;
    QTest::newRow("with the Up hint") << 2;
}

// A notice in the tip is read in passing and then leaves the screen under
// it free, with nothing chosen.
void tst_NotificationController::toolTipHidesByItself()
{
    QFETCH(int, priority);
    QSignalSpy hidden(m_presenter.get(), &Zu::NotificationController::toolTipHidden);
    QVERIFY(m_engine->addNotification(
        OrvNotificationPtr(new OrvNotification(QStringLiteral("Paid"), QString(), OrvNotification::Priority(priority)))));
    m_engine->tick();
    OrvZuToolTip *tip = m_presenter->toolTip();
    QTRY_VERIFY(tip->isVisible());
    QVERIFY(tip->isAutoHideEnabled());
    // Its own delay, shortened: the running countdown starts again.
    tip->setAutoHideDelay(1);
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 5000);
    QCOMPARE(hidden.size(), 1);
    QVERIFY(m_submitted.isEmpty());
    QVERIFY(!m_presenter->isDialogVisible());
}

void tst_NotificationController::updateTextAndExtMode()
{
    m_presenter->switchDialogToExtMode(); // nothing in the dialog: nothing happens
    OrvNotificationPtr n = dialogRecord(QStringLiteral("Wait"), false);
    n->setId(QStringLiteral("progress"));
    n->setExtText(QStringLiteral("Trb-Id: 7\n"));
    n->setRepeatPeriod(20);
    QVERIFY(m_engine->addNotification(n));
    QVERIFY(m_presenter->isDialogVisible());
    m_presenter->updateNotificationText(QStringLiteral("progress"), QStringLiteral("50 %"));
    QCOMPARE(m_presenter->dialog()->messageText(), QStringLiteral("50 %"));
    QCOMPARE(m_engine->notificationById(QStringLiteral("progress"))->text(), QStringLiteral("50 %"));
    m_presenter->switchDialogToExtMode();
    QCOMPARE(m_presenter->dialog()->messageText(), QStringLiteral("Trb-Id: 7\n"));
    m_presenter->switchDialogToExtMode();
    QCOMPARE(m_presenter->dialog()->messageText(), QStringLiteral("50 %"));

    m_presenter->removeNotification(QStringLiteral("progress"));
    QVERIFY(!m_presenter->isDialogVisible());
    QCOMPARE(m_receiver.calls, QStringList{QStringLiteral("rejected")});
}

void tst_NotificationController::extModeRefitsTheDialog_data()
{
    const QString longText = QStringLiteral("Сейчас Ваш запрос не может быть обработан. Пожалуйста, повторите попытку "
                                            "позже. Профиль «Дети» нельзя удалить, пока он выбран на другой приставке.");
    const QString shortText = QStringLiteral("Node: sdp-node-2");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("extText");
    QTest::newRow("shorter extended text") << longText << shortText;
    QTest::newRow("longer extended text") << shortText << longText;
}

// Each text in the dialog's width with the lines it needs, both ways.
void tst_NotificationController::extModeRefitsTheDialog()
{
    QFETCH(QString, text);
    QFETCH(QString, extText);
    OrvZuMessageDialog *dialog = m_presenter->dialog();
    dialog->setMaximumWidth(420);
    OrvNotificationPtr n = dialogRecord(QStringLiteral("Ошибка удаления профиля"), false);
    n->setText(text);
    n->setExtText(extText);
    QVERIFY(m_engine->addNotification(n));
    QVERIFY(m_presenter->isDialogVisible());
    QVERIFY(dialog->hasHeightForWidth());
    const int width = dialog->width();
    for (const QString &shown : {extText, text}) {
        m_presenter->switchDialogToExtMode();
        QCOMPARE(dialog->messageText(), shown);
        QCOMPARE(dialog->width(), width);
        QCOMPARE(dialog->height(), dialog->heightForWidth(width));
        QCOMPARE(dialog->geometry().center().y(), m_window->rect().center().y());
    }
}

// Extended texts come a line break after each line: the dialog keeps the
// text as given but shows no empty line after the last.
void tst_NotificationController::extTextEndsWithoutABlankLine()
{
    OrvZuMessageDialog *dialog = m_presenter->dialog();
    dialog->setMessageText(QStringLiteral("Request-Id: 7f3c\nNode: sdp-node-2"));
    const int plain = dialog->heightForWidth(420);
    dialog->setMessageText(QStringLiteral("Request-Id: 7f3c\nNode: sdp-node-2\n"));
    QCOMPARE(dialog->messageText(), QStringLiteral("Request-Id: 7f3c\nNode: sdp-node-2\n"));
    QCOMPARE(dialog->heightForWidth(420), plain);
}

void tst_NotificationController::longTextFitsNarrowDialog()
{
    // A style narrower than the dialog's hint: the text still gets all its lines.
    OrvZuMessageDialog *dialog = m_presenter->dialog();
    QFont large = dialog->font();
    large.setPixelSize(30);
    dialog->setFont(large);
    dialog->setMaximumWidth(420);
    const QString text = QStringLiteral("Лицевой счёт заблокирован по Вашему заявлению. Просмотр недоступен до снятия "
                                        "блокировки. Чтобы снять её, обратитесь в службу поддержки.");
    OrvNotificationPtr notice = dialogRecord(QStringLiteral("Добровольная блокировка"), false);
    notice->setText(text);
    QVERIFY(m_engine->addNotification(notice));
    QVERIFY(m_presenter->isDialogVisible());
    QCOMPARE(dialog->messageText(), text);
    QVERIFY(dialog->width() <= 420);
    QVERIFY2(dialog->height() >= dialog->heightForWidth(dialog->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(dialog->height()).arg(dialog->heightForWidth(dialog->width()))));
}

QTEST_MAIN(tst_NotificationController)
// A screen that opens under a notice hands the focus back to the notice when
// the window order changes; OK still reaches its button.
void tst_NotificationController::okAfterTheScreensChange()
{
    OrvSubwindowManager::instance()->setRootWindow(m_window.get());
    const auto unroot = qScopeGuard([] { OrvSubwindowManager::instance()->setRootWindow(nullptr); });
    QVERIFY(m_engine->addNotification(dialogRecord(QStringLiteral("Notice"), false)));
    QVERIFY(m_presenter->isDialogVisible());
    notifySubwindowOrderChanged();
    pressOnDialog(Qt::Key_Return);
    QCOMPARE(m_submitted, QStringList{QStringLiteral("Notice|")});
    QVERIFY(!m_presenter->isDialogVisible());
}

// A notice closed by OK leaves the window under it active, so that the
// widget holding the window's focus shows it and gets the keys.
void tst_NotificationController::closedNoticeGivesTheFocusBack()
{
    OrvSubwindowManager::instance()->setRootWindow(m_window.get());
    const auto unroot = qScopeGuard([] { OrvSubwindowManager::instance()->setRootWindow(nullptr); });
    auto *menu = new QWidget(m_window.get());
    menu->setFocusPolicy(Qt::StrongFocus);
    menu->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    menu->setFocus();
    QVERIFY(menu->hasFocus());

    QVERIFY(m_engine->addNotification(dialogRecord(QStringLiteral("Notice"), false)));
    OrvZuMessageDialog *dialog = m_presenter->dialog();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QWindow *window = dialog->windowHandle();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, type, Qt::Key_Return,
                                                                                            Qt::NoModifier);
    QVERIFY(!m_presenter->isDialogVisible());
    // Activations the platform still holds for the notice come first.
    QWindowSystemInterface::flushWindowSystemEvents();
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QVERIFY(menu->hasFocus());
}

// The notice is filled from a darker role than a window; its header and
// text still take the palette's text colour, not the dim one paired with
// that role.
void tst_NotificationController::noticeTextsInTheTextColour()
{
    QPalette palette = m_presenter->dialog()->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Light, Qt::gray);
    m_presenter->dialog()->setPalette(palette);
    QVERIFY(m_engine->addNotification(dialogRecord(QStringLiteral("Refused"), false)));
    const QList<QLabel *> labels = m_presenter->dialog()->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    for (const QLabel *label : labels) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::white));
    }
}

#include "tst_notificationcontroller.moc"
