#include "windowkeys.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvstylemanager.h"
#include "widgets/windows/loginpasswordinfowidget.h"
#include "widgets/windows/multiscreendevicesettingswidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"
#include "widgets/windows/multiscreenlistwidget.h"
#include "widgets/windows/multiscreenview.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

static void typeViewDigits(QWidget *widget, const QString &digits)
{
    for (const QChar c : digits)
        WindowKeys::press(widget, Qt::Key_0 + (c.unicode() - '0'), QString(c));
}

// The group view centred on a screen, with a device list and an action list.
class MultiScreenRig
{
public:
    MultiScreenRig()
    {
        top.resize(1280, 720);
        for (const char *name : {"Гостиная *", "<b>iPad</b> Маши", "Samsung Smart TV UE55 in the kitchen downstairs"})
            devices.appendRow(new QStandardItem(QString::fromUtf8(name)));
        for (const char *name : {"MULTISCREEN_REMOVE_DEVICE", "MULTISCREEN_BACK"})
            actions.appendRow(new QStandardItem(QString::fromLatin1(name)));
        view = new Zu::MultiScreenView(&top);
        view->setProperty("custom_alignment", 132);
        view->deviceSettingsWidget()->setModel(&actions);
        view->listDeviceWidget()->setModel(&devices);
        view->setHeaderText(QStringLiteral("MULTISCREEN"));
    }
    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        return QTest::qWaitForWindowActive(&top);
    }
    // What the screen does on entering a state.
    void enter(QWidget *page)
    {
        view->hideCurrentWidget();
        view->setCurrentWidget(page);
        view->showCurrentWidget();
    }

    QStandardItemModel devices;
    QStandardItemModel actions;
    QWidget top;
    Zu::MultiScreenView *view = nullptr;
};

