#include "sizingrender.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/orvzuuiloadingscreen.h"

#include <QTest>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QListView>

// The loading screen, the icon hint and the menu window.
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
        QVERIFY(!window.currentIndex().isValid());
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
