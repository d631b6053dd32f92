// The home screen's band: where both strips stand and how large their
// current items are in each mode, with and without the mode animation; the
// item name label; the focus; the statistics reports; the band's change
// signal; style properties and bad values. Keys go through the window system.

#include "tvscreens/widgets/orvzumainmenuwindow.h"

#include "core/orvtime.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvstylemanager.h"

#include "orvlogcapture.h"
#include "windowkeys.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

// The reports the window sends, as they arrive.
class RecordingStatistics : public OrvStatisticsCollector
{
public:
    void logBootTime(QDateTime time) override { bootTimes << time; }
    void logMenuOpened(const QString &name, QDateTime time) override { menuOpenings << qMakePair(name, time); }
    QList<QDateTime> bootTimes;
    QList<QPair<QString, QDateTime>> menuOpenings;
};

const QSize ItemSize(100, 60);
const QSize SelectedItemSize(150, 90);
const QSize PromoItemSize(200, 100);
const QSize PromoSelectedItemSize(240, 120);
const int Spacing = 30;

// In a window of 1000 by 500: the band's last row is row 498, the menu ends
// 30 rows above the band.
const QRect InactiveMenu(0, 289, 1000, 60);
const QRect SelectedMenu(0, 279, 1000, 90);
const QRect InactivePromo(0, 399, 1000, 100);
// The band shows whole pictures only: the chosen one (240) and one of 200
// on each side fit, a second pair would be cut at the edges.
const QRect SelectedPromo(180, 379, 640, 120);

QStandardItemModel *menuEntries(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (const QString &name :
         {QStringLiteral("Телевидение"), QStringLiteral("<b>Video</b> &amp; кино"), QStringLiteral("Настройки")})
        model->appendRow(new QStandardItem(name));
    return model;
}

QStandardItemModel *promoCards(QObject *parent, int count)
{
    auto *model = new QStandardItemModel(parent);
    for (int i = 0; i < count; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("Промо %1").arg(i)));
    return model;
}

void styleBand(OrvZuMainMenuWindow *window)
{
    window->setItemSize(ItemSize);
    window->setSelectedItemSize(SelectedItemSize);
    window->setPromoItemSize(PromoItemSize);
    window->setPromoSelectedItemSize(PromoSelectedItemSize);
    window->setMenuAndPromoSpacing(Spacing);
    window->setItemSpacing(10);
    window->setMainMenuMargin(20);
}

} // namespace

class tst_OrvZuMainMenuWindow : public QObject
{
    Q_OBJECT

    QWidget *root = nullptr;
    QWidget *outside = nullptr;
    OrvZuMainMenuWindow *window = nullptr;

    // A styled window of 1000 by 500 on a shown, active screen, with a
    // widget beside it that can hold the focus.
    void showWindow(bool shown = true)
    {
        root = new QWidget;
        root->resize(1000, 600);
        outside = new QWidget(root);
        outside->setFocusPolicy(Qt::StrongFocus);
        outside->setGeometry(0, 550, 100, 40);
        window = new OrvZuMainMenuWindow(root);
        styleBand(window);
        window->setGeometry(0, 0, 1000, 500);
        window->setModeAnimationDurationForTest(30);
        if (!shown)
            window->hide();
        root->show();
        QVERIFY(QTest::qWaitForWindowActive(root));
        outside->setFocus();
    }

