// The programme details window over the real programme model with a frozen
// clock: buttons by programme, keys through the window system, the changed
// field's button current, other programmes' changes ignored, late
// descriptions, clear(), the lock and the signs under the poster.

#include "tvscreens/widgets/orvzuepgdetailswindow.h"

#include "detailrecords.h"
#include "fieldmodel.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "tvscreens/widgets/zuepgscrollablewidget.h"
#include "widgets/orvzustandardbuttons.h"
#include "windowkeys.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using DetailRecords::Guide;
using SB = OrvZuStandardButtons;

class tst_OrvZuEPGDetailsWindow : public QObject
{
    Q_OBJECT

    // A shown, active screen holding the window.
    struct Screen
    {
        Screen()
        {
            top.resize(1280, 720);
            window = new OrvZuEPGDetailsWindow(&top);
            window->setGeometry(40, 40, 1200, 640);
            window->setContentsMargins(24, 24, 24, 24);
            window->scrollWidget()->setProgressBarHeight(8);
            window->scrollWidget()->setContentsSpacing(12);
            top.show();
            QApplication::setActiveWindow(&top);
        }
        bool ready() { return QTest::qWaitForWindowActive(&top); }

        QWidget top;
        OrvZuEPGDetailsWindow *window = nullptr;
    };

    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private Q_SLOTS:
    void init() { QCoreApplication::processEvents(); }

    // The buttons of a programme starting in 3900 s; the reminder is asked
    // for with real keys, and once the model reports it the reminder button
    // turns and stays current. Another programme's change leaves it alone.
    void reminderThroughKeys()
    {
        Guide guide;
        Screen screen;
        QVERIFY(screen.ready());
        OrvZuEPGDetailsWindow *window = screen.window;
        connect(&guide.model, &OrvProgramListModel::dataFieldChanged, window, &OrvZuEPGDetailsWindow::setProgramFieldData);
        QSignalSpy pressed(window, qOverload<int>(&OrvZuDetailsWindow::buttonPressed));
        const QModelIndex future = guide.index(DetailRecords::FutureRow);
        window->setContentIndex(future);
        window->open();
        OrvButtonBox *main = window->mainButtonBox();
        OrvButtonBox *detail = window->detailButtonBox();
        QCOMPARE(main->indexOfButton(SB::SWITCH_ON_CHANNEL), main->buttonCount() - 1);
        QVERIFY(detail->containsButton(SB::REMIND_ABOUT_PROGRAM));
        QVERIFY(detail->containsButton(SB::ABOUT_PROGRAM));
        QCOMPARE(window->scrollWidget()->statusText(), QStringLiteral("START OVER 1h 5m"));
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuEPGDetailsWindow_MainButtonBox"));

        WindowKeys::press(window, Qt::Key_Down);
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuDetailsWindow_DetailButtonBox"));
        for (int i = 0; i < detail->buttonCount() && detail->currentButton() != SB::REMIND_ABOUT_PROGRAM; ++i)
            WindowKeys::press(window, Qt::Key_Right);
        WindowKeys::press(window, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(SB::REMIND_ABOUT_PROGRAM));

        // As the action controller does it: the model sets the reminder.
        guide.source.flags[QStringLiteral("isNotification")] = {1};
        QVERIFY(guide.model.setData(future, true, 45));
        QVERIFY(detail->containsButton(SB::NO_REMIND_ABOUT_PROGRAM));
        QCOMPARE(detail->currentButton(), int(SB::NO_REMIND_ABOUT_PROGRAM));
        QCOMPARE(focusName(), QStringLiteral("OrvZuDetailsWindow_DetailButtonBox"));

        // The running programme's reminder must not rebuild these buttons.
        QVERIFY(detail->setCurrentButton(SB::ABOUT_PROGRAM));
        const QStringList captions = detail->buttonCaptions();
        QVERIFY(guide.model.setData(guide.index(DetailRecords::RunningRow), true, 45));
        QCOMPARE(detail->buttonCaptions(), captions);
        QCOMPARE(detail->currentButton(), int(SB::ABOUT_PROGRAM));
        QCOMPARE(window->contentIndex(), future);
    }

