#include "rendertesthelpers.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderanimation.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvviewscontext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QPaintEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <QTest>

namespace {

class RecordingDecorator : public OrvDecorator
{
public:
    mutable QList<QRect> painted;
    QRect boundingRect(const OrvRenderOption &option) const override { return paintRect(option); }
    void paint(QPainter *, const OrvRenderOption &option) const override { painted << paintRect(option); }
};

class FixedAnimation : public OrvRenderAnimation
{
public:
    using OrvRenderAnimation::OrvRenderAnimation;
    mutable int paints = 0;
    int stops = 0;
    bool isAnimated(const OrvRenderOption &, const QModelIndex &) const override { return true; }
    void onAnimationStop() override { ++stops; }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { ++paints; }
};

class CountingWidget : public OrvRenderWidget
{
public:
    using OrvRenderWidget::OrvRenderWidget;
    QList<QRect> paints;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        paints << event->rect();
        OrvRenderWidget::paintEvent(event);
    }
};

class TestContext : public OrvViewsContext
{
public:
    QList<QWidget *> released;
    void lockAnimation() override { }
    void unlockAnimation() override { }
    void releaseResources(QWidget *widget) override { released << widget; }
};

} // namespace

class tst_OrvRenderWidget : public QObject
{
    Q_OBJECT

    QStandardItemModel model;

private Q_SLOTS:
    void init()
    {
        model.clear();
        for (int i = 0; i < 5; ++i) {
            auto *item = new QStandardItem(QString("record %1").arg(i));
            item->setData(QString("poster%1.png").arg(i), Qt::DecorationRole);
            model.appendRow(item);
        }
    }

    void showsARecordThroughDecorators()
    {
        TestContext context;
        OrvRenderWidget::setContext(&context);
        auto *widget = new CountingWidget;
        widget->setContentsMargins(5, 5, 5, 5);
        auto *frame = new OrvRectDecorator(2, 0);
        widget->render()->addDecoratorItem("frame", frame);
        auto *text = new RecordingItem(QRect(10, 10, 50, 20));
        widget->render()->addItem("text", text);
        auto *background = new RecordingDecorator;
        widget->setDecoration(background);
        widget->resize(200, 100);
        widget->open(model.index(2, 0));
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QTRY_VERIFY(!text->records.isEmpty());
        QCOMPARE(widget->render()->size(), QSize(190, 90));
        QCOMPARE(background->painted.last(), QRect(0, 0, 200, 100));
        QCOMPARE(text->records.last().rect, QRect(5, 5, 190, 90));
        QCOMPARE(text->records.last().paintRect, QRect(15, 15, 50, 20));
        OrvRenderOption options = widget->renderOptions();
        QCOMPARE(frame->boundingRect(options), QRect(3, 3, 194, 94));
        QCOMPARE(options.index, model.index(2, 0));
        delete widget;
        QCOMPARE(context.released.size(), 1);
        OrvRenderWidget::setContext(nullptr);
    }

    void invalidRecordNeverAnimates()
    {
        CountingWidget widget;
        auto *item = new RecordingItem(QRect(0, 0, 10, 10));
        widget.render()->addItem(item);
        auto *animation = new FixedAnimation(item);
        widget.render()->setAnimation(animation);
        widget.setAnimationDelay(1);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_VERIFY(!item->records.isEmpty());
        QVERIFY(!item->records.first().rect.isNull());
        QVERIFY(!widget.startRenderAnimation());
        QCOMPARE(animation->paints, 0);
    }

    void buddyFocusStartsTheAnimation()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *widget = new CountingWidget;
        auto *buddy = new QWidget;
        auto *other = new QWidget;
        buddy->setFocusPolicy(Qt::StrongFocus);
        other->setFocusPolicy(Qt::StrongFocus);
        widget->setMinimumSize(100, 50);
        layout->addWidget(widget);
        layout->addWidget(buddy);
        layout->addWidget(other);
        auto *item = new RecordingItem(QRect(0, 0, 10, 10));
        widget->render()->addItem(item);
        auto *animation = new FixedAnimation(item);
        widget->render()->setAnimation(animation);
        widget->setAnimationDelay(5);
        widget->setBuddy(buddy);
        widget->setContentIndex(model.index(1, 0));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QVERIFY(!widget->startRenderAnimation()); // the buddy has no focus

        buddy->setFocus();
        QTRY_VERIFY(animation->paints > 0);
        other->setFocus();
        QTRY_VERIFY(animation->stops >= 1);
        const int paints = animation->paints;
        widget->update();
        QTRY_VERIFY(widget->paints.size() > 0);
        QCoreApplication::processEvents();
        QCOMPARE(animation->paints, paints);

        // Without a buddy only visibility and a record count.
        widget->setBuddy(nullptr);
        QVERIFY(widget->startRenderAnimation());
        widget->stopAnimation();
    }

    void dataChangesAroundTheRecord()
    {
        CountingWidget widget;
        widget.connectToModel(&model);
        widget.setContentIndex(model.index(2, 0));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_VERIFY(!widget.paints.isEmpty());
        widget.paints.clear();

        QStandardItemModel other;
        other.appendRow(new QStandardItem("x"));
        other.appendRow(new QStandardItem("y"));
        other.appendRow(new QStandardItem("z"));
        widget.connectToModel(&other);
        other.setData(other.index(2, 0), "changed"); // same row, another model
        model.setData(model.index(4, 0), "changed"); // another row
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(widget.paints.isEmpty());
        Q_EMIT model.dataChanged(model.index(1, 0), model.index(3, 0));
        QTRY_VERIFY(!widget.paints.isEmpty());

        widget.paints.clear();
        widget.updateImageRect(model.index(3, 0));
        QCoreApplication::processEvents();
        QVERIFY(widget.paints.isEmpty());
        QMetaObject::invokeMethod(&widget, "updateImageRect", Q_ARG(QModelIndex, model.index(2, 0)));
        QTRY_VERIFY(!widget.paints.isEmpty());
    }

    void imageRectByUrl()
    {
        CountingWidget widget;
        widget.resize(200, 100);
        widget.render()->addImageItem("poster", new RecordingItem(QRect(20, 10, 40, 60), Qt::DecorationRole));
        widget.render()->setImageUrlPrefix("http://images/");
        widget.setContentIndex(model.index(3, 0));
        QCOMPARE(widget.contentImageUrl(), QString("http://images/poster3.png"));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_VERIFY(!widget.paints.isEmpty());
        widget.paints.clear();
        widget.updateImageRect(QString("http://images/poster4.png"));
        QCoreApplication::processEvents();
        QVERIFY(widget.paints.isEmpty());
        widget.updateImageRect(QString("http://images/poster3.png"));
        QTRY_COMPARE(widget.paints, QList<QRect>{QRect(20, 10, 40, 60)});
    }

    void replacingTheRender()
    {
        OrvRenderWidget widget;
        QPointer<OrvItemRender> first = widget.render();
        widget.setRender(first);
        QVERIFY(first);
        widget.setRender(new OrvItemRender);
        QVERIFY(first.isNull());
        QCOMPARE(widget.render()->parent(), &widget);
        widget.setRenderName("infoPanel");
        QCOMPARE(widget.render()->objectName(), QString("infoPanel"));
    }
};

QTEST_MAIN(tst_OrvRenderWidget)
#include "tst_orvrenderwidget.moc"
