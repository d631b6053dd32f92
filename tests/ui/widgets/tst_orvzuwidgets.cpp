#include "sizingrender.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzutooltip.h"
#include "widgets/radiobuttonbox.h"
#include "toolkit/orvbutton.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/orvzuuiloadingscreen.h"

#include <QTest>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QListView>
#include <QtWidgets/QWidget>
#include <QtTest/QSignalSpy>

// The loading screen, the icon hint, the menu window, the tool tip, the
// clock and the radio button box.
class tst_OrvZuWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadingScreenPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loads");
        QTest::newRow("built-in hd") << ":/corehd/pix/loadingScreen/loading.png" << true;
        QTest::newRow("built-in sd") << ":/coresd/pix/loadingScreen/loading.png" << true;
        QTest::newRow("missing") << ":/corehd/pix/loadingScreen/none.png" << false;
        QTest::newRow("file prefix") << "file://%1" << true;
    }

    void loadingScreenPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, loads);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("provider.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file));
        if (path.contains(QLatin1String("%1")))
            path = path.arg(file);

        OrvZuUILoadingScreen screen;
        screen.resize(320, 180);
        screen.setLogoPath(path);
        QCOMPARE(screen.logoPath(), path);
        QCOMPARE(screen.hasLogo(), loads);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
    }

    void iconHintHidesAfterItsDelay()
    {
        QWidget parent;
        OrvZuIconHint hint(&parent);
        parent.show();
        QVERIFY(hint.isHidden());
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        hint.setPixmap(QPixmap::fromImage(image));
        QCOMPARE(hint.size(), QSize(16, 16));
        hint.setHideDelay(50);
        hint.setHintEnabled(true);
        QVERIFY(!hint.isHidden());
        QTRY_VERIFY(hint.isHidden());
        QVERIFY(!hint.isHintEnabled());
    }

    void iconHintRepeatsAndStops()
    {
        QWidget parent;
        parent.resize(200, 100);
        OrvZuIconHint hint(&parent);
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        hint.setPixmap(QPixmap::fromImage(image));
        parent.show();
        // Centred unless aligned otherwise.
        QCOMPARE(hint.geometry(), QRect(90, 45, 20, 10));
        hint.setAlignment(Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(hint.geometry(), QRect(180, 90, 20, 10));
        hint.setHideDelay(20);
        hint.setShowDelay(20);
        hint.setRepeat(true);
        hint.setHintEnabled(true);
        QVERIFY(hint.isVisible());
        QTRY_VERIFY(hint.isHidden());
        QVERIFY(hint.isHintEnabled());
        // Repeat brings it back after the show delay.
        QTRY_VERIFY(hint.isVisible());
        hint.stopShow();
        QVERIFY(hint.isHidden());
        hint.setAutoHideEnabled(false);
        hint.startShow();
        QVERIFY(hint.isVisible());
        hint.setAllowShowing(false);
        QVERIFY(hint.isHidden());
        hint.startShow();
        QVERIFY(hint.isHidden());
        hint.setHintEnabled(false);
        hint.setAllowShowing(true);
        hint.startShow();
        QVERIFY(hint.isHidden());
    }

    void toolTipRows()
    {
        QWidget parent;
        parent.resize(1280, 720);
        OrvZuToolTip tip(&parent, 0);
        QVERIFY(!tip.isActive());
        tip.orvShow();
        QVERIFY(tip.isHidden());
        tip.addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("OK — выбрать"), QString());
        tip.addToolTipItem(OrvZuToolTipItem::PictureWithText, QStringLiteral(":/none.png"), QStringLiteral("BACK"));
        tip.addToolTipItem(OrvZuToolTipItem::Empty, QString(), QString());
        tip.addToolTipItem(OrvZuToolTipItem::Picture, QStringLiteral(":/none.png"), QString());
        // A break at the end opens no empty row at the bottom.
        tip.addToolTipItem(OrvZuToolTipItem::Empty, QString(), QString());
        QVERIFY(tip.isActive());
        QCOMPARE(tip.rowCount(), 2);
        QCOMPARE(tip.rowTexts(0), (QStringList{"OK — выбрать", ":/none.png", "BACK"}));
        QCOMPARE(tip.rowTexts(1), QStringList{":/none.png"});
        parent.show();
        tip.setShowRowDelay(10);
        QSignalSpy hidden(&tip, &OrvZuToolTip::hidden);
        tip.orvShow();
        QCOMPARE(tip.shownRowCount(), 1);
        QCOMPARE(tip.geometry().bottom(), parent.height() - 1);
        QTRY_COMPARE(tip.shownRowCount(), 2);
        QCOMPARE(hidden.size(), 0);
        // With auto-hide it goes again by itself.
        tip.setAutoHideEnabled(true);
        tip.setAutoHideDelay(20);
        tip.orvShow();
        QTRY_COMPARE(hidden.size(), 1);
        QVERIFY(tip.isHidden());
        tip.orvHide();
        QCOMPARE(hidden.size(), 1);
        tip.clear();
        QVERIFY(!tip.isActive());
    }

    // The strip spans the screen; its hints keep inside the safe area,
    // whether the style's margins come before it is shown or after.
    void toolTipKeepsTheSafeArea_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("styledAfterShow");
        QTest::newRow("hd, styled first") << QSize(1280, 720) << false;
        QTest::newRow("hd, styled after") << QSize(1280, 720) << true;
        QTest::newRow("sd, styled after") << QSize(720, 576) << true;
    }

    void toolTipKeepsTheSafeArea()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, styledAfterShow);
        QWidget parent;
        parent.resize(screen);
        OrvZuToolTip tip(&parent, 0);
        tip.addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("Закончилось время просмотра видео"));
        tip.addToolTipItem(OrvZuToolTipItem::Empty, QString());
        tip.addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("Чтобы прочитать сообщение, нажмите \"Вверх\"."));
        const QMargins styled(24, 24, 24, 24);
        if (!styledAfterShow)
            tip.setContentsMargins(styled);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        tip.orvShow();
        if (styledAfterShow) {
            tip.setContentsMargins(styled);
            QFont larger = tip.font();
            larger.setPixelSize(screen.height() / 20);
            tip.setFont(larger);
        }
        QCOMPARE(tip.shownRowCount(), 2);
        QCOMPARE(tip.geometry().bottom(), screen.height() - 1);
        QCOMPARE(tip.width(), screen.width());
        const QRect text = tip.textRect().translated(tip.pos());
        const QRect safe = safeAreaRect(screen);
        QVERIFY2(safe.contains(text),
                 qPrintable(QStringLiteral("(%1,%2 %3x%4)").arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())));
        // Both rows fit above the safe area's bottom.
        QVERIFY(text.height() >= 2 * tip.fontMetrics().height());
    }

    // A row of hints wider than the screen goes on below: every hint stays
    // on the screen, the strip a line taller.
    void toolTipWrapsALongRow()
    {
        QWidget parent;
        parent.resize(1280, 720);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        OrvZuToolTip tip(&parent, 0);
        const QString hint = QStringLiteral("Сейчас в эфире на соседних каналах");
        tip.addToolTipItem(OrvZuToolTipItem::PictureWithText, QStringLiteral(":/none.png"), hint);
        tip.orvShow();
        const int oneLine = tip.textRect().height();
        QVERIFY(oneLine > 0);
        tip.clear();
        int wanted = 0;
        while (wanted <= 1280) {
            tip.addToolTipItem(OrvZuToolTipItem::PictureWithText, QStringLiteral(":/none.png"), hint);
            wanted += tip.fontMetrics().horizontalAdvance(hint) + 24;
        }
        tip.orvShow();
        QCOMPARE(tip.rowCount(), 1);
        QCOMPARE(tip.textRect().height(), 2 * oneLine);
        QCOMPARE(tip.geometry().bottom(), parent.height() - 1);
        QVERIFY(safeAreaRect(parent.size()).contains(tip.textRect().translated(tip.pos())));
    }

    void clockShowsApplicationTime()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 3, 8), QTime(9, 5, 30)));
        OrvZuClockWidget clock;
        QCOMPARE(clock.text(), QStringLiteral("09:05"));
        clock.setDateTimeFormat(QStringLiteral("dd.MM hh:mm:ss"));
        QCOMPARE(clock.dateTimeFormat(), QStringLiteral("dd.MM hh:mm:ss"));
        QCOMPARE(clock.text(), QStringLiteral("08.03 09:05:30"));
        // Month names in the language of the window the clock is in.
        QWidget window;
        clock.setParent(&window);
        clock.setDateTimeFormat(QStringLiteral("d MMMM  hh:mm"));
        window.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(clock.text(), QStringLiteral("8 марта  09:05"));
        window.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(clock.text(), QStringLiteral("8 March  09:05"));
        clock.setParent(nullptr);
        clock.setTextAlignment(Qt::AlignLeft);
        QCOMPARE(clock.textAlignment(), Qt::Alignment(Qt::AlignLeft));
        orv_unfreezeTime();
    }

    // Month names of another language ask the shown clock's owner for a new
    // place; the same text asks nothing.
    void clockAsksForRoomInAnotherLanguage()
    {
        orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(9, 5)));
        const auto unfreeze = qScopeGuard([] { orv_unfreezeTime(); });
        struct Owner : QWidget
        {
            int requests = 0;
            bool event(QEvent *event) override
            {
                requests += event->type() == QEvent::LayoutRequest;
                return QWidget::event(event);
            }
        } owner;
        owner.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        auto *clock = new OrvZuClockWidget(&owner);
        clock->setDateTimeFormat(QStringLiteral("d MMMM  hh:mm"));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCoreApplication::sendPostedEvents(&owner, QEvent::LayoutRequest);
        owner.requests = 0;
        owner.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCoreApplication::sendPostedEvents(&owner, QEvent::LayoutRequest);
        QCOMPARE(owner.requests, 0);
        owner.setLocale(QLocale(QLocale::Russian, QLocale::Russia)); // "1 мая" for "1 May"
        QCoreApplication::sendPostedEvents(&owner, QEvent::LayoutRequest);
        QCOMPARE(owner.requests, 1);
    }

    void radioButtonBoxSelects()
    {
        Zu::RadioButtonBox box;
        OrvButton sd(118, QStringLiteral("SD")), hd(119, QStringLiteral("HD")), three(120, QStringLiteral("3D"));
        box.addButton(&sd, 1);
        box.addButton(&hd, 2);
        box.addButton(&three, 3);
        QSignalSpy selected(&box, &Zu::RadioButtonBox::selectedButtonChanged);
        QCOMPARE(box.selectedIndex(), -1);
        box.setSelectedIndex(1);
        QCOMPARE(box.selectedButton(), 119);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.last().at(1), QVariant(2));
        box.setSelectedIndex(1);
        box.setSelectedIndex(7);
        QCOMPARE(selected.size(), 1);
        box.pressButton(120);
        QCOMPARE(box.selectedButton(), 120);
        // Focus moves select only with auto-selection.
        box.setCurrentIndex(0);
        QCOMPARE(box.selectedButton(), 120);
        box.setAutoSelection(true);
        box.setCurrentIndex(1);
        QCOMPARE(box.selectedButton(), 119);
        QCOMPARE(selected.size(), 3);
        box.clearButtons();
    }

    void menuWindowCurrentEntry()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("FILES")));
        model.appendRow(new QStandardItem(QStringLiteral("DLNA")));
        OrvZuMenuWindow window(nullptr, Qt::SubWindow);
        window.setModel(&model);
        window.setHeaderText(QStringLiteral("DEVICES"));
        QCOMPARE(window.model(), &model);
        QCOMPARE(window.headerText(), QStringLiteral("DEVICES"));
        // The first entry is current as soon as there is one, so OK opens it.
        QCOMPARE(window.currentIndex(), model.index(0, 0));
        window.show();
        window.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setCurrentIndex(model.index(0, 0));
        // Down moves the selection in the list.
        QTest::keyClick(window.listView(), Qt::Key_Down);
        QCOMPARE(window.currentIndex().row(), 1);
    }

    void menuWindowEntriesFollowTheRender()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("FILES")));
        model.appendRow(new QStandardItem(QStringLiteral("DLNA")));
        OrvZuMenuWindow window(nullptr, Qt::SubWindow);
        window.resize(400, 300);
        window.setModel(&model);
        QVERIFY(!window.itemRender());
        const int plainHeight = window.listView()->sizeHintForRow(0);

        SizingRender render;
        render.hint = QSize(300, plainHeight + 37);
        window.setItemRender(&render);
        QCOMPARE(window.itemRender(), &render);
        QCOMPARE(window.listView()->sizeHintForRow(1), plainHeight + 37);
        window.setCurrentIndex(model.index(1, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!render.painted.isEmpty());
        bool currentSelected = false;
        for (const auto &row : std::as_const(render.painted))
            currentSelected |= row.first == 1 && (row.second & OrvRenderOption::SelectedItem);
        QVERIFY(currentSelected);

        // Without a render the entries are drawn plainly again.
        window.setItemRender(nullptr);
        QVERIFY(!window.itemRender());
        QCOMPARE(window.listView()->sizeHintForRow(0), plainHeight);
    }
};

QTEST_MAIN(tst_OrvZuWidgets)
#include "tst_orvzuwidgets.moc"