    void checkGeometry(int mode)
    {
        OrvCenteredItemView *menu = window->mainMenuView();
        OrvCenteredItemView *promo = window->promoView();
        QCOMPARE(menu->geometry(), mode == 0 ? SelectedMenu : InactiveMenu);
        QCOMPARE(menu->selectedItemSize(), mode == 0 ? SelectedItemSize : ItemSize);
        QCOMPARE(promo->geometry(), mode == 1 ? SelectedPromo : InactivePromo);
        QCOMPARE(promo->selectedItemSize(), mode == 1 ? PromoSelectedItemSize : PromoItemSize);
        // Directly under the menu as mode 0 places it, in every mode.
        const QLabel *label = window->itemNameLabel();
        QCOMPARE(label->geometry(), QRect(0, SelectedMenu.bottom() + 1, 1000, QFontMetrics(label->font()).lineSpacing()));
    }

private Q_SLOTS:
    void init()
    {
        OrvZuMainMenuWindow::resetBootTimeReportForTest();
        orv_freezeTime(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    }

    void cleanup()
    {
        delete root;
        root = nullptr;
        window = nullptr;
        orv_unfreezeTime();
    }

    void partsAndNames()
    {
        OrvZuMainMenuWindow band;
        QCOMPARE(band.mode(), Zu::MainMenuWindowView::NothingFocused);
        QCOMPARE(band.mainMenuView()->objectName(), QStringLiteral("MainMenu"));
        QCOMPARE(band.promoView()->objectName(), QStringLiteral("PromoBand"));
        QCOMPARE(band.itemNameLabel()->objectName(), QStringLiteral("MainMenuItemName"));
        QCOMPARE(band.mainMenuView()->itemRender()->objectName(), QStringLiteral("MainMenuRender"));
        QCOMPARE(band.promoView()->itemRender()->objectName(), QStringLiteral("PromoBandRender"));
        QVERIFY(!band.mainMenuView()->isCyclic());
        QVERIFY(band.promoView()->isCyclic());
        QVERIFY(!band.promoView()->isAutoCorrectionCurrentEnabled());
        QCOMPARE(band.itemNameLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!band.animationEnabled());
        QCOMPARE(band.itemSize(), QSize());
        QCOMPARE(band.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(band.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void modes_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<bool>("lastAnimates");
        for (const bool animated : {false, true}) {
            const char *suffix = animated ? ", animated" : "";
            const auto row = [&](const char *name, const QList<int> &modes, bool animates) {
                QTest::addRow("%s%s", name, suffix) << animated << modes << (animated && animates);
            };
            row("menu", {0}, false);
            row("band", {1}, true);
            row("neither again", {2}, false);
            row("menu to band", {0, 1}, true);
            row("band to menu", {1, 0}, true);
            row("band to neither", {1, 2}, true);
            // The menu shrinks back as it does for the band.
            row("menu to neither", {0, 2}, true);
            row("neither to menu", {1, 2, 0}, false);
            row("menu again", {0, 0}, false);
        }
    }

    void modes()
    {
        QFETCH(bool, animated);
        QFETCH(QList<int>, modes);
        QFETCH(bool, lastAnimates);
        showWindow();
        window->setAnimationEnabled(animated);
        window->setMainMenuModel(menuEntries(window));
        for (int i = 0; i < modes.size(); ++i) {
            if (i == modes.size() - 1)
                outside->setFocus();
            window->setMode(Zu::MainMenuWindowView::Mode(modes.at(i)));
            if (i == modes.size() - 1) {
                QCOMPARE(window->isAnimating(), lastAnimates);
                // Hidden while the strips move.
                if (lastAnimates)
                    QVERIFY(window->itemNameLabel()->isHidden());
            }
            QTRY_VERIFY_WITH_TIMEOUT(!window->isAnimating(), 5000);
        }
        const int mode = modes.last();
        QCOMPARE(int(window->mode()), mode);
        checkGeometry(mode);
        QCOMPARE(window->itemNameLabel()->isVisibleTo(window), mode == 0);
        QWidget *focus = mode == 0   ? static_cast<QWidget *>(window->mainMenuView())
                         : mode == 1 ? static_cast<QWidget *>(window->promoView())
                                     : outside;
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // A window never given a mode: inactive strips after its first resize,
    // and the label shown as any child is.
    void beforeTheFirstMode()
    {
        showWindow();
        checkGeometry(2);
        QVERIFY(window->itemNameLabel()->isVisible());
    }

    void hiddenWindowNeverAnimates()
    {
        showWindow(false);
        window->setAnimationEnabled(true);
        window->setMode(Zu::MainMenuWindowView::PromoFocused);
        QVERIFY(!window->isAnimating());
        checkGeometry(1);
        window->setMode(Zu::MainMenuWindowView::MainMenuFocused);
        QVERIFY(!window->isAnimating());
        checkGeometry(0);
        QVERIFY(window->itemNameLabel()->isVisibleTo(window));
    }

    // A resize or a style pass during a move puts the strips where the
    // mode has them at once.
    void relayoutDuringTheMove()
    {
        showWindow();
        window->setAnimationEnabled(true);
        window->setModeAnimationDurationForTest(60000);
        window->setMode(Zu::MainMenuWindowView::PromoFocused);
        window->setMode(Zu::MainMenuWindowView::MainMenuFocused);
        QVERIFY(window->isAnimating());
        QEvent styled{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(window, &styled);
        QVERIFY(!window->isAnimating());
        checkGeometry(0);
        QVERIFY(window->itemNameLabel()->isVisibleTo(window));
    }

    void itemName()
    {
        showWindow();
        QLabel *label = window->itemNameLabel();
        // No model: nothing to name.
        window->setMode(Zu::MainMenuWindowView::MainMenuFocused);
        QVERIFY(label->text().isEmpty());
        QStandardItemModel *entries = menuEntries(window);
        window->setMainMenuModel(entries);
        window->setCurrentIndexToMainMenu(entries->index(0, 0));
        QCOMPARE(label->text(), QStringLiteral("Телевидение"));
        // Right moves the strip; markup from the model stays text.
        WindowKeys::press(root, Qt::Key_Right);
        QCOMPARE(window->currentMainMenuIndex().row(), 1);
        QCOMPARE(label->text(), QStringLiteral("<b>Video</b> &amp; кино"));
        // A new language reads the current entry's name again.
        entries->setData(entries->index(1, 0), QStringLiteral("Видео"));
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &languageChange);
        QCOMPARE(label->text(), QStringLiteral("Видео"));
        window->setCurrentIndexToMainMenu(QModelIndex());
        QVERIFY(label->text().isEmpty());
    }

    void promoChangesAreSignalled()
    {
        showWindow();
        QStandardItemModel *cards = promoCards(window, 4);
        window->setPromoModel(cards);
        // A key during the strip's own slide only ends the slide.
        window->promoView()->setAnimationEnabled(false);
        QSignalSpy changes(window, &Zu::MainMenuWindowView::promoCurrentIndexChanged);
        window->setCurrentPromoIndex(cards->index(1, 0));
        QCOMPARE(changes.size(), 1);
        window->setMode(Zu::MainMenuWindowView::PromoFocused);
        WindowKeys::press(root, Qt::Key_Right);
        QCOMPARE(window->currentPromoIndex().row(), 2);
        QCOMPARE(changes.size(), 2);
        // The band is cyclic: left of the first card is the last one.
        window->setCurrentPromoIndex(cards->index(0, 0));
        WindowKeys::press(root, Qt::Key_Left);
        QCOMPARE(window->currentPromoIndex().row(), 3);
        QCOMPARE(changes.size(), 4);
    }

    void statistics_data()
    {
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("menuOpenings");
        QTest::newRow("menu") << QList<int>{0} << 1;
        QTest::newRow("band first") << QList<int>{1} << 0;
        QTest::newRow("band back to the menu") << QList<int>{1, 0} << 0;
        QTest::newRow("menu, neither, menu") << QList<int>{0, 2, 0} << 2;
        QTest::newRow("menu, band, menu") << QList<int>{0, 1, 0} << 1;
    }

    void statistics()
    {
        QFETCH(QList<int>, modes);
        QFETCH(int, menuOpenings);
        RecordingStatistics recorder;
        QCOMPARE(OrvStatisticsCollector::instance(), static_cast<OrvStatisticsCollector *>(&recorder));
        OrvZuMainMenuWindow first;
        OrvZuMainMenuWindow second;
        for (int mode : modes)
            first.setMode(Zu::MainMenuWindowView::Mode(mode));
        second.setMode(Zu::MainMenuWindowView::PromoFocused);
        // Once per process, whichever window changes its mode first.
        QCOMPARE(recorder.bootTimes, QList<QDateTime>{orv_currentDateTime()});
        QCOMPARE(recorder.menuOpenings.size(), menuOpenings);
        for (const auto &opening : std::as_const(recorder.menuOpenings))
            QCOMPARE(opening, qMakePair(QStringLiteral("MainMenu"), orv_currentDateTime()));
    }

    void propertiesAndHints()
    {
        QWidget parent;
        parent.setContentsMargins(10, 0, 30, 0);
        parent.resize(800, 600);
        auto *band = new OrvZuMainMenuWindow(&parent);
        band->resize(700, 400);
        const QList<QPair<const char *, QVariant>> values{{"itemSize", ItemSize},
                                                          {"selectedItemSize", SelectedItemSize},
                                                          {"promoItemSize", PromoItemSize},
                                                          {"promoSelectedItemSize", PromoSelectedItemSize},
                                                          {"itemSpacing", 12},
                                                          {"mainMenuMargin", 40},
                                                          {"menuAndPromoSpacing", Spacing},
                                                          {"animationEnabled", true}};
        const QRect before = band->mainMenuView()->geometry();
        for (const auto &value : values) {
            QVERIFY(band->setProperty(value.first, value.second));
            QCOMPARE(band->property(value.first), value.second);
        }
        QCOMPARE(band->mainMenuView()->itemSize(), ItemSize);
        QCOMPARE(band->mainMenuView()->itemLayout()->spacing(), 12);
        QCOMPARE(band->promoView()->itemSize(), PromoItemSize);
        // The setters do not lay the window out; the style pass does.
        QCOMPARE(band->mainMenuView()->geometry(), before);
        QEvent styled{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(band, &styled);
        QCOMPARE(band->mainMenuView()->geometry(), QRect(0, 399 - 120 - Spacing - 60, 700, 60));
        QCOMPARE(band->minimumSizeHint(), QSize(760, 90 + Spacing + 100));
        QCOMPARE(band->sizeHint(), band->minimumSizeHint());
        OrvZuMainMenuWindow alone;
        alone.resize(333, 100);
        QCOMPARE(alone.minimumSizeHint(), QSize(333, 0));
    }

    // Sizes missing or zero and a negative spacing take no room; an unknown
    // mode is refused with a log line.
    void badValues()
    {
        OrvZuMainMenuWindow band;
        band.setMenuAndPromoSpacing(-50);
        band.setPromoItemSize(QSize(0, 0));
        band.resize(400, 300);
        band.setMode(Zu::MainMenuWindowView::MainMenuFocused);
        QCOMPARE(band.mainMenuView()->geometry(), QRect(0, 299, 400, 0));
        QCOMPARE(band.promoView()->geometry(), QRect(0, 299, 400, 0));
        QCOMPARE(band.minimumSizeHint().height(), 0);
        OrvLogCapture log;
        band.setMode(Zu::MainMenuWindowView::Mode(7));
        QCOMPARE(band.mode(), Zu::MainMenuWindowView::MainMenuFocused);
        QVERIFY(log.contains(QStringLiteral("unknown mode ignored:")));
    }
};

QTEST_MAIN(tst_OrvZuMainMenuWindow)
#include "tst_orvzumainmenuwindow.moc"
