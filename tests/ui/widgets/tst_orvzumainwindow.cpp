// The home screen view on the offscreen platform: where its parts lie at
// both screen sizes, the texts it shows, the shelves and the profile window
// taking the focus, and keys arriving through the window system.
#include "widgets/homescreenparts.h"
#include "widgets/homeshelfsource.h"
#include "widgets/mainmenuwindowview.h"
#include "widgets/orvzumainwindow.h"

#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

class MenuDouble : public Zu::MainMenuWindowView
{
public:
    using Zu::MainMenuWindowView::MainMenuWindowView;
    void setMode(Mode) override { }
    void setMainMenuModel(QAbstractItemModel *) override { }
    void setPromoModel(QAbstractItemModel *) override { }
    QModelIndex currentMainMenuIndex() const override { return {}; }
    QModelIndex currentPromoIndex() const override { return {}; }
    void setCurrentPromoIndex(const QModelIndex &) override { }
    void setCurrentIndexToMainMenu(const QModelIndex &) override { }
    QSize minimumSizeHint() const override { return need.isValid() ? need : Zu::MainMenuWindowView::minimumSizeHint(); }
    // The room its strips need, as the style gives their sizes.
    QSize need;
};

QStandardItemModel *rowsOf(int count, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int i = 0; i < count; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("Фильм %1").arg(i)));
    return model;
}

class ShelvesDouble : public Zu::HomeShelfSource
{
public:
    int shelfCount() const override { return int(models.size()); }
    QString shelfTitle(int shelf) const override { return titlePrefix + QString::number(shelf); }
    QAbstractItemModel *shelfModel(int shelf) const override { return models.value(shelf); }
    QList<QAbstractItemModel *> models;
    QString titlePrefix = QStringLiteral("Новинки ");
};

class PartsDouble : public Zu::HomeScreenParts
{
public:
    PartsDouble() { setInstance(this); }
    ~PartsDouble() override { setInstance(nullptr); }
    Zu::MainMenuWindowView *createMenuAndPromoWidget(QWidget *parent) override { return new MenuDouble(parent); }
    QWidget *createStatusLine(QWidget *parent) override
    {
        auto *line = new QLabel(QStringLiteral("12:45  Пн, 14 дек."), parent);
        return line;
    }
    Zu::HomeShelfSource *shelfSource() override { return &shelves; }
    OrvRender *createShelfItemRender(QObject *) override { return nullptr; }
    // A plain window over its list, as the profile window has it.
    QWidget *createUserProfileWindow(QWidget *parent) override
    {
        auto *window = new QWidget(parent);
        auto *list = new OrvListView(window);
        list->setObjectName(QStringLiteral("UserProfileListView"));
        list->setGeometry(0, 300, 640, 200);
        list->setFlow(OrvListView::LeftToRight);
        return window;
    }
    ShelvesDouble shelves;
};

QPixmap wideLogo()
{
    QPixmap logo(400, 100);
    logo.fill(Qt::yellow);
    return logo;
}

// Keys as the remote's arrive: to the focus widget of the active window.
void pressThroughWindow(QWidget *widget, int key)
{
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                        Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                        Qt::NoModifier);
}

// Keys that reach the window's top without being used.
class UnusedKeys : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace

