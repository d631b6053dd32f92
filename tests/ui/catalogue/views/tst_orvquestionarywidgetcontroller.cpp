// The questionnaire controller over the real questioning engine and forms,
// talking to the platform simulator: what each button and key does to the
// pages, the buttons, the answers sent and the notifications.

#include "catalogue/views/orvquestionarywidgetcontroller.h"

#include "account/orvquestioningform.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextbrowser.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzuquestionarywidget.h"

#include "platformdoubles.h"
#include "questionnaireforms.h"
#include "recordinguishell.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "windowkeys.h"

#include <QtCore/QMap>
#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

using QuestionnaireForms::Page;

namespace {

const int FormId = 42;

// The form most rows use: a start page, a required single choice (11 is
// right), an optional multiple choice, a required free text and a finish
// page whose text holds a "%1".
QList<Page> quiz()
{
    return {{8, QStringLiteral("startpage"), 0, 1, false, {}, QStringLiteral("Добро пожаловать & удачи")},
            {1, QStringLiteral("radio"), 1, 2, true, {QStringLiteral("11+"), QStringLiteral("12")}, QString()},
            {2, QStringLiteral("checkbox"), 2, 3, false, {QStringLiteral("21"), QStringLiteral("22")}, QString()},
            {3, QStringLiteral("free"), 3, -1, true, {QStringLiteral("31")}, QString()},
            {9, QStringLiteral("finishpage"), 9, -1, false, {}, QStringLiteral("Приз %1 & подарок")}};
}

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

// A window that records the keys that reach it.
class KeyRecordingScreen : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace

class tst_OrvQuestionaryWidgetController : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    SdpSimulator *sim = nullptr;
    TestSubsystemFactory factory;
    OrvNotificationEngine notifications;
    std::unique_ptr<RecordingUiShell> shell;
    std::unique_ptr<OrvQuestioningEngine> engine;
    QStringList engineNotices;
    std::unique_ptr<KeyRecordingScreen> screen;
    OrvQuestionaryWidgetController *controller = nullptr;
    std::unique_ptr<QSignalSpy> clicked;
    QStandardItemModel forms;

    OrvZuQuestionaryWidget *widget() const { return controller->questionaryWidget(); }
    OrvListView *list(int page) const { return widget()->view(page)->findChild<OrvListView *>(); }
    OrvLineEdit *lineEdit() const
    {
        return qobject_cast<OrvLineEdit *>(widget()->view(OrvQuestionaryWidgetController::FreeTextPage));
    }

    void serveForm(const QList<Page> &pages, bool competition = true, int rightCount = 1)
    {
        sim->setAnswer(QStringLiteral("Form/get_form"),
                       SdpSimulator::rowsAnswer(QuestionnaireForms::formRow(FormId, QStringLiteral("Опрос & %1 приз"), pages,
                                                                            competition, rightCount)));
    }

    // Opens the form of that id from a list row, as the forms list does,
    // and gives the form the focus.
    bool open(int id = FormId)
    {
        auto *item = new QStandardItem(QStringLiteral("form %1").arg(id));
        item->setData(id, 32);
        forms.appendRow(item);
        if (!controller->setFormIndex(item->index()))
            return false;
        widget()->setFocus();
        return true;
    }