    // ABOUT_PROGRAM scrolls the long description; BACK returns.
    void aboutProgramScrolls()
    {
        Guide guide;
        Screen screen;
        QVERIFY(screen.ready());
        OrvZuEPGDetailsWindow *window = screen.window;
        window->setContentIndex(guide.index(DetailRecords::RunningRow));
        window->open();
        ZuEpgScrollableWidget *info = window->scrollWidget();
        QCOMPARE(window->scrollArea()->widget(), info);
        QCOMPARE(int(info->status()), int(ZuEpgScrollableWidget::ProgressStatus));
        QVERIFY(info->height() > window->scrollArea()->height());
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuEPGDetailsWindow_MainButtonBox"));
        WindowKeys::press(window, Qt::Key_Down);
        OrvButtonBox *detail = window->detailButtonBox();
        for (int i = 0; i < detail->buttonCount() && detail->currentButton() != SB::ABOUT_PROGRAM; ++i)
            WindowKeys::press(window, Qt::Key_Right);
        WindowKeys::press(window, Qt::Key_Return);
        QTRY_COMPARE(int(window->mode()), int(OrvZuDetailsWindow::ScrollMode));
        OrvGui::OrvScrollBar *bar = window->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        WindowKeys::press(window, Qt::Key_Down);
        WindowKeys::press(window, Qt::Key_Down);
        QVERIFY(bar->value() > 0);
        // BACK, the scroll row's only button.
        WindowKeys::press(window, Qt::Key_Return);
        QTRY_COMPARE(int(window->mode()), int(OrvZuDetailsWindow::ButtonsMode));
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuEPGDetailsWindow_MainButtonBox"));
    }