class tst_MultiScreenView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onePageAtATime_data()
    {
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("shown");
        // 0 list, 1 settings, 2 activation, -1 none, 3 a widget that is no page.
        QTest::newRow("list") << QList<int>{0} << 0;
        QTest::newRow("list, settings") << QList<int>{0, 1} << 1;
        QTest::newRow("list, kinds, activation") << QList<int>{0, 0, 2} << 2;
        QTest::newRow("activation, back to list") << QList<int>{0, 2, 0} << 0;
        QTest::newRow("none keeps the page") << QList<int>{0, 1, -1} << 1;
        QTest::newRow("no page is ignored") << QList<int>{1, 3} << 1;
    }
    void onePageAtATime()
    {
        QFETCH(QList<int>, pages);
        QFETCH(int, shown);
        MultiScreenRig rig;
        QLabel stranger;
        QVERIFY(rig.show());
        const QList<QWidget *> all{rig.view->listDeviceWidget(), rig.view->deviceSettingsWidget(), rig.view->activationWidget()};
        for (int page : std::as_const(pages))
            rig.enter(page < 0 ? nullptr : page < 3 ? all.at(page) : &stranger);
        QCOMPARE(rig.view->currentWidget(), all.at(shown));
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i)->isVisible(), i == shown);
        QTRY_VERIFY(all.at(shown)->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!stranger.isVisible());
        // Centred by its alignment, inside the screen.
        QTRY_VERIFY(rig.top.rect().contains(rig.view->geometry()));
        QVERIFY(qAbs(rig.view->geometry().center().x() - rig.top.rect().center().x()) <= 1);
        QVERIFY(qAbs(rig.view->geometry().center().y() - rig.top.rect().center().y()) <= 1);
        QVERIFY(rig.view->rect().contains(all.at(shown)->geometry()));
    }

    // On an SD screen the strip shows only whole tiles, all inside the view.
    // The style insets headers; here the header's text starts where the
    // description under it does.
    void headerKeepsToTheTextUnderIt()
    {
        MultiScreenRig rig;
        rig.view->listDeviceWidget()->setDescription(QStringLiteral("MULTISCREEN_DESCRIPTION"));
        rig.view->headerWidget()->setContentsMargins(8, 8, 8, 8);
        QEvent styled{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(rig.view, &styled);
        QVERIFY(rig.show());
        rig.enter(rig.view->listDeviceWidget());
        auto *header = rig.view->headerWidget()->findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_Header"));
        auto *description =
            rig.view->listDeviceWidget()->findChild<QLabel *>(QStringLiteral("BaseMultiScreenWidget_DescriptionLabel"));
        QVERIFY(header && description);
        QTRY_VERIFY(description->isVisible());
        QTRY_COMPARE(header->mapTo(rig.view, QPoint(0, 0)).x(), description->mapTo(rig.view, QPoint(0, 0)).x());
        QCOMPARE(rig.view->headerWidget()->contentsMargins().top(), 8);
    }

    // The panel's margins come from the style alone: the header and the pages
    // take all the room inside them, so the entry's buttons keep theirs on an
    // SD screen.
    void pagesFillThePanel()
    {
        MultiScreenRig rig;
        rig.top.resize(720, 576);
        rig.view->setContentsMargins(20, 20, 20, 20);
        QVERIFY(rig.show());
        rig.enter(rig.view->activationWidget());
        QWidget *page = rig.view->activationWidget();
        QTRY_VERIFY(page->isVisible() && page->width() > 0);
        const QRect inside = rig.view->contentsRect();
        QCOMPARE(rig.view->headerWidget()->geometry().topLeft(), inside.topLeft());
        QCOMPARE(page->geometry().left(), inside.left());
        QCOMPARE(page->geometry().right(), inside.right());
        QCOMPARE(page->geometry().bottom(), inside.bottom());
    }

    void stripFitsTheScreen()
    {
        MultiScreenRig rig;
        rig.top.resize(720, 576);
        for (int i = 0; i < 4; ++i)
            rig.devices.appendRow(new QStandardItem(QStringLiteral("STB %1").arg(i)));
        QVERIFY(rig.show());
        rig.enter(rig.view->listDeviceWidget());
        OrvListView *list = rig.view->listDeviceWidget()->listView();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && list->width() > 0, 5000);
        QVERIFY(rig.view->width() <= rig.top.width());
        const QRect strip = list->rect();
        int shown = 0;
        for (int row = 0; row < rig.devices.rowCount(); ++row) {
            const QRect cell = list->visualRect(rig.devices.index(row, 0));
            if (!cell.intersects(strip))
                continue;
            ++shown;
            QVERIFY2(strip.contains(cell), qPrintable(QStringLiteral("row %1 is cut").arg(row)));
            const QRect inView(list->mapTo(rig.view, cell.topLeft()), cell.size());
            QVERIFY(rig.view->rect().contains(inView));
        }
        QVERIFY(shown >= 1 && shown < rig.devices.rowCount());
    }

    void pagesRelayWhatIsChosen()
    {
        MultiScreenRig rig;
        QSignalSpy devices(rig.view, &Zu::MultiScreenView::deviceItemActivated);
        QSignalSpy actions(rig.view, &Zu::MultiScreenView::actionItemActivated);
        QSignalSpy buttons(rig.view, &Zu::MultiScreenView::activationButtonPressed);
        QVERIFY(rig.show());
        rig.enter(rig.view->listDeviceWidget());
        QTRY_VERIFY(rig.view->listDeviceWidget()->listView()->hasFocus());
        WindowKeys::press(rig.view, Qt::Key_Right);
        QTRY_COMPARE(rig.view->listDeviceWidget()->currentIndex().row(), 1);
        WindowKeys::press(rig.view, Qt::Key_Return);
        QCOMPARE(devices.count(), 1);
        QCOMPARE(devices.first().first().toModelIndex(), rig.devices.index(1, 0));

        rig.view->setSubHeaderText(QStringLiteral("LIST_GROUP_HEADER / <b>iPad</b> Маши"));
        rig.enter(rig.view->deviceSettingsWidget());
        QTRY_VERIFY(rig.view->deviceSettingsWidget()->listView()->hasFocus());
        WindowKeys::press(rig.view, Qt::Key_Down);
        QTRY_COMPARE(rig.view->deviceSettingsWidget()->currentIndex().row(), 1);
        WindowKeys::press(rig.view, Qt::Key_Return);
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.first().first().toModelIndex(), rig.actions.index(1, 0));
        QCOMPARE(rig.view->subHeaderText(), QStringLiteral("LIST_GROUP_HEADER / <b>iPad</b> Маши"));

        Zu::MultiScreenInputActivationWidget *entry = rig.view->activationWidget();
        entry->setButtons({OrvZuStandardButtons::CONNECT, OrvZuStandardButtons::CANCEL});
        rig.enter(entry);
        QTRY_VERIFY(entry->activationNumberLineEdit()->hasFocus());
        typeViewDigits(rig.view, QStringLiteral("7700123"));
        WindowKeys::press(rig.view, Qt::Key_Down);
        QTRY_VERIFY(entry->activationCodeLineEdit()->hasFocus());
        typeViewDigits(rig.view, QStringLiteral("5150"));
        WindowKeys::press(rig.view, Qt::Key_Down);
        QTRY_VERIFY(entry->buttonBox()->hasFocus());
        WindowKeys::press(rig.view, Qt::Key_Return);
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(buttons.first().first().toInt(), int(OrvZuStandardButtons::CONNECT));
        QCOMPARE(entry->activationNumber(), QStringLiteral("7700123"));
        QCOMPARE(entry->activationCode(), QStringLiteral("5150"));
        WindowKeys::press(rig.view, Qt::Key_Right);
        WindowKeys::press(rig.view, Qt::Key_Return);
        QCOMPARE(buttons.count(), 2);
        QCOMPARE(buttons.last().first().toInt(), int(OrvZuStandardButtons::CANCEL));
        // Leaving the entry forgets what was typed.
        rig.enter(rig.view->listDeviceWidget());
        QCOMPARE(entry->activationNumber(), QString());
        QCOMPARE(entry->activationCode(), QString());
    }

    void settingsShowTheActivationData()
    {
        MultiScreenRig rig;
        Zu::MultiScreenDeviceSettingsWidget *settings = rig.view->deviceSettingsWidget();
        settings->setActivationNumber(QStringLiteral("770012345678"));
        settings->setActivationCode(QStringLiteral("5150"));
        settings->setDescription(QStringLiteral("DEVICES_DESCRIPTION <b>iPad</b> Маши 3F2A"));
        QVERIFY(rig.show());
        rig.enter(settings);
        // The number and the code sit in the login table, under the list, each
        // right of its caption and wholly on the page.
        Zu::LoginPasswordInfoWidget *table = settings->activationTable();
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->loginHeaderLabel()->text(), QStringLiteral("DEVICE_SETTINGS_LOGIN_HEADER"));
        QCOMPARE(table->passwordHeaderLabel()->text(), QStringLiteral("DEVICE_SETTINGS_PASSWORD_HEADER"));
        QCOMPARE(table->loginLabel()->text(), QStringLiteral("770012345678"));
        QCOMPARE(table->passwordLabel()->text(), QStringLiteral("5150"));
        QCOMPARE(settings->activationNumber(), QStringLiteral("770012345678"));
        QCOMPARE(settings->activationCode(), QStringLiteral("5150"));
        for (QLabel *label :
             {table->loginHeaderLabel(), table->passwordHeaderLabel(), table->loginLabel(), table->passwordLabel()}) {
            QVERIFY(label->isVisible());
            QVERIFY(table->rect().contains(label->geometry()));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QVERIFY(settings->rect().contains(table->geometry()));
        QVERIFY(table->loginLabel()->geometry().left() > table->loginHeaderLabel()->geometry().right());
        QVERIFY(table->passwordLabel()->geometry().top() > table->loginLabel()->geometry().bottom());
        const QLabel *numberCaption = table->loginHeaderLabel();
        const auto *description = settings->findChild<QLabel *>(QStringLiteral("BaseMultiScreenWidget_DescriptionLabel"));
        QVERIFY(description && description->isVisible());
        QCOMPARE(description->textFormat(), Qt::PlainText);
        QVERIFY(description->geometry().bottom() < settings->listView()->geometry().top());
        QVERIFY(settings->listView()->geometry().bottom() < table->geometry().top());
        QVERIFY(numberCaption->mapTo(settings, QPoint()).y() > settings->listView()->geometry().bottom());
        settings->setDescription(QString());
        QVERIFY(!description->isVisible());
    }
};

QTEST_MAIN(tst_MultiScreenView)
#include "tst_multiscreenview.moc"
