#include "toolkit/orvslideeffect.h"

#include <QSignalSpy>
#include <QTest>

namespace {

OrvSlideEffect *effectOf(QWidget *widget)
{
    if (!widget || !widget->parentWidget())
        return nullptr;
    for (OrvSlideEffect *effect : widget->parentWidget()->findChildren<OrvSlideEffect *>())
        if (effect->isActive() && effect->slideWidget() == widget)
            return effect;
    return nullptr;
}

const int Long = 60000;

} // namespace

class tst_OrvSlideEffect : public QObject
{
    Q_OBJECT

    QWidget *parent = nullptr;

    QWidget *child(const QRect &geometry, bool visible)
    {
        auto *widget = new QWidget(parent);
        widget->setGeometry(geometry);
        widget->setVisible(visible);
        return widget;
    }

private Q_SLOTS:
    void init()
    {
        parent = new QWidget;
        parent->resize(400, 300);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
    }
    void cleanup()
    {
        // The pooled effects go with their parent and are made anew.
        delete parent;
        parent = nullptr;
    }

    void modeFromTheNearestEdge_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("direction");
        QTest::newRow("hidden at the bottom, full width")
            << QRect(0, 250, 400, 50) << false << int(OrvSlideEffect::SlideFromBottom) << int(OrvSlideEffect::Opening);
        QTest::newRow("visible at the right, full height")
            << QRect(300, 0, 100, 300) << true << int(OrvSlideEffect::SlideFromRight) << int(OrvSlideEffect::Closing);
        QTest::newRow("top bar") << QRect(0, 0, 400, 40) << false << int(OrvSlideEffect::SlideFromTop)
                                 << int(OrvSlideEffect::Opening);
        QTest::newRow("left panel") << QRect(0, 0, 80, 300) << true << int(OrvSlideEffect::SlideFromLeft)
                                    << int(OrvSlideEffect::Closing);
    }
    void modeFromTheNearestEdge()
    {
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(int, mode);
        QFETCH(int, direction);
        OrvSlideEffect::setDefaultEffectDuration(Long);
        QWidget *widget = child(geometry, visible);
        OrvSlideEffect::start(widget);
        OrvSlideEffect *effect = effectOf(widget);
        QVERIFY(effect);
        QCOMPARE(int(effect->slideMode()), mode);
        QCOMPARE(int(effect->slideDirection()), direction);
        QCOMPARE(effect->geometry(), geometry);
        QVERIFY(effect->isVisible());
        QVERIFY(widget->isHidden());
        QCOMPARE(widget->property("isOpening"), QVariant(direction == OrvSlideEffect::Opening));
        effect->finish();
        QCOMPARE(widget->isHidden(), direction == OrvSlideEffect::Closing);
        QVERIFY(!widget->property("isOpening").isValid());
        QVERIFY(!effect->isActive());
        QVERIFY(effect->isHidden());
    }

    void openingSlideEndsShown()
    {
        QWidget *widget = child(QRect(0, 250, 400, 50), false);
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromBottom, 60);
        OrvSlideEffect *effect = effectOf(widget);
        QVERIFY(effect);
        QCOMPARE(effect->effectDuration(), 60);
        QSignalSpy finished(effect, &OrvSlideEffect::finished);
        QVERIFY(finished.wait(5000));
        QVERIFY(!widget->isHidden());
        QVERIFY(!widget->property("isOpening").isValid());
    }

    void secondStartReverses()
    {
        QWidget *widget = child(QRect(0, 250, 400, 50), false);
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromBottom, Long);
        OrvSlideEffect *effect = effectOf(widget);
        QVERIFY(effect);
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromBottom, Long);
        QCOMPARE(effectOf(widget), effect);
        QCOMPARE(effect->slideDirection(), OrvSlideEffect::Closing);
        QCOMPARE(widget->property("isOpening"), QVariant(false));
        effect->finish();
        QVERIFY(widget->isHidden());
    }

    void fifthStartWaitsForAFreeEffect()
    {
        QList<QWidget *> widgets;
        for (int i = 0; i < 5; ++i)
            widgets << child(QRect(0, i * 50, 400, 40), true);
        for (QWidget *widget : widgets)
            OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromLeft, Long);
        for (int i = 0; i < 4; ++i)
            QVERIFY(effectOf(widgets[i]));
        QVERIFY(!effectOf(widgets[4]));
        QVERIFY(widgets[4]->isVisible());
        effectOf(widgets[0])->finish();
        OrvSlideEffect::start(widgets[4], OrvSlideEffect::SlideFromLeft, Long);
        QVERIFY(effectOf(widgets[4]));
        for (int i = 1; i < 5; ++i)
            effectOf(widgets[i])->finish();
    }

    void durationPerSlide()
    {
        OrvSlideEffect::setDefaultEffectDuration(777);
        QWidget *widget = child(QRect(0, 0, 100, 100), true);
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromLeft, 0);
        OrvSlideEffect *effect = effectOf(widget);
        QCOMPARE(effect->effectDuration(), 777);
        effect->finish();
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromLeft, 123);
        QCOMPARE(effectOf(widget)->effectDuration(), 123);
        effectOf(widget)->finish();
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromLeft, -1);
        QCOMPARE(effectOf(widget)->effectDuration(), 777);
        effectOf(widget)->finish();
    }

    void widgetDestroyedMidSlideEndsTheEffect()
    {
        QWidget *widget = child(QRect(0, 0, 100, 100), true);
        OrvSlideEffect::start(widget, OrvSlideEffect::SlideFromLeft, Long);
        OrvSlideEffect *effect = effectOf(widget);
        QVERIFY(effect);
        QSignalSpy finished(effect, &OrvSlideEffect::finished);
        delete widget;
        QVERIFY(finished.wait(5000));
        QVERIFY(!effect->isActive());
    }
};

QTEST_MAIN(tst_OrvSlideEffect)
#include "tst_orvslideeffect.moc"
