// The roulette's menu: its two entries, their icons, the list's name and the
// module that OK opens, keys through the window system.

#include "core/orvconfig.h"
#include "models/orvstandarditemmodel.h"
#include "vodscreens/movieroulettemenumodule.h"
#include "widgets/orvzumenuwindow.h"
#include "windowkeys.h"

#include <QtCore/QBuffer>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QListView>

#include <memory>

using Zu::MovieRouletteMenuModule;

class tst_MovieRouletteMenuModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_screen = std::make_unique<QWidget>();
        m_screen->resize(1280, 720);
        m_module = std::make_unique<MovieRouletteMenuModule>();
        m_module->initView(m_screen.get());
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
        m_module->activate();
        m_module->menuWindow()->listView()->setFocus();
    }
    void cleanup()
    {
        m_module.reset();
        m_screen.reset();
    }

    void entries()
    {
        OrvStandardItemModel *model = m_module->menuModel();
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex random = model->index(0, 0);
        QCOMPARE(random.data(MovieRouletteMenuModule::ModuleNameRole).toString(), QStringLiteral("MovieRoulette"));
        QCOMPARE(random.data(MovieRouletteMenuModule::PictureRole).toString(),
                 QStringLiteral(":/style/pix/movies/random_film.png"));
        QCOMPARE(random.data(MovieRouletteMenuModule::SelectedPictureRole).toString(),
                 QStringLiteral(":/style/pix/movies/random_film_selected.png"));
        QCOMPARE(model->index(1, 0).data(MovieRouletteMenuModule::ModuleNameRole).toString(), QStringLiteral("MoodList"));
        QCOMPARE(m_module->menuWindow()->listView()->objectName(), QStringLiteral("MovieRouletteMenu_ListView"));
    }

    void okOpensTheCurrentEntry_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("action");
        QTest::newRow("random movie") << 0 << "openModule?name=MovieRoulette";
        QTest::newRow("by mood") << 1 << "openModule?name=MoodList";
    }
    void okOpensTheCurrentEntry()
    {
        QFETCH(int, rights);
        QFETCH(QString, action);
        QSignalSpy actions(m_module.get(), &OrvApplicationModule::requestAction);
        for (int i = 0; i < rights; ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Return);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().first().toString(), action);
    }

private:
    void press(int key) { WindowKeys::press(m_screen.get(), key); }

    std::unique_ptr<QWidget> m_screen;
    std::unique_ptr<MovieRouletteMenuModule> m_module;
};

QTEST_MAIN(tst_MovieRouletteMenuModule)

#include "tst_movieroulettemenumodule.moc"