    // Marks the option of the shown list with OK, as the remote does.
    void mark(int optionId)
    {
        const int page = widget()->currentView();
        OrvListView *view = list(page);
        QVERIFY(view);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (index.data(36).toInt() == optionId) {
                view->setCurrentIndex(index);
                view->setFocus();
                WindowKeys::press(view, Qt::Key_Return);
                return;
            }
        }
        QFAIL("no such option");
    }

    // Runs the steps: "press <id>", "mark <option>", "type <text>", "key
    // <back|home|up|down>".
    void run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("press")) {
                Q_EMIT widget()->buttonPressed(argument.toInt());
            } else if (verb == QLatin1String("mark")) {
                mark(argument.toInt());
            } else if (verb == QLatin1String("type")) {
                lineEdit()->setFocus();
                WindowKeys::type(lineEdit(), argument);
            } else if (verb == QLatin1String("erase")) {
                lineEdit()->setFocus();
                WindowKeys::press(lineEdit(), Qt::Key_Backspace);
            }
        }
    }

    // What reached the outside since the last call: the controller's
    // signal, the answers and statuses sent, the engine's and the shell's
    // notifications.
    QStringList journal()
    {
        QStringList out;
        for (const QList<QVariant> &args : *clicked)
            out << QStringLiteral("clicked %1").arg(args.first().toInt());
        for (const SdpSimulator::Request &request : sim->requests()) {
            if (request.path.endsWith(QLatin1String("Form/answer"))) {
                QStringList options = request.item(QStringLiteral("optionId")).split(QLatin1Char(','));
                options.sort();
                out << QStringLiteral("answer %1: %2 %3")
                           .arg(request.item(QStringLiteral("questionId")), options.join(QLatin1Char(',')),
                                request.item(QStringLiteral("text")))
                           .trimmed();
            } else if (request.path.endsWith(QLatin1String("Form/set_status")))
                out << QStringLiteral("status %1").arg(request.item(QStringLiteral("status")));
        }
        for (const QString &notice : std::as_const(engineNotices))
            out << QStringLiteral("engine ") + notice;
        for (const OrvUiNotification &notice : std::as_const(shell->notifications))
            out << QStringLiteral("shell %1: %2").arg(notice.header, notice.text);
        clicked->clear();
        sim->clearRequests();
        engineNotices.clear();
        shell->notifications.clear();
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb = new PlatformTestStb;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        OrvSdpSubsystemFactory::setInstance(&factory);
        OrvSDP *client = OrvSDP::instance();
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        client->account().serviceAccountNumber = QStringLiteral("SA1");
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        OrvNotificationEngine::setInstance(&notifications);
    }

    void cleanupTestCase()
    {
        delete sim;
        delete stb;
    }

    void init()
    {
        sim->setAnswer(QStringLiteral("Form/answer"), SdpSimulator::okAnswer({}));
        sim->setAnswer(QStringLiteral("Form/set_status"), SdpSimulator::okAnswer({}));
        serveForm(quiz());
        shell = std::make_unique<RecordingUiShell>();
        engine = std::make_unique<OrvQuestioningEngine>(Sdp::ClientTypedLayer::programLayer()->gateway()->client(),
                                                        [] { return new OrvQuestioningForm; });
        engine->setNotificationSink(
            [this](const QString &header, const QString &text) { engineNotices << header + QStringLiteral(": ") + text; });
        screen = std::make_unique<KeyRecordingScreen>();
        screen->resize(1280, 720);
        controller = new OrvQuestionaryWidgetController(screen.get());
        widget()->setGeometry(100, 80, 1080, 560);
        clicked = std::make_unique<QSignalSpy>(controller, &OrvQuestionaryWidgetController::buttonClicked);
        screen->show();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        sim->clearRequests();
    }

    void cleanup()
    {
        clicked.reset();
        screen.reset();
        engine.reset();
        shell.reset();
        forms.clear();
        for (const OrvNotificationPtr &notice : notifications.notifications())
            notifications.remove(notice);
    }

    void construction()
    {
        QCOMPARE(controller->parent(), screen.get());
        QCOMPARE(controller->view(QStringLiteral("question")), widget());
        QCOMPARE(widget()->parentWidget(), screen.get());
        QVERIFY(widget()->isHidden());
        QCOMPARE(widget()->property("custom_alignment").toInt(), 132);
        QCOMPARE(controller->state(), int(OrvQuestionaryWidgetController::HelpState));
        for (int page : {1, 2}) {
            QCOMPARE(list(page)->objectName(), QStringLiteral("QuestionaryListView"));
            QCOMPARE(widget()->view(page)->focusProxy(), list(page));
            // The bar behind the current answer stays inside its row: it
            // crosses no answer above or below.
            OrvRenderOption row;
            row.rect = QRect(0, 50, 600, 44);
            row.state = QStyle::State_HasFocus;
            QVERIFY(list(page)->selectionFrame());
            QCOMPARE(list(page)->selectionFrame()->boundingRect(row), row.rect);
        }
        QVERIFY(lineEdit()->testAttribute(Qt::WA_InputMethodEnabled));
        for (int page = 0; page <= 5; ++page)
            QVERIFY(widget()->view(page));
    }

    // One row per path through the form: the steps, what reached the
    // outside, the page shown and the buttons with the selected one.
    void steps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("selected");

        const QStringList toSecond{"press 88", "mark 11", "press 85"};
        const QStringList toLast = toSecond + QStringList{"press 82"};
        QTest::newRow("start page") << QStringList{} << QStringList{} << 4 << QList<int>{81, 88, 83} << 88;
        QTest::newRow("help") << QStringList{"press 81"} << QStringList{} << 0 << QList<int>{87} << 87;
        QTest::newRow("help and return") << QStringList{"press 81", "press 87"} << QStringList{} << 4 << QList<int>{81, 88, 83}
                                         << 88;
        QTest::newRow("begin") << QStringList{"press 88"} << QStringList{} << 1 << QList<int>{81, 85, 83} << 85;
        QTest::newRow("next locked without an answer")
            << QStringList{"press 88", "press 85"} << QStringList{"shell NOTIFICATION_HEADER: MOVE_TO_NEXT_QUESTION_LOCKED"} << 1
            << QList<int>{81, 85, 83} << 85;
        QTest::newRow("answered and next") << toSecond << QStringList{"answer 1: 11"} << 2 << QList<int>{81, 86, 85, 82, 83}
                                           << 85;
        QTest::newRow("previous") << toSecond + QStringList{"press 86"} << QStringList{"answer 1: 11"} << 1
                                  << QList<int>{81, 85, 83} << 85;
        QTest::newRow("optional question without an answer moves on")
            << toSecond + QStringList{"press 85"} << QStringList{"answer 1: 11"} << 3 << QList<int>{81, 86, 83} << 81;
        QTest::newRow("multiple choice answers together")
            << toSecond + QStringList{"mark 22", "mark 21", "mark 22", "mark 22", "press 85"}
            << QStringList{"answer 1: 11", "answer 2: 21,22"} << 3 << QList<int>{81, 86, 83} << 81;
        QTest::newRow("postpone sends nothing") << toLast << QStringList{"answer 1: 11"} << 3 << QList<int>{81, 86, 83} << 81;
        QTest::newRow("text offers FINISH") << toLast + QStringList{"type a"} << QStringList{"answer 1: 11"} << 3
                                            << QList<int>{81, 86, 89, 83} << 81;
        QTest::newRow("erased text takes FINISH back")
            << toLast + QStringList{"type a", "erase"} << QStringList{"answer 1: 11"} << 3 << QList<int>{81, 86, 83} << 81;
        QTest::newRow("finish commits") << toLast + QStringList{"type yes & no=%1", "press 89"}
                                        << QStringList{"answer 1: 11", "answer 3: 31 yes & no=%1", "status 3",
                                                       "engine NOTIFICATION_HEADER: ANSWER_ACCEPTED_THANKS"}
                                        << 5 << QList<int>{81, 84} << 84;
        QTest::newRow("ok removes the form") << toLast + QStringList{"type x", "press 89", "press 84"}
                                             << QStringList{"clicked 84", "answer 1: 11", "answer 3: 31 x", "status 3",
                                                            "engine NOTIFICATION_HEADER: ANSWER_ACCEPTED_THANKS"}
                                             << -1 << QList<int>{81, 84} << 84;
        QTest::newRow("close records and keeps the form")
            << QStringList{"press 88", "mark 12", "press 83"} << QStringList{"clicked 83", "answer 1: 12"} << -1
            << QList<int>{81, 85, 83} << 85;
        QTest::newRow("close on the start page")
            << QStringList{"press 83"} << QStringList{"clicked 83"} << -1 << QList<int>{81, 88, 83} << 88;
        QTest::newRow("unknown button") << QStringList{"press 4242", "press 20"} << QStringList{} << 4 << QList<int>{81, 88, 83}
                                        << 88;
    }
    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(int, page);
        QFETCH(QList<int>, buttons);
        QFETCH(int, selected);
        QVERIFY(open());
        QVERIFY(widget()->isVisible());
        run(steps);
        QCOMPARE(journal(), expected);
        QCOMPARE(ids(widget()->buttonBox()), buttons);
        QCOMPARE(widget()->buttonBox()->currentButton(), selected);
        if (page < 0) {
            QVERIFY(widget()->isHidden());
            QVERIFY(!controller->form());
            return;
        }
        QVERIFY(widget()->isVisible());
        QCOMPARE(widget()->currentView(), page);
        for (int other = 0; other <= 5; ++other)
            QCOMPARE(widget()->view(other)->isVisible(), other == page);
    }

    // A refused commit keeps the last question with its answer, so FINISH
    // can be tried again; after the commit the options no longer touch the
    // buttons.
    void commitFailure()
    {
        sim->setAnswer(QStringLiteral("Form/set_status"), SdpSimulator::errorAnswer(5, QStringLiteral("not registered")));
        QVERIFY(open());
        run({"press 88", "mark 11", "press 85", "press 82", "type ok", "press 89"});
        QCOMPARE(journal(), (QStringList{"answer 1: 11", "answer 3: 31 ok", "status 3",
                                         "engine NOTIFICATION_HEADER: REQUEST_FOR_REGISTRATION_QUESTIONARY"}));
        QCOMPARE(widget()->currentView(), 3);
        QCOMPARE(ids(widget()->buttonBox()), (QList<int>{81, 86, 89, 83}));

        sim->setAnswer(QStringLiteral("Form/set_status"), SdpSimulator::okAnswer({}));
        run({"press 89"});
        // The same text is sent again: the platform decides what it keeps.
        QCOMPARE(journal(), (QStringList{"answer 3: 31 ok", "status 3", "engine NOTIFICATION_HEADER: ANSWER_ACCEPTED_THANKS"}));
        QCOMPARE(widget()->currentView(), 5);
        widget()->buttonBox()->setCurrentButton(81);
        QAbstractItemModel *options = list(1)->model();
        Q_EMIT options->dataChanged(options->index(0, 0), options->index(0, 0));
        QCOMPARE(widget()->buttonBox()->currentButton(), 81);
    }

    // A form without a finish page is removed when committed.
    void finishWithoutFinishPage()
    {
        serveForm({{1, QStringLiteral("radio"), 1, -1, true, {QStringLiteral("11")}, QString()}}, false);
        QVERIFY(open());
        QCOMPARE(ids(widget()->buttonBox()), (QList<int>{81, 83}));
        run({"mark 11"});
        QCOMPARE(ids(widget()->buttonBox()), (QList<int>{81, 89, 83}));
        QCOMPARE(widget()->buttonBox()->currentButton(), 81);
        run({"press 89"});
        QCOMPARE(journal(),
                 (QStringList{"clicked 89", "answer 1: 11", "status 3", "engine NOTIFICATION_HEADER: ANSWER_ACCEPTED_THANKS"}));
        QVERIFY(widget()->isHidden());
        QVERIFY(!controller->form());
        // Removed from the engine: opening it loads it again.
        QVERIFY(open());
        QCOMPARE(sim->requestsFor(QStringLiteral("Form/get_form")).size(), 1);
    }

    // The finish page's text: won, lost, or a plain thank-you; the
    // operator's texts keep their "%1".
    void finishText_data()
    {
        QTest::addColumn<bool>("competition");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::newRow("won") << true << 11 << "QUESTIONARY_WIN_ANSWERS_1_Приз %1 & подарок";
        QTest::newRow("lost") << true << 12 << "QUESTIONARY_LOSE_ANSWERS_0_NEED_1";
        QTest::newRow("no competition") << false << 11 << "QUESTIONARY_THANKS";
    }
    void finishText()
    {
        QFETCH(bool, competition);
        QFETCH(int, option);
        QFETCH(QString, text);
        QList<Page> pages = quiz();
        pages.removeAt(3);
        pages.removeAt(2);
        pages[1].next = -1;
        serveForm(pages, competition, 1);
        QVERIFY(open());
        run({"press 88", QStringLiteral("mark %1").arg(option), "press 89"});
        QCOMPARE(widget()->currentView(), 5);
        auto *finish = qobject_cast<OrvTextBrowser *>(widget()->view(5));
        QCOMPARE(finish->text(), text);
        QCOMPARE(widget()->captionText(), QStringLiteral("Опрос & %1 приз"));
    }

    // Back and Home stay on the finish page; elsewhere they reach the
    // screen. Up and Down page the help text.
    void keys()
    {
        QVERIFY(open());
        screen->keys.clear();
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && widget()->isAncestorOf(focus));
        WindowKeys::press(focus, Orv::Key_Back);
        WindowKeys::press(focus, Qt::Key_Home);
        QCOMPARE(screen->keys, (QList<int>{Orv::Key_Back, Qt::Key_Home}));

        QList<Page> pages = quiz();
        pages[1].next = -1;
        serveForm({pages.at(1), pages.at(4)});
        controller->closeAndRemove();
        QVERIFY(open());
        run({"mark 11", "press 89"});
        QCOMPARE(widget()->currentView(), 5);
        screen->keys.clear();
        focus = QApplication::focusWidget();
        QVERIFY(focus && widget()->isAncestorOf(focus));
        WindowKeys::press(focus, Orv::Key_Back);
        WindowKeys::press(focus, Qt::Key_Home);
        QVERIFY(screen->keys.isEmpty());
        QCOMPARE(widget()->currentView(), 5);
        QVERIFY(widget()->isVisible());
    }

    void helpText()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/core/ZuUI_lang_en.qm")));
        QCoreApplication::installTranslator(&english);
        QVERIFY(open());
        run({"press 81"});
        auto *help = qobject_cast<OrvTextBrowser *>(widget()->view(0));
        QVERIFY(help->text().contains(QChar(0x2028)));
        QVERIFY(!help->text().contains(QLatin1Char('\n')));
        QCoreApplication::removeTranslator(&english);
        // A text taller than the page scrolls a page down and back.
        help->setText(QStringList(60, QStringLiteral("Строка справки")).join(QChar(0x2028)));
        help->resize(help->width(), 120);
        QVERIFY(help->isScrollingAvailable(OrvTextBrowser::Forward));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && widget()->isAncestorOf(focus));
        WindowKeys::press(focus, Qt::Key_Down);
        QVERIFY(help->isScrollingAvailable(OrvTextBrowser::Backward));
        WindowKeys::press(focus, Qt::Key_Up);
        QVERIFY(!help->isScrollingAvailable(OrvTextBrowser::Backward));
        QCOMPARE(controller->state(), int(OrvQuestionaryWidgetController::HelpState));
    }

    // The pages fill the answer area; the free-text field is a band in its
    // middle, at least 40 pixels high and as high as its font needs.
    void geometry()
    {
        QVERIFY(open());
        run({"press 88", "mark 11", "press 85", "press 82"});
        const QRect area = widget()->answerRect();
        QVERIFY(area.height() > 40);
        QCOMPARE(widget()->view(1)->geometry(), area);
        QCOMPARE(widget()->view(5)->geometry(), area);
        const QRect band = lineEdit()->geometry();
        QCOMPARE(band.left(), area.left());
        QCOMPARE(band.right(), area.right());
        const int height = qMax(40, lineEdit()->sizeHint().height());
        QCOMPARE(band.height(), height);
        QCOMPARE(band.top(), area.top() + (area.height() - height) / 2);
        // The form lays the field out again in the same band.
        widget()->setCurrentView(1);
        widget()->setCurrentView(3);
        QCOMPARE(lineEdit()->geometry(), band);
    }

    // Opening needs a row with a model and a form the platform has; it
    // resumes at the last question and drops the form's notifications.
    void opening()
    {
        QVERIFY(!controller->setFormIndex(QModelIndex()));
        for (const QString &id : {QStringLiteral("FORM_42"), QStringLiteral("FORM_42"), QStringLiteral("FORM_420")}) {
            OrvNotificationPtr notice(new OrvNotification(QStringLiteral("h"), id));
            notice->setId(id);
            QVERIFY(notifications.addNotification(notice));
        }
        QVERIFY(open());
        QCOMPARE(notifications.notifications().size(), 1);
        QCOMPARE(notifications.notifications().first()->id(), QStringLiteral("FORM_420"));
        run({"press 88", "mark 11", "press 85", "press 83"});
        QVERIFY(open());
        QCOMPARE(widget()->currentView(), 2);

        controller->closeAndRemove();
        sim->setAnswer(QStringLiteral("Form/get_form"), SdpSimulator::errorAnswer(3, QStringLiteral("no form")));
        QVERIFY(!open());
        // Pages of kinds the form does not know are left out; a form of
        // only such pages does not open.
        serveForm({{1, QStringLiteral("slider"), 1, 2, true, {QStringLiteral("11")}, QString()},
                   {2, QStringLiteral("radio"), 2, -1, true, {QStringLiteral("21")}, QString()}});
        QVERIFY(open());
        QCOMPARE(widget()->currentView(), 1);
        QCOMPARE(list(1)->model()->index(0, 0).data(36).toInt(), 21);
        controller->closeAndRemove();
        serveForm({{1, QStringLiteral("slider"), 1, -1, true, {QStringLiteral("11")}, QString()}});
        QVERIFY(!open());
    }
};

QTEST_MAIN(tst_OrvQuestionaryWidgetController)
#include "tst_orvquestionarywidgetcontroller.moc"
