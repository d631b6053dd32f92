// The main window's key hints: the tool tip's settings, the key pictures,
// one list replacing the last, an empty list hiding it, and the band's
// place on the screen.
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzutooltip.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvuishell.h"

#include "programstyles.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "windowkeys.h"

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace {

// A screen like the bills screen at a television's size, with the
// program's styles: a long list down the safe area's right half and the
// help button in the safe area's lowest row, each able to take the focus;
// and a picture over the whole screen, as live TV shows.
struct FocusScreen
{
    QWidget window;
    QWidget *picture;
    OrvListView *list;
    QStandardItemModel model;
    QPushButton *help;
    // A page of text over the left half, from below the band's place at
    // the top down into its place at the bottom.
    QWidget *page;
    Zu::KeyHintToolTip hints{&window, nullptr};

    explicit FocusScreen(const ProgramLook &look, const QSize &screen)
    {
        picture = new QWidget(&window);
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setGeometry(window.rect());
        const QRect safe = safeAreaRect(screen);
        list = new OrvListView(&window);
        for (int i = 0; i < 60; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Счёт %1").arg(i)));
        list->setModel(&model);
        auto *render = new OrvItemRender(list);
        // Short rows: the lowest whole one reaches the band's place.
        render->setSize(QSize(safe.width() / 2, 16));
        list->setItemRender(render);
        list->setAnimationEnabled(false);
        help = new QPushButton(QStringLiteral("Справка"), &window);
        help->setFocusPolicy(Qt::StrongFocus);
        page = new QWidget(&window);
        page->setFocusPolicy(Qt::StrongFocus);
        look.apply(&window, screen);
        picture->setGeometry(window.rect());
        list->setSpacing(0);
        list->setMargin(0);
        list->setGeometry(safe.center().x(), safe.top(), safe.width() / 2, safe.height());
        help->setGeometry(safe.left(), safe.bottom() - 63, safe.width() / 4, 64);
        page->setGeometry(safe.left(), screen.height() / 4, safe.width() / 2, safe.bottom() - 23 - screen.height() / 4);
        list->setCurrentIndex(model.index(0, 0));
        QWidget::setTabOrder(help, list);
    }

    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    // The list's lowest row that shows whole.
    QModelIndex lowestWholeRow() const
    {
        QModelIndex lowest;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (list->rect().contains(list->visualRect(model.index(row, 0))))
                lowest = model.index(row, 0);
        }
        return lowest;
    }

    // The focused widget, or the focused list's current row, on the screen.
    QRect focusedArea() const
    {
        QWidget *focus = QApplication::focusWidget();
        if (focus == list) {
            const QRect row = list->visualRect(list->currentIndex());
            return row.translated(list->pos());
        }
        return focus ? focus->geometry() : QRect();
    }

    void showHints()
    {
        hints.show(
            {qMakePair(int(Orv::Key_Back), QStringLiteral("Назад")), qMakePair(int(Qt::Key_Return), QStringLiteral("Выбрать"))},
            true);
    }
};

} // namespace