    void statusByProgramme_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("status");
        QTest::newRow("3900 s before the start") << int(DetailRecords::FutureRow) << int(ZuEpgScrollableWidget::TimeStatus);
        QTest::newRow("running") << int(DetailRecords::RunningRow) << int(ZuEpgScrollableWidget::ProgressStatus);
        QTest::newRow("ended") << int(DetailRecords::EndedRow) << int(ZuEpgScrollableWidget::NoStatus);
    }
    void statusByProgramme()
    {
        QFETCH(int, row);
        QFETCH(int, status);
        Guide guide;
        Screen screen;
        screen.window->setContentIndex(guide.index(DetailRecords::GuideRow(row)));
        QCOMPARE(int(screen.window->scrollWidget()->status()), status);
        // No profile source: the access level is unknown, so it is locked.
        QVERIFY(screen.window->isLocked());
    }

    // A description for another programme is ignored while one is shown;
    // the programme's own replaces it; clear() empties it.
    void descriptionsAndClear()
    {
        FieldModel model(2);
        model.item(0)->setData(QStringLiteral("Первое описание"), 37);
        model.item(0)->setData(QStringLiteral("http://127.0.0.1:9/posters/1.jpg"), 1);
        model.item(0)->setData(7200, 42);
        Screen screen;
        OrvZuEPGDetailsWindow *window = screen.window;
        connect(&model, &FieldModel::dataFieldChanged, window, &OrvZuEPGDetailsWindow::setProgramFieldData);
        const QModelIndex shown = model.index(0, 0), other = model.index(1, 0);
        window->setContentIndex(shown);
        ZuEpgScrollableWidget *info = window->scrollWidget();
        QCOMPARE(window->imageUrl(), QStringLiteral("http://127.0.0.1:9/posters/1.jpg"));
        model.item(1)->setData(QStringLiteral("Чужое"), 37);
        Q_EMIT model.dataFieldChanged(other, 37);
        QCOMPARE(info->programDescription(), QStringLiteral("Первое описание"));
        model.item(0)->setData(DetailRecords::longCyrillicText(), 37);
        const int shortHeight = info->height();
        Q_EMIT model.dataFieldChanged(shown, 37);
        QCOMPARE(info->programDescription(), DetailRecords::longCyrillicText());
        QVERIFY2(info->height() > shortHeight, qPrintable(QString::number(info->height())));

        window->setProgramInProgress(true);
        window->clear();
        QVERIFY(info->programDescription().isEmpty());
        QVERIFY(window->imageUrl().isEmpty());
        QVERIFY(!info->isProgramInProgress());
        QCOMPARE(info->statusText(), QStringLiteral("START OVER 0h 0m"));
    }

    // The programme's wide picture at the top right; the description,
    // starting under it and its signs, takes the window's whole width, and
    // beside the picture when it starts higher.
    void descriptionUnderThePicture_data()
    {
        QTest::addColumn<bool>("buttons");
        QTest::newRow("under the buttons") << true;
        QTest::newRow("beside the picture") << false;
    }
    void descriptionUnderThePicture()
    {
        QFETCH(bool, buttons);
        FieldModel model(1);
        model.item(0)->setText(QStringLiteral("Программа"));
        model.item(0)->setData(DetailRecords::longCyrillicText(), 37);
        model.item(0)->setData(true, 70);
        model.item(0)->setData(buttons, 10009);
        Screen screen;
        OrvZuEPGDetailsWindow *window = screen.window;
        // The styled rows' height: two of them reach under the signs.
        window->mainButtonBox()->setButtonHeight(64);
        window->detailButtonBox()->setButtonHeight(64);
        window->setContentIndex(model.index(0, 0));
        window->open();
        if (!buttons) {
            window->mainButtonBox()->clearButtons();
            window->detailButtonBox()->clearButtons();
            window->resize(window->width(), window->height() + 1);
        }
        const QRect area = window->contentsRect();
        const QRect signs = window->signsWidget()->geometry();
        const QRect description = window->scrollArea()->geometry();
        QCOMPARE(signs.left(), area.right() - 240 + 1);
        QCOMPARE(signs.top(), area.top() + 135 + 16);
        QCOMPARE(description.left(), area.left());
        if (buttons) {
            QVERIFY(description.top() > signs.bottom());
            QCOMPARE(description.right(), area.right());
        } else {
            QVERIFY(description.top() <= signs.bottom());
            QCOMPARE(description.right(), signs.left() - 16 - 1);
        }
    }

    // The lock by roles 70 and 72; records with missing roles and a long
    // name still give a window to leave.
    void lockSignsAndBadRecords_data()
    {
        QTest::addColumn<QVariant>("allowed");
        QTest::addColumn<bool>("locked");
        QTest::newRow("allowed") << QVariant(true) << false;
        QTest::newRow("forbidden") << QVariant(false) << true;
        QTest::newRow("missing") << QVariant() << true;
    }
    void lockSignsAndBadRecords()
    {
        QFETCH(QVariant, allowed);
        QFETCH(bool, locked);
        FieldModel model(1);
        model.item(0)->setText(DetailRecords::longName());
        if (allowed.isValid())
            model.item(0)->setData(allowed, 70);
        model.item(0)->setData(QStringLiteral("18+"), 72);
        Screen screen;
        OrvZuEPGDetailsWindow *window = screen.window;
        window->setContentIndex(model.index(0, 0));
        QCOMPARE(window->isLocked(), locked);
        // Not subscribed: the offer, and the details row still reachable.
        QCOMPARE(window->mainButtonBox()->buttonCount(), 1);
        QVERIFY(window->mainButtonBox()->containsButton(SB::SUBSCRIBE_OFFER));
        QVERIFY(window->detailButtonBox()->containsButton(SB::ABOUT_PROGRAM));
        QCOMPARE(window->signsWidget()->objectName(), QStringLiteral("PidsSignsWidget"));
        QCOMPARE(window->signsWidget()->render()->objectName(), QStringLiteral("PidsSignsRender"));
        QCOMPARE(window->signsWidget()->contentIndex(), model.index(0, 0));
        // Under the poster, at its left edge.
        const QRect area = window->contentsRect();
        QCOMPARE(window->signsWidget()->x(), area.right() - 240 + 1);
        QCOMPARE(window->signsWidget()->y(), area.top() + 135 + 16);
        QVERIFY(window->signsWidget()->geometry().bottom() <= area.bottom());
    }
};

QTEST_MAIN(tst_OrvZuEPGDetailsWindow)
#include "tst_orvzuepgdetailswindow.moc"