class tst_OrvZuMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void partsLieApart_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("720 lines") << QSize(1280, 720);
        QTest::newRow("576 lines") << QSize(720, 576);
    }

    void partsLieApart()
    {
        QFETCH(QSize, screen);
        PartsDouble parts;
        QObject owner;
        parts.shelves.models = {rowsOf(5, &owner), rowsOf(0, &owner), rowsOf(999, &owner)};
        QWidget root;
        root.resize(screen);
        OrvZuMainWindow window(&root);
        window.resize(screen);
        window.createVodShelves();
        window.setLogotype(wideLogo());
        window.setProfileName(QStringLiteral("Очень длинное имя профиля, которое не помещается в строку целиком"));
        window.setProfileNameVisible(true);
        window.setWeatherString(QStringLiteral("-12 °C"));
        QStandardItemModel *profiles = rowsOf(3, &owner);
        window.setProfileModel(profiles);
        root.show();

        // Everything inside the screen's safe area: 5 % of each side.
        const QRect all = window.rect().marginsRemoved(
            QMargins(screen.width() / 20, screen.height() / 20, screen.width() / 20, screen.height() / 20));
        const QList<QWidget *> topLine = {window.logoLabel(), window.profileNameLabel(), window.weatherLabel(),
                                          window.statusLine()};
        for (int i = 0; i < topLine.size(); ++i) {
            QVERIFY2(all.contains(topLine.at(i)->geometry()), qPrintable(topLine.at(i)->objectName()));
            QVERIFY(!topLine.at(i)->geometry().isEmpty());
            for (int j = i + 1; j < topLine.size(); ++j)
                QVERIFY2(!topLine.at(i)->geometry().intersects(topLine.at(j)->geometry()),
                         qPrintable(topLine.at(i)->objectName() + QLatin1Char('/') + topLine.at(j)->objectName()));
        }
        // Left to right: logo, name; weather just before the status line at the right.
        QVERIFY(window.logoLabel()->x() < window.profileNameLabel()->x());
        QVERIFY(window.weatherLabel()->geometry().right() < window.statusLine()->x());
        // The logo keeps its proportions inside the line.
        const QSize logo = window.logoLabel()->pixmap().size();
        QCOMPARE(logo.width(), logo.height() * 4);
        QVERIFY(logo.height() <= window.logoLabel()->height());

        // Menu under the line, shelves under the menu, all on the screen.
        QWidget *menu = window.menuAndPromoWidget();
        QVERIFY(menu);
        int lineBottom = 0;
        for (QWidget *part : topLine)
            lineBottom = qMax(lineBottom, part->geometry().bottom());
        QVERIFY(menu->y() > lineBottom);
        QVERIFY(all.contains(menu->geometry()));
        QWidget *shelves = window.shelfList(0)->parentWidget()->parentWidget();
        QVERIFY(shelves->y() > menu->geometry().bottom());
        QVERIFY(all.contains(shelves->geometry()));
        QCOMPARE(window.vodShelfCount(), 3);
        QVERIFY(window.shelfTitleLabel(0)->geometry().bottom() < window.shelfList(0)->y());
        QVERIFY(window.shelfList(0)->geometry().bottom() < window.shelfTitleLabel(1)->y());

        // The parts' profile window covers the screen over the menu; its list
        // keeps its own place and takes the window's profiles.
        window.setUserProfileWindowVisible(true);
        QWidget *profileWindow = window.userProfileWindow();
        QVERIFY(profileWindow->isVisible());
        QCOMPARE(profileWindow->geometry(), window.rect());
        QCOMPARE(window.profileList()->parentWidget(), profileWindow);
        QCOMPARE(window.profileList()->model(), profiles);
    }

    // The menu and band get the room they ask for once the style gave
    // their sizes, after the window was laid out; the shelves move down.
    void menuGetsTheRoomItAsksFor()
    {
        PartsDouble parts;
        QObject owner;
        parts.shelves.models = {rowsOf(5, &owner), rowsOf(5, &owner)};
        QWidget root;
        root.resize(1280, 720);
        OrvZuMainWindow window(&root);
        window.resize(1280, 720);
        window.createVodShelves();
        root.show();
        auto *menu = static_cast<MenuDouble *>(window.menuAndPromoWidget());
        const int before = menu->height();
        QWidget *shelves = window.shelfList(0)->parentWidget()->parentWidget();
        menu->need = QSize(100, before + 60);
        menu->updateGeometry();
        QTRY_COMPARE_WITH_TIMEOUT(menu->height(), before + 60, 5000);
        QVERIFY(shelves->y() > menu->geometry().bottom());
        QVERIFY(window.rect().contains(shelves->geometry()));
        // Never past the screen.
        menu->need = QSize(100, 2000);
        menu->updateGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(menu->height() > before + 60, 5000);
        QVERIFY(menu->geometry().bottom() < 720);
    }

    void textsFollowTheSetters()
    {
        PartsDouble parts;
        QWidget root;
        root.resize(1280, 720);
        OrvZuMainWindow window(&root);
        window.resize(root.size());
        root.show();
        // Nothing set: the top line shows nothing of its own.
        QVERIFY(!window.logoLabel()->isVisible());
        QVERIFY(!window.profileNameLabel()->isVisible());
        QVERIFY(!window.weatherLabel()->isVisible());

        window.setProfileName(QStringLiteral("Дети"));
        QVERIFY(!window.profileNameLabel()->isVisible());
        window.setProfileNameVisible(true);
        QVERIFY(window.profileNameLabel()->isVisible());
        QCOMPARE(static_cast<Orv::ElidedLabel *>(window.profileNameLabel())->fullText(), QStringLiteral("Дети"));
        window.setProfileNameVisible(false);
        QVERIFY(!window.profileNameLabel()->isVisible());

        window.setWeatherString(QStringLiteral("+25 °C"));
        QVERIFY(window.weatherLabel()->isVisible());
        QCOMPARE(window.weatherLabel()->text(), QStringLiteral("+25 °C"));
        QVERIFY(window.weatherLabel()->width() >= window.weatherLabel()->fontMetrics().horizontalAdvance(QStringLiteral("+25 °C")));
        window.setWeatherString(QString());
        QVERIFY(!window.weatherLabel()->isVisible());

        window.setLogotype(wideLogo());
        QVERIFY(window.logoLabel()->isVisible());
        window.setLogotype(QPixmap());
        QVERIFY(!window.logoLabel()->isVisible());

        // Shelf titles are read again after a language change.
        QObject owner;
        parts.shelves.models = {rowsOf(2, &owner), rowsOf(2, &owner)};
        window.createVodShelves();
        QCOMPARE(static_cast<Orv::ElidedLabel *>(window.shelfTitleLabel(1))->fullText(), QStringLiteral("Новинки 1"));
        parts.shelves.titlePrefix = QStringLiteral("New ");
        window.updateShelfNames();
        QCOMPARE(static_cast<Orv::ElidedLabel *>(window.shelfTitleLabel(0))->fullText(), QStringLiteral("New 0"));
        QCOMPARE(static_cast<Orv::ElidedLabel *>(window.shelfTitleLabel(1))->fullText(), QStringLiteral("New 1"));
    }

    void withoutPartsThePlacesStayEmpty()
    {
        QWidget root;
        root.resize(1280, 720);
        OrvZuMainWindow window(&root);
        window.resize(root.size());
        window.createVodShelves();
        root.show();
        QVERIFY(!window.menuAndPromoWidget());
        QVERIFY(!window.statusLine());
        QCOMPARE(window.vodShelfCount(), 0);
        window.setCurrentVodShelf(0);
        QCOMPARE(window.currentVodShelf(), -1);
        QVERIFY(!window.currentVodIndex().isValid());
        QVERIFY(!window.currentProfileIndex().isValid());
        // No profile choice: nothing to show or focus.
        QVERIFY(!window.userProfileWindow());
        window.setProfileModel(rowsOf(2, &window));
        window.setUserProfileWindowVisible(true);
        QVERIFY(!window.isUserProfileWindowVisible());
        // A source handed in later is read by the next build of the shelves.
        ShelvesDouble shelves;
        QObject owner;
        shelves.models = {rowsOf(3, &owner), nullptr};
        window.setShelfSource(&shelves);
        window.createVodShelves();
        QCOMPARE(window.vodShelfCount(), 2);
        window.setCurrentVodShelf(5);
        QCOMPARE(window.currentVodShelf(), 1);
        QVERIFY(!window.currentVodIndex().isValid());
        window.setCurrentVodShelf(0);
        QCOMPARE(window.currentVodIndex().row(), 0);
    }

    void focusFollowsShelvesAndProfiles()
    {
        PartsDouble parts;
        QObject owner;
        QStandardItemModel *empty = rowsOf(0, &owner);
        parts.shelves.models = {rowsOf(4, &owner), empty, rowsOf(2, &owner)};
        UnusedKeys root;
        root.resize(1280, 720);
        OrvZuMainWindow window(&root);
        window.resize(root.size());
        window.createVodShelves();
        window.setProfileModel(rowsOf(2, &owner));
        root.show();
        root.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&root));

        window.setCurrentVodShelf(0);
        QCOMPARE(QApplication::focusWidget(), window.shelfList(0));
        QCOMPARE(window.currentVodIndex().row(), 0);
        // Down and Up move between the shelves; the current shelf leads the area.
        pressThroughWindow(&window, Qt::Key_Down);
        QCOMPARE(window.currentVodShelf(), 1);
        QCOMPARE(QApplication::focusWidget(), window.shelfList(1));
        QCOMPARE(window.shelfList(1)->parentWidget()->y(), -window.shelfTitleLabel(1)->y());
        // An empty shelf has no current item until it gets items.
        QVERIFY(!window.currentVodIndex().isValid());
        empty->appendRow(new QStandardItem(QStringLiteral("Премьера")));
        QCOMPARE(window.currentVodIndex().row(), 0);
        pressThroughWindow(&window, Qt::Key_Down);
        QCOMPARE(window.currentVodShelf(), 2);
        // Down on the last shelf and Up on the first are left to those above.
        pressThroughWindow(&window, Qt::Key_Down);
        QCOMPARE(window.currentVodShelf(), 2);
        QCOMPARE(root.keys, QList<int>{Qt::Key_Down});
        pressThroughWindow(&window, Qt::Key_Up);
        pressThroughWindow(&window, Qt::Key_Up);
        QCOMPARE(window.currentVodShelf(), 0);
        pressThroughWindow(&window, Qt::Key_Up);
        QCOMPARE(window.currentVodShelf(), 0);
        QCOMPARE(root.keys, (QList<int>{Qt::Key_Down, Qt::Key_Up}));

        // The profile window takes the focus while shown and gives it back.
        window.setUserProfileWindowVisible(true);
        QCOMPARE(QApplication::focusWidget(), window.profileList());
        window.setCurrentProfileIndex(window.profileList()->model()->index(1, 0));
        QCOMPARE(window.currentProfileIndex().row(), 1);
        // Up and Down there are not the shelves'.
        pressThroughWindow(&window, Qt::Key_Down);
        QCOMPARE(window.currentVodShelf(), 0);
        window.setUserProfileWindowVisible(false);
        QVERIFY(!window.userProfileWindow()->isVisible());
        QCOMPARE(QApplication::focusWidget(), &window);
    }

    // A handed-in item render draws 2:3 covers scaled to the screen, and
    // the shelf row is tall enough for them.
    void shelfCoversFollowTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("cover");
        QTest::newRow("720 lines") << QSize(1280, 720) << QSize(120, 180);
        QTest::newRow("576 lines") << QSize(720, 576) << QSize(96, 144);
    }

    void shelfCoversFollowTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, cover);
        PartsDouble parts;
        QObject owner;
        parts.shelves.models = {rowsOf(5, &owner), rowsOf(5, &owner)};
        OrvItemRender render;
        OrvZuMainWindow window;
        window.setShelfItemRender(&render);
        window.resize(screen);
        window.createVodShelves();
        QCOMPARE(window.shelfItemRender(), &render);
        QCOMPARE(window.shelfList(1)->itemRender(), &render);
        QCOMPARE(render.size(), cover);
        QVERIFY(window.shelfList(0)->height() >= cover.height());
        QVERIFY(window.shelfList(0)->geometry().bottom() < window.shelfTitleLabel(1)->y());

        // A shelf of fewer covers than the screen holds ends after its last
        // one, and grows with the covers that come.
        OrvListView *list = window.shelfList(0);
        const int step = cover.width() + list->spacing();
        QCOMPARE(list->width(), list->spacing() + 5 * step);
        auto *model = static_cast<QStandardItemModel *>(list->model());
        model->appendRow(new QStandardItem(QStringLiteral("Ещё один")));
        QCOMPARE(list->width(), list->spacing() + 6 * step);
        for (int i = 0; i < 20; ++i)
            model->appendRow(new QStandardItem(QStringLiteral("Фильм")));
        QVERIFY(list->width() <= window.width() - 2 * (screen.width() / 20));
        QVERIFY(list->width() >= list->spacing() + 6 * step);
    }

    // Set by name, as the configurator does: the shelf area then slides to
    // the focused shelf; switched off mid-way it lands at once.
    void scrollAnimationSlidesTheShelves()
    {
        PartsDouble parts;
        QObject owner;
        parts.shelves.models = {rowsOf(3, &owner), rowsOf(3, &owner), rowsOf(3, &owner)};
        OrvZuMainWindow window;
        window.resize(1280, 720);
        window.createVodShelves();
        QVERIFY(!window.property("scrollAnimationEnabled").toBool());
        QVERIFY(window.setProperty("scrollAnimationEnabled", true));
        QVERIFY(window.isScrollAnimationEnabled());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setCurrentVodShelf(0);
        QWidget *rows = window.shelfList(0)->parentWidget();
        QCOMPARE(rows->y(), 0);

        pressThroughWindow(&window, Qt::Key_Down);
        QCOMPARE(window.currentVodShelf(), 1);
        const int second = -window.shelfTitleLabel(1)->y();
        QVERIFY(second < 0);
        QVERIFY(rows->y() > second);
        QTRY_COMPARE(rows->y(), second);

        pressThroughWindow(&window, Qt::Key_Up);
        QVERIFY(rows->y() < 0);
        window.setProperty("scrollAnimationEnabled", false);
        QCOMPARE(rows->y(), 0);
        pressThroughWindow(&window, Qt::Key_Down);
        QCOMPARE(rows->y(), second);
    }
};

QTEST_MAIN(tst_OrvZuMainWindow)
#include "tst_orvzumainwindow.moc"
