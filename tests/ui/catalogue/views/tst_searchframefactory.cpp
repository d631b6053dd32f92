// The search frame maker: a frame under the parent, its results drawn by a
// render of the given layout and name, the information text shown first.

#include "catalogue/views/searchframefactory.h"

#include "catalogue/menulayouts.h"
#include "catalogue/movielayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

class tst_SearchFrameFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentSearchFrame_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::newRow("movies") << 0 << QStringLiteral("MovieSerialSearchRender");
        QTest::newRow("list page") << 1 << QStringLiteral("ListPageRender");
    }

    void contentSearchFrame()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        const OrvItemRender::InitFunction layouts[] = {initMovieSerialSearchRender, initListPageRender};
        const OrvItemRender::InitFunction init = layouts[layout];
        QWidget parent;
        parent.resize(1280, 720);
        OrvZuContentSearchFrame *frame = createContentSearchFrame(&parent, init, name);
        QVERIFY(frame);
        QCOMPARE(frame->parentWidget(), &parent);
        OrvItemRender *render = frame->itemRender();
        QVERIFY(render);
        QCOMPARE(render->parent(), frame);
        QCOMPARE(render->objectName(), name);
        QCOMPARE(frame->listView()->itemRender(), static_cast<OrvRender *>(render));
        QCOMPARE(frame->keyboardPanel()->inputFinishDelay(), OrvZuContentSearchFrame::InputFinishDelay);

        frame->setGeometry(parent.rect());
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QVERIFY(frame->isInfoVisible());
        QVERIFY(frame->infoLabel()->isVisible());
        QVERIFY(!frame->listView()->isVisible());
    }
};

QTEST_MAIN(tst_SearchFrameFactory)
#include "tst_searchframefactory.moc"