class tst_KeyHintToolTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyPictures_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("image");
        QTest::newRow("ok") << int(Qt::Key_Return) << "Ok.png";
        QTest::newRow("back") << int(Orv::Key_Back) << "Exit.png";
        QTest::newRow("up") << int(Qt::Key_Up) << "Up.png";
        QTest::newRow("down") << int(Qt::Key_Down) << "Down.png";
        QTest::newRow("left") << int(Qt::Key_Left) << "Left.png";
        QTest::newRow("right") << int(Qt::Key_Right) << "Right.png";
        QTest::newRow("rewind") << int(Qt::Key_Back) << "Rewind_on.png";
        QTest::newRow("forward") << int(Qt::Key_Forward) << "Forward_on.png";
        QTest::newRow("no picture") << int(Qt::Key_Menu) << "";
    }

    void keyPictures()
    {
        QFETCH(int, key);
        QFETCH(QString, image);
        const QString expected = image.isEmpty() ? QString() : QStringLiteral(":/style/pix/standardbuttons/") + image;
        QCOMPARE(Zu::KeyHintToolTip::keyImage(key), expected);
    }

    void settingsOfTheWindowsToolTip()
    {
        OrvConfig *config = OrvConfig::instance();
        QWidget window;
        Zu::KeyHintToolTip defaults(&window, config);
        const int ownDelay = defaults.toolTip()->showRowDelay();
        config->insert(QStringLiteral("UI"), QStringLiteral("toolTipHideDelay"), ownDelay + 250);
        Zu::KeyHintToolTip hints(&window, config);
        OrvZuToolTip *tip = hints.toolTip();
        QCOMPARE(tip->parentWidget(), &window);
        QCOMPARE(tip->objectName(), QStringLiteral("ToolTip"));
        QCOMPARE(tip->slideType(), 1);
        QCOMPARE(tip->showRowDelay(), ownDelay + 250);
        QCOMPARE(tip->backgroundRole(), QPalette::ToolTipBase);
        QVERIFY(tip->property("topmost").toBool());
        QVERIFY(tip->isHidden());
    }

    void showsTheHintsAndHidesOnEmpty()
    {
        QWidget window;
        window.resize(1280, 720);
        window.setContentsMargins(40, 40, 40, 40);
        window.show();
        Zu::KeyHintToolTip hints(&window, nullptr);
        OrvZuToolTip *tip = hints.toolTip();

        hints.show({qMakePair(int(Qt::Key_Return), QStringLiteral("Выбрать")),
                    qMakePair(int(Qt::Key_Menu), QStringLiteral("Menu"))},
                   true);
        QVERIFY(tip->isVisible());
        QVERIFY(tip->isAutoHideEnabled());
        QCOMPARE(tip->rowCount(), 1);
        // A key without a picture keeps its text, with an empty path.
        QCOMPARE(tip->rowTexts(0), (QStringList{":/style/pix/standardbuttons/Ok.png", "Выбрать", "", "Menu"}));
        // A strip along the bottom of the window.
        QCOMPARE(tip->geometry().bottom(), window.rect().bottom());
        QVERIFY(tip->width() >= window.contentsRect().width());

        // The next list replaces the last one.
        hints.show({qMakePair(int(Orv::Key_Back), QStringLiteral("Назад"))}, false);
        QVERIFY(tip->isVisible());
        QVERIFY(!tip->isAutoHideEnabled());
        QCOMPARE(tip->rowCount(), 1);
        QCOMPARE(tip->rowTexts(0), (QStringList{":/style/pix/standardbuttons/Exit.png", "Назад"}));

        // An empty list hides it and shows nothing.
        hints.show({}, true);
        QVERIFY(!tip->isVisible());
        QVERIFY(!tip->isActive());
        tip->orvShow();
        QVERIFY(!tip->isVisible());

        hints.show({qMakePair(int(Qt::Key_Up), QStringLiteral("Профиль"))}, true);
        QVERIFY(tip->isVisible());
        hints.hide();
        QVERIFY(!tip->isVisible());
    }

    // The live-TV hints at the screen's text size: a row wider than the
    // screen goes on in a second line, every hint whole, inside the safe
    // area and clear of the others.
    void wideRowWraps_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void wideRowWraps()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, screen);
        // The key pictures of the screen's bundle.
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition);
        QVERIFY(QResource::registerResource(bundle));
        const auto unregister = qScopeGuard([&bundle] { QResource::unregisterResource(bundle); });
        QWidget window;
        window.resize(screen);
        QFont font = window.font();
        font.setPixelSize(26);
        window.setFont(font);
        window.show();
        Zu::KeyHintToolTip hints(&window, nullptr);
        OrvZuToolTip *tip = hints.toolTip();
        const QStringList captions{QStringLiteral("Назад"),          QStringLiteral("Каналы"),
                                   QStringLiteral("Программа"),      QStringLiteral("Фильмы"),
                                   QStringLiteral("Сейчас в эфире"), QStringLiteral("Плеер"),
                                   QStringLiteral("Перемотка назад"), QStringLiteral("Перемотка вперёд")};
        const QList<int> keys{int(Orv::Key_Back), int(Qt::Key_Return), int(Qt::Key_Up),   int(Qt::Key_Left),
                              int(Qt::Key_Right), int(Qt::Key_Down),   int(Qt::Key_Back), int(Qt::Key_Forward)};
        QList<QPair<int, QString>> list;
        for (int i = 0; i < keys.size(); ++i)
            list.append(qMakePair(keys.at(i), captions.at(i)));
        hints.show(list, false);
        QVERIFY(tip->isVisible());

        const QList<QRect> items = tip->shownItemRects();
        QCOMPARE(items.size(), captions.size());
        const QRect safe = safeAreaRect(screen);
        QList<int> tops;
        for (int i = 0; i < items.size(); ++i) {
            const QRect item = items.at(i).translated(tip->pos());
            QVERIFY2(safe.contains(item), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                         .arg(captions.at(i))
                                                         .arg(item.x())
                                                         .arg(item.y())
                                                         .arg(item.width())
                                                         .arg(item.height())));
            // Whole: the caption's full width shows.
            QVERIFY(items.at(i).width() > tip->fontMetrics().horizontalAdvance(captions.at(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY(!items.at(i).intersects(items.at(j)));
            if (!tops.contains(item.top()))
                tops << item.top();
        }
        QVERIFY(tops.size() > 1);
        // The strip grows to hold its lines and still ends at the bottom.
        QVERIFY(tip->geometry().contains(items.last().translated(tip->pos())));
        QCOMPARE(tip->geometry().bottom(), window.rect().bottom());
    }

    // With the program's styles: a slim band along the screen's bottom edge,
    // its one row of hints inside the safe area and as little band above
    // it as a line's padding; it hides by itself.
    void slimBandInsideTheSafeArea_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void slimBandInsideTheSafeArea()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, screen);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        QWidget window;
        Zu::KeyHintToolTip hints(&window, nullptr);
        OrvZuToolTip *tip = hints.toolTip();
        QVERIFY(look.apply(&window, screen));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        tip->setAutoHideDelay(50);
        hints.show({qMakePair(int(Orv::Key_Back), QStringLiteral("Назад")),
                    qMakePair(int(Qt::Key_Return), QStringLiteral("Выбрать"))},
                   true);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->geometry().bottom(), window.rect().bottom());
        QCOMPARE(tip->width(), screen.width());

        const QRect safe = safeAreaRect(screen);
        const QList<QRect> items = tip->shownItemRects();
        QCOMPARE(items.size(), 2);
        QRect row;
        for (const QRect &item : items)
            row |= item.translated(tip->pos());
        QVERIFY(safe.contains(row));
        // One row, whose pictures are no taller than the row.
        QCOMPARE(items.first().top(), items.last().top());
        QVERIFY(tip->imageSize().height() <= row.height());
        // Above the row no more than half a row; below it only the safe
        // margin.
        QVERIFY2(row.top() - tip->y() <= row.height() / 2,
                 qPrintable(QStringLiteral("band from %1, hints from %2").arg(tip->y()).arg(row.top())));
        QCOMPARE(row.bottom(), safe.bottom());
        QVERIFY(tip->height() <= screen.height() / 8);

        QTRY_VERIFY(!tip->isVisible());
    }

    // The band keeps to the screen's bottom unless the focused element
    // lies there: then it runs along the top, inside the safe area there,
    // clear of the focused element.
    void bandLeavesTheFocusInSight_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("atTop");
        for (const bool hd : {true, false}) {
            const QSize screen = hd ? QSize(1280, 720) : QSize(720, 576);
            const QByteArray size = hd ? "1280x720, " : "720x576, ";
            QTest::newRow(size + "help button") << hd << screen << "help" << true;
            QTest::newRow(size + "list's first row") << hd << screen << "first row" << false;
            QTest::newRow(size + "list's lowest row") << hd << screen << "lowest row" << true;
            QTest::newRow(size + "whole screen") << hd << screen << "picture" << false;
            // Its lower lines alone under the band: the header stays clear.
            QTest::newRow(size + "page of text") << hd << screen << "page" << false;
        }
    }
    void bandLeavesTheFocusInSight()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, screen);
        QFETCH(QString, focus);
        QFETCH(bool, atTop);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        FocusScreen rig(look, screen);
        QVERIFY(rig.show());
        if (focus == QLatin1String("help")) {
            rig.help->setFocus();
        } else if (focus == QLatin1String("picture")) {
            rig.picture->setFocus();
        } else if (focus == QLatin1String("page")) {
            rig.page->setFocus();
        } else {
            rig.list->setFocus();
            if (focus == QLatin1String("lowest row"))
                rig.list->setCurrentIndex(rig.lowestWholeRow());
        }
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->hasFocus());
        rig.showHints();
        OrvZuToolTip *tip = rig.hints.toolTip();
        QVERIFY(tip->isVisible());

        const QRect band = tip->geometry();
        QCOMPARE(band.width(), screen.width());
        if (atTop) {
            QCOMPARE(band.top(), 0);
            QVERIFY2(
                !band.intersects(rig.focusedArea()),
                qPrintable(QStringLiteral("band down to %1, focus from %2").arg(band.bottom()).arg(rig.focusedArea().top())));
        } else {
            QCOMPARE(band.bottom(), screen.height() - 1);
            // What the viewer looks at, the focus's middle, stays in sight.
            const QRect focused = rig.focusedArea();
            const int third = focused.height() / 3;
            QVERIFY(band.top() > focused.bottom() - third);
        }
        QRect row;
        for (const QRect &item : tip->shownItemRects())
            row |= item.translated(tip->pos());
        QVERIFY(safeAreaRect(screen).contains(row));
        // As little band beyond the row as at the bottom.
        QVERIFY(tip->height() <= screen.height() / 8);
    }

    // Shown, the band moves when the focus moves under it or away.
    void bandFollowsTheFocus()
    {
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), true);
        QVERIFY(look.loaded);
        FocusScreen rig(look, QSize(1280, 720));
        QVERIFY(rig.show());
        rig.help->setFocus();
        QTRY_VERIFY(rig.help->hasFocus());
        rig.showHints();
        OrvZuToolTip *tip = rig.hints.toolTip();
        QCOMPARE(tip->y(), 0);

        // To the list's first row: the bottom is free again.
        WindowKeys::press(rig.help, Qt::Key_Tab);
        QTRY_VERIFY(rig.list->hasFocus());
        QTRY_COMPARE(tip->geometry().bottom(), 719);
        QVERIFY(tip->isVisible());

        // Down the list to its lowest whole row: the band goes up.
        const QModelIndex lowest = rig.lowestWholeRow();
        QVERIFY(lowest.row() > 0);
        for (int row = 0; row < lowest.row(); ++row)
            WindowKeys::press(rig.list, Qt::Key_Down);
        QCOMPARE(rig.list->currentIndex(), lowest);
        QTRY_COMPARE(tip->y(), 0);
        QVERIFY(!tip->geometry().intersects(rig.focusedArea()));
    }

    // Shown, the band moves when the focused element slides under it, as a
    // player panel slides in after its key, and back when it slides away.
    void bandFollowsTheFocusedElementsMove()
    {
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), false);
        QVERIFY(look.loaded);
        const QSize screen(720, 576);
        FocusScreen rig(look, screen);
        QVERIFY(rig.show());
        const QPoint place = rig.help->pos();
        // Below the screen, where the panel starts its slide.
        rig.help->move(place.x(), screen.height());
        rig.help->setFocus();
        QTRY_VERIFY(rig.help->hasFocus());
        rig.showHints();
        OrvZuToolTip *tip = rig.hints.toolTip();
        QCOMPARE(tip->geometry().bottom(), screen.height() - 1);

        rig.help->move(place);
        QTRY_COMPARE(tip->y(), 0);
        QVERIFY(tip->isVisible());
        QVERIFY(!tip->geometry().intersects(rig.focusedArea()));

        rig.help->move(place.x(), screen.height());
        QTRY_COMPARE(tip->geometry().bottom(), screen.height() - 1);
    }
};

QTEST_MAIN(tst_KeyHintToolTip)
#include "tst_keyhinttooltip.moc"
