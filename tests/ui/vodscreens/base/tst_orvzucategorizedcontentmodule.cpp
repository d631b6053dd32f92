// The categorized content module offscreen under a small subclass: three
// categories (films with a detail widget, an empty one, music without
// one), each on its own frame; keys reach it through the window system.

#include "vodscreens/base/orvzucategorizedcontentmodule.h"

#include "categorizedscreen.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QStringListModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

const int Back = Orv::Key_Back;
const int Ok = Qt::Key_Return;
// The frame a category shows, beside its id.
const int ViewRole = Qt::UserRole + 40;

enum Category { Films = 0, Empty = 1, Music = 2 };

// Rows of one height in one column, drawn as nothing: Left and Right find
// no neighbour and go on to the screen.
class RowRender : public OrvRender
{
public:
    using OrvRender::OrvRender;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(300, 50); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override {}
};

class TestModule : public OrvZuCategorizedContentModule
{
public:
    QStandardItemModel categories;
    QStringListModel films{{"Фильм 1", "Фильм 2", "Фильм 3"}};
    QStringListModel empty;
    QStringListModel music{{"Track", "Трек"}};
    QWidget *detail = nullptr;
    QList<int> outputs;
    QStringList updates;

    TestModule()
    {
        // Ids as the lists hold them: numbers and texts.
        const QList<QPair<QString, QVariant>> rows{{"Фильмы", 11}, {"Пусто", QStringLiteral("12")}, {"Music", 13}};
        for (int i = 0; i < rows.size(); ++i) {
            auto *item = new QStandardItem(rows.at(i).first);
            item->setData(rows.at(i).second, CategoryIdRole);
            item->setData(i, ViewRole);
            categories.appendRow(item);
        }
    }

    void processControllerOutput(int output) override
    {
        outputs << output;
        OrvZuCategorizedContentModule::processControllerOutput(output);
    }

protected:
    void onInitView(QWidget *parent) override
    {
        OrvZuCategorizedContentModule::onInitView(parent);
        QAbstractItemModel *models[] = {&films, &empty, &music};
        for (int view = 0; view < 3; ++view) {
            auto *frame = new OrvZuContentFrame;
            frame->listView()->setItemRender(new RowRender(frame));
            window()->setView(view, frame);
            window()->setContentModel(view, models[view]);
        }
        window()->setActiveViewIndex(Films);
        detail = new QWidget;
        window()->setDetailWidget(detail);
        window()->setCategoryModel(&categories);
        window()->categoryPanel()->setCurrentIndex(categories.index(0, 0));
    }

    int viewIndexForCategory(const QModelIndex &index) const override
    {
        return index.isValid() ? index.data(ViewRole).toInt() : -1;
    }

    void updateModuleAndWindowToCategory(const QModelIndex &index) override
    {
        updates << index.data().toString();
        OrvZuCategorizedContentModule::updateModuleAndWindowToCategory(index);
    }
};

using Rig = CategorizedScreen<TestModule>;

} // namespace

class tst_OrvZuCategorizedContentModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("windowState");
        QTest::addColumn<int>("view");
        QTest::addColumn<QList<int>>("outputs");
        const int Down = Qt::Key_Down;
        const int Right = Qt::Key_Right;
        const int Left = Qt::Key_Left;
        const int Home = Qt::Key_Home;
        QTest::newRow("opened: the column") << QList<int>{} << 0 << 0 << 0 << QList<int>{};
        QTest::newRow("OK enters the content") << QList<int>{Ok} << 1 << 1 << 0 << QList<int>{1};
        QTest::newRow("Right like OK") << QList<int>{Right} << 1 << 1 << 0 << QList<int>{1};
        QTest::newRow("OK on an empty category stays") << QList<int>{Down, Ok} << 0 << 0 << 1 << QList<int>{};
        QTest::newRow("Right on an empty category stays") << QList<int>{Down, Right} << 0 << 0 << 1 << QList<int>{};
        QTest::newRow("back in the column leaves") << QList<int>{Back} << 3 << 0 << 0 << QList<int>{0};
        QTest::newRow("Home in the column leaves") << QList<int>{Home} << 3 << 0 << 0 << QList<int>{0};
        QTest::newRow("back from an empty category leaves") << QList<int>{Down, Ok, Back} << 3 << 0 << 1 << QList<int>{0};
        QTest::newRow("Left in the content") << QList<int>{Ok, Left} << 0 << 0 << 0 << QList<int>{1};
        QTest::newRow("back in the content") << QList<int>{Ok, Back} << 0 << 0 << 0 << QList<int>{1};
        QTest::newRow("Home in the content") << QList<int>{Ok, Home} << 0 << 0 << 0 << QList<int>{1};
        QTest::newRow("OK on an item opens its details") << QList<int>{Ok, Ok} << 2 << 2 << 0 << QList<int>{1};
        QTest::newRow("back closes the details") << QList<int>{Ok, Ok, Back} << 1 << 1 << 0 << QList<int>{1, 2};
        QTest::newRow("Home closes the details") << QList<int>{Ok, Ok, Home} << 1 << 1 << 0 << QList<int>{1, 2};
        QTest::newRow("OK without a detail widget") << QList<int>{Down, Down, Ok, Ok} << 1 << 1 << 2 << QList<int>{1};
        QTest::newRow("another category after the content")
            << QList<int>{Ok, Left, Down, Down, Ok} << 1 << 1 << 2 << QList<int>{1, 1};
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, windowState);
        QFETCH(int, view);
        QFETCH(QList<int>, outputs);
        Rig rig;
        QVERIFY(rig.open());
        QSignalSpy exited(&rig.module, &OrvApplicationModule::exit);
        for (int key : keys) {
            rig.press({key});
            // Entering a frame leaves its first row current.
            if (rig.state() == OrvZuCategorizedContentModule::ContentState && !rig.window()->isActiveViewEmpty()
                && !rig.window()->currentContentIndex().isValid())
                rig.pick(0);
        }
        QCOMPARE(rig.state(), state);
        QCOMPARE(rig.window()->state(), windowState);
        QCOMPARE(rig.window()->activeViewIndex(), view);
        QCOMPARE(rig.module.outputs, outputs);
        QCOMPARE(exited.count(), outputs.count(0));
        QCOMPARE(rig.module.detail->isVisible(), windowState == 2);
    }

    // Resets of the shown content: emptied, the focus returns to the column;
    // refilled while the details are open, they close.
    void resetNotice_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("state");
        QTest::newRow("emptied in the content") << QList<int>{Ok} << QStringList{} << 0;
        QTest::newRow("emptied with the details open") << QList<int>{Ok, Ok} << QStringList{} << 0;
        QTest::newRow("refilled with the details open") << QList<int>{Ok, Ok} << QStringList{"Другой"} << 1;
        QTest::newRow("refilled in the content") << QList<int>{Ok} << QStringList{"Другой"} << 1;
        QTest::newRow("emptied in the column") << QList<int>{} << QStringList{} << 0;
    }

    void resetNotice()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, rows);
        QFETCH(int, state);
        Rig rig;
        QVERIFY(rig.open());
        for (int key : keys) {
            rig.press({key});
            if (!rig.window()->currentContentIndex().isValid())
                rig.pick(0);
        }
        rig.module.films.setStringList(rows);
        QCOMPARE(rig.state(), state);
        QCOMPARE(rig.window()->state(), state);
        QVERIFY(!rig.module.detail->isVisible());
        QVERIFY(!rig.module.outputs.contains(OrvZuCategorizedContentModule::DetailsClosedOutput));
    }

    // Leaving from the column restarts in the column; leaving in any other
    // way keeps the focus where it was.
    void reactivation_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::newRow("left from the column") << QList<int>{Back} << 0;
        QTest::newRow("hidden in the content") << QList<int>{Ok} << 1;
        QTest::newRow("hidden with the details open") << QList<int>{Ok, Ok} << 2;
    }

    void reactivation()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        Rig rig;
        QVERIFY(rig.open());
        for (int key : keys) {
            rig.press({key});
            if (!rig.window()->currentContentIndex().isValid())
                rig.pick(0);
        }
        // Another screen takes the focus while this one is away.
        rig.module.deactivate();
        rig.module.view()->hide();
        QWidget other(&rig.host);
        other.setFocusPolicy(Qt::StrongFocus);
        other.show();
        other.setFocus();
        QVERIFY(other.hasFocus());
        other.hide();
        rig.module.activate();
        rig.module.view()->show();
        QCOMPARE(rig.state(), state);
        QCOMPARE(rig.window()->state(), state);
        QWidget *focused = QApplication::focusWidget();
        QWidget *part = state == 0   ? static_cast<QWidget *>(rig.window()->categoryPanel())
                        : state == 1 ? static_cast<QWidget *>(rig.window()->view(Films))
                                     : rig.module.detail;
        QVERIFY2(focused && (focused == part || part->isAncestorOf(focused)),
                 focused ? focused->metaObject()->className() : "no focus");
    }

    // The shown category is remembered by its id: choosing it again does
    // nothing; a category changed while hidden is taken on activation.
    void sameCategoryIsSilent()
    {
        Rig rig;
        QVERIFY(rig.open());
        QCOMPARE(rig.module.updates, QStringList{"Фильмы"});
        QCOMPARE(rig.module.currentCategoryId(), QVariant(11));
        rig.press({Ok, Qt::Key_Left, Ok});
        rig.module.onCategorySelected(rig.module.categories.index(0, 0));
        rig.module.deactivate();
        rig.module.activate();
        QCOMPARE(rig.module.updates, QStringList{"Фильмы"});

        rig.module.deactivate();
        rig.window()->categoryPanel()->setCurrentIndex(rig.module.categories.index(1, 0));
        rig.module.activate();
        QCOMPARE(rig.module.updates, (QStringList{"Фильмы", "Пусто"}));
        QCOMPARE(rig.module.currentCategoryId().toString(), QStringLiteral("12"));
        QCOMPARE(rig.window()->activeViewIndex(), int(Empty));

        // An index without a model reads as no category: shown once, then silent.
        rig.module.onCategorySelected(QModelIndex());
        rig.module.onCategorySelected(QModelIndex());
        QCOMPARE(rig.module.updates.size(), 3);
        QVERIFY(!rig.module.currentCategoryId().isValid());
        QCOMPARE(rig.window()->activeViewIndex(), int(Empty));
    }
};

QTEST_MAIN(tst_OrvZuCategorizedContentModule)
#include "tst_orvzucategorizedcontentmodule.moc"
