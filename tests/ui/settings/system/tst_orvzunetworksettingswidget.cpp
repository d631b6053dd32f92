// The network settings view: which list shows and takes the focus, the
// menu it is handed, the Wi-Fi rows it reports, and the login dialog run
// modally and closed by the remote's keys through the window system.

#include "settings/system/orvzunetworksettingswidget.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvwifilistmodel.h"
#include "resources/orvresourcepaths.h"
#include "settings/system/orvwifilogindialog.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/orvzucombobox.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenuitem.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "windowkeys.h"

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

class tst_OrvZuNetworkSettingsWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> top;
    OrvZuNetworkSettingsWidget *widget = nullptr;
    QStandardItemModel wifi;

    // Runs the step once the dialog shows, from inside its modal loop.
    void whenShown(QDialog *dialog, std::function<void()> step)
    {
        auto *poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [poll, dialog, step] {
            if (!dialog->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            step();
        });
        poll->start();
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const QString &name : {QStringLiteral("Home"), QStringLiteral("Кафе")}) {
            auto *item = new QStandardItem(name);
            item->setData(true, 32);
            wifi.appendRow(item);
        }
    }
    void init()
    {
        top.reset(new QWidget);
        top->resize(1280, 720);
        OrvSubwindowManager::instance()->setRootWindow(top.get());
        widget = new OrvZuNetworkSettingsWidget(top.get());
        widget->setGeometry(top->rect());
        widget->setWifiListModel(&wifi);
        top->show();
        QApplication::setActiveWindow(top.get());
        QVERIFY(QTest::qWaitForWindowActive(top.get()));
    }
    void cleanup()
    {
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        top.reset();
    }

    void layoutAndTexts()
    {
        QCOMPARE(widget->windowFlags() & Qt::SubWindow, Qt::SubWindow);
        QCOMPARE(widget->header()->objectName(), QStringLiteral("OrvZuNetworkSettingsWidget_OrvZuHeaderWidget"));
        QCOMPARE(widget->header()->headerText(), QStringLiteral("SYSTEM_SETTINGS"));
        QCOMPARE(widget->header()->subHeaderText(), QStringLiteral("NETWORK_SETTINGS"));
        // Both lists fill the room under the header.
        for (QWidget *view : {static_cast<QWidget *>(widget->menuView()), static_cast<QWidget *>(widget->wifiView())}) {
            QCOMPARE(view->geometry().top(), widget->header()->geometry().bottom() + 1);
            QCOMPARE(view->geometry().bottom(), widget->contentsRect().bottom());
            QCOMPARE(view->width(), widget->contentsRect().width());
        }
        QCOMPARE(widget->wifiDialog()->parentWidget(), top.get());
        QVERIFY(widget->wifiDialog()->isHidden());
    }

    // With the core style of each screen the page sits inside the screen;
    // a page size larger than the screen is held to it.
    void pageFitsTheScreen_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("HD") << true << QSize(1280, 720);
        QTest::newRow("SD") << false << QSize(720, 576);
    }
    void pageFitsTheScreen()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        top->resize(screen);
        OrvStyleManager manager;
        manager.addObjectRoot(top.get());
        QVERIFY2(manager.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")),
                 qPrintable(manager.errorString()));
        QVERIFY(!widget->pageSize().isEmpty());
        for (const QSize &page : {widget->pageSize(), QSize(2000, 2000)}) {
            widget->setPageSize(page);
            widget->resize(widget->sizeHint());
            alignWidget(widget, Qt::AlignCenter);
            QVERIFY2(top->rect().contains(widget->geometry()), qPrintable(QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height())));
            QCOMPARE(widget->size(), page.boundedTo(screen));
            QVERIFY(widget->rect().contains(widget->header()->geometry()));
            QVERIFY(widget->rect().contains(widget->menuView()->geometry()));
        }
    }

    // The Wi-Fi list shows the style's signal steps and radio marks unless
    // its owner chose other pictures.
    void wifiListPictures()
    {
        OrvDataStorageItem row;
        row.insert("ssid", QStringLiteral("Home"));
        row.insert("signalLevel", 60);
        row.insert("isActive", true);
        OrvWifiListModel model;
        model.setItems({row});
        widget->setWifiListModel(&model);
        QCOMPARE(model.index(0, 0).data(Qt::DecorationRole).toString(), QStringLiteral(":/style/pix/wifi_signal_3.png"));
        QCOMPARE(model.index(0, 0).data(36).toString(), QStringLiteral(":/style/pix/wifi_on.png"));

        OrvWifiListModel chosen;
        chosen.setSignalImagePath(QStringLiteral(":/own/signal_%1.png"));
        chosen.setItems({row});
        widget->setWifiListModel(&chosen);
        QCOMPARE(chosen.index(0, 0).data(Qt::DecorationRole).toString(), QStringLiteral(":/own/signal_3.png"));
        widget->setWifiListModel(&wifi);
    }

    void stateChoosesListAndFocus_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<bool>("wifiShown");
        QTest::newRow("menu") << int(OrvZuNetworkSettingsWidget::Menu) << true << false;
        QTest::newRow("wifi list") << int(OrvZuNetworkSettingsWidget::WifiList) << false << true;
        QTest::newRow("other") << 7 << false << false;
    }
    void stateChoosesListAndFocus()
    {
        QFETCH(int, state);
        QFETCH(bool, menuShown);
        QFETCH(bool, wifiShown);
        widget->setState(OrvZuNetworkSettingsWidget::State(state));
        QCOMPARE(widget->menuView()->isVisible(), menuShown);
        QCOMPARE(widget->wifiView()->isVisible(), wifiShown);
        if (menuShown)
            QTRY_VERIFY(widget->menuView()->hasFocus());
        if (wifiShown)
            QTRY_VERIFY(widget->wifiView()->hasFocus());
    }

    void menuById()
    {
        OrvMenuItem root;
        auto *entry = new OrvActionItem;
        entry->setText(QStringLiteral("entry"));
        root.addAction(entry);
        auto *sub = new OrvMenuItem(&root);
        sub->setId(41);
        sub->setTitle(QStringLiteral("sub"));
        root.addMenu(sub);
        auto *leaf = new OrvActionItem;
        sub->addAction(leaf);
        widget->setMenu(&root, QVariant());
        QCOMPARE(widget->menu(), &root);
        QCOMPARE(widget->menuView()->currentIndex().row(), 0);
        widget->setMenu(&root, 41);
        // The root again, with the submenu's entry current.
        QCOMPARE(widget->menu(), &root);
        QCOMPARE(widget->menuView()->currentIndex().row(), 1);
    }

    void wifiRowActivatedByOk()
    {
        QSignalSpy activated(widget, &OrvZuNetworkSettingsWidget::wifiPointActivated);
        widget->setState(OrvZuNetworkSettingsWidget::WifiList);
        QTRY_VERIFY(widget->wifiView()->hasFocus());
        WindowKeys::press(widget, Qt::Key_Down);
        WindowKeys::press(widget, Qt::Key_Return);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().at(0).toModelIndex().data().toString(), QStringLiteral("Кафе"));
    }

    void dialogClosedByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Back") << int(Orv::Key_Back);
        QTest::newRow("Home") << int(Qt::Key_Home);
    }
    void dialogClosedByKeys()
    {
        QFETCH(int, key);
        OrvWiFiLoginDialog *dialog = widget->wifiDialog();
        bool pressed = false;
        whenShown(dialog, [&] {
            QTRY_VERIFY(dialog->buttonBox() && QApplication::focusWidget() != nullptr);
            // Keys the focused field leaves alone reach the dialog.
            WindowKeys::press(dialog, key);
            pressed = true;
        });
        const int result = widget->execWifiDialog(wifi.index(1, 0));
        QVERIFY(pressed);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(dialog->isHidden());
        // Centred in its parent, give or take a row edge.
        QCOMPARE(dialog->geometry().center().x(), top->rect().center().x());
        QVERIFY(dialog->geometry().contains(top->rect().center()));
    }

    // With each screen's style the dialog is about as tall as its content,
    // and every Wi-Fi row it reaches is covered whole, none cut in half.
    void dialogCoversRowsWhole_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("row");
        const char *shapes[] = {"configured", "locked", "hidden"};
        for (int row = 0; row < 3; ++row) {
            QTest::addRow("HD %s", shapes[row]) << true << QSize(1280, 720) << row;
            QTest::addRow("SD %s", shapes[row]) << false << QSize(720, 576) << row;
        }
    }
    void dialogCoversRowsWhole()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        QFETCH(int, row);
        QStandardItemModel points;
        for (int i = 0; i < 8; ++i) {
            auto *item = new QStandardItem(QStringLiteral("Сеть %1").arg(i));
            item->setData(i == 0, OrvWiFiLoginDialog::ConfiguredRole);
            item->setData(i == 2, OrvWiFiLoginDialog::HiddenRole);
            points.appendRow(item);
        }
        top->resize(screen);
        OrvStyleManager manager;
        manager.addObjectRoot(top.get());
        QVERIFY2(manager.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")),
                 qPrintable(manager.errorString()));
        widget->resize(widget->sizeHint());
        alignWidget(widget, Qt::AlignCenter);
        widget->setWifiListModel(&points);
        widget->setState(OrvZuNetworkSettingsWidget::WifiList);
        OrvWiFiLoginDialog *dialog = widget->wifiDialog();
        dialog->setWiFiModelIndex(points.index(row, 0));
        widget->placeWifiDialog();
        dialog->show();
        const QRect box = dialog->geometry();
        QVERIFY(top->rect().contains(box));

        OrvAbstractItemView *view = widget->wifiView();
        const QRect list(view->mapTo(top.get(), QPoint()), view->size());
        int pitch = 0;
        for (int i = 0; i < points.rowCount(); ++i) {
            const QRect item = view->visualRect(points.index(i, 0));
            const QRect shown = QRect(view->mapTo(top.get(), item.topLeft()), item.size()).intersected(list);
            pitch = qMax(pitch, item.height());
            if (shown.isEmpty() || shown.bottom() < box.top() || shown.top() > box.bottom())
                continue;
            QVERIFY2(shown.top() >= box.top() && shown.bottom() <= box.bottom(),
                     qPrintable(QStringLiteral("row %1 cut").arg(i)));
            QVERIFY2(shown.left() >= box.left() && shown.right() <= box.right(),
                     qPrintable(QStringLiteral("row %1 shows beside the dialog").arg(i)));
        }
        QVERIFY(pitch > 0);

        // The buttons follow the shown content within a row's height.
        int content = 0;
        if (dialog->isConfigured()) {
            const QLabel *info = dialog->infoLabel();
            content = info->y() + info->heightForWidth(info->width());
        } else {
            const QWidget *last = dialog->authenticationBox()->isVisible() ? static_cast<QWidget *>(dialog->authenticationBox())
                                                                            : dialog->passwordEdit();
            content = last->geometry().bottom() + 1;
        }
        const int gap = dialog->buttonBox()->y() - content;
        QVERIFY2(gap >= dialog->contentsSpacing() && gap <= dialog->contentsSpacing() + pitch,
                 qPrintable(QStringLiteral("gap %1, row %2").arg(gap).arg(pitch)));
        dialog->hide();
    }

    void dialogAccepted()
    {
        OrvWiFiLoginDialog *dialog = widget->wifiDialog();
        whenShown(dialog, [dialog] { dialog->accept(); });
        QCOMPARE(widget->execWifiDialog(wifi.index(0, 0)), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_OrvZuNetworkSettingsWidget)
#include "tst_orvzunetworksettingswidget.moc"
