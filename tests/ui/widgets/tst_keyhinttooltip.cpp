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

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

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
};

QTEST_MAIN(tst_KeyHintToolTip)
#include "tst_keyhinttooltip.moc"
