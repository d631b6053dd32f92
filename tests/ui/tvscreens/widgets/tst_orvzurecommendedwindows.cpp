// The two recommendation windows of the live TV window, alike but for
// their names and renders: parts, one field-change connection across
// models, layout and the panel following the strip.

#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"

#include "fieldmodel.h"
#include "sizingrender.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderwidget.h"
#include "windowkeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

namespace {

struct WindowParts
{
    QWidget *window = nullptr;
    std::function<void(QAbstractItemModel *)> setModel;
    std::function<QModelIndex()> currentIndex;
    OrvCenteredItemView *strip = nullptr;
    OrvRenderWidget *info = nullptr;
};

template<typename Window>
WindowParts partsOf(Window *window)
{
    return {window, [window](QAbstractItemModel *model) { window->setModel(model); },
            [window] { return window->currentIndex(); }, window->strip(), window->infoWidget()};
}

WindowParts makeWindow(bool content, QWidget *parent)
{
    if (content)
        return partsOf(new OrvZuRecommendedContentWindow(parent));
    return partsOf(new OrvZuRecommendedChannelsWindow(parent));
}

} // namespace

class tst_OrvZuRecommendedWindows : public QObject
{
    Q_OBJECT

    static void addWindows()
    {
        QTest::addColumn<bool>("content");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("tileRender");
        QTest::addColumn<QString>("infoRender");
        QTest::newRow("channels") << false << "OrvZuRecommendedChannelsWindow" << "RecommendedProgramRender"
                                  << "RecommendedProgramInfo";
        QTest::newRow("content") << true << "OrvZuRecommendedContentWindow" << "RecommendedVodRender"
                                 << "RecommendedContentInfo";
    }

private Q_SLOTS:
    void partsAndNames_data() { addWindows(); }
    void partsAndNames()
    {
        QFETCH(bool, content);
        QFETCH(QString, prefix);
        QFETCH(QString, tileRender);
        QFETCH(QString, infoRender);
        QWidget screen;
        WindowParts parts = makeWindow(content, &screen);
        QCOMPARE(parts.strip->objectName(), prefix + QStringLiteral("_OrvCenteredItemView"));
        QCOMPARE(parts.strip->itemRender()->objectName(), tileRender);
        QCOMPARE(parts.info->objectName(), prefix + QStringLiteral("_OrvRenderWidget"));
        QCOMPARE(parts.info->render()->objectName(), infoRender);
        QCOMPARE(parts.window->focusProxy(), parts.strip);
        QVERIFY(parts.window->autoFillBackground());
        QCOMPARE(parts.window->backgroundRole(), QPalette::Base);
        QCOMPARE(parts.strip->itemLayout()->orientation(), Qt::Vertical);
        // No tile cut in half at the strip's ends.
        QVERIFY(parts.strip->paintsWholeItemsOnly());
    }

    // A second model leaves only itself connected to the panel; null
    // leaves the strip empty and nothing connected.
    void oneFieldConnectionAcrossModels_data() { addWindows(); }
    void oneFieldConnectionAcrossModels()
    {
        QFETCH(bool, content);
        FieldModel first(3);
        FieldModel second(3);
        QWidget screen;
        WindowParts parts = makeWindow(content, &screen);
        parts.setModel(&first);
        // The strip listens too; the panel once.
        const int receivers = first.fieldReceivers();
        QVERIFY(receivers >= 1);
        parts.setModel(&first);
        QCOMPARE(first.fieldReceivers(), receivers);
        parts.setModel(&second);
        QCOMPARE(first.fieldReceivers(), 0);
        QCOMPARE(second.fieldReceivers(), receivers);
        Q_EMIT second.dataFieldChanged(second.index(0, 0), 37);
        QCOMPARE(parts.strip->model(), &second);
        parts.setModel(nullptr);
        QCOMPARE(second.fieldReceivers(), 0);
        QVERIFY(!parts.strip->model());
        QVERIFY(!parts.currentIndex().isValid());
    }

    // The strip at its size hint in the top-right corner, the panel on
    // the left at its width and the full height; each show shows the
    // strip's current tile in the panel.
    void layoutAndPanel_data() { addWindows(); }
    void layoutAndPanel()
    {
        QFETCH(bool, content);
        FieldModel model(5);
        QWidget screen;
        screen.resize(1280, 720);
        WindowParts parts = makeWindow(content, &screen);
        auto *render = new SizingRender(parts.strip);
        render->hint = QSize(260, 150);
        parts.strip->setItemRender(render);
        parts.info->resize(500, 10);
        parts.window->setContentsMargins(20, 30, 40, 50);
        parts.setModel(&model);
        parts.window->setGeometry(0, 0, 1280, 720);
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(parts.window, &styled);
        QCOMPARE(parts.strip->uniformItemSize(), QSize(260, 150));
        const QRect strip = parts.strip->geometry();
        QCOMPARE(strip.size(), parts.strip->sizeHint());
        QCOMPARE(strip.topRight(), QPoint(1280 - 40 - 1, 30));
        QCOMPARE(parts.info->geometry(), QRect(20, 30, 500, 720 - 30 - 50));

        parts.window->hide();
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        parts.strip->setCurrentIndex(model.index(2, 0));
        parts.window->show();
        QCOMPARE(parts.info->contentIndex(), model.index(2, 0));
        QCOMPARE(parts.currentIndex(), model.index(2, 0));
    }

    // The content window tells when its strip moves; keys move the strip.
    void contentWindowAnnouncesTheCurrentTile()
    {
        FieldModel model(4);
        QWidget screen;
        screen.resize(1280, 720);
        auto *window = new OrvZuRecommendedContentWindow(&screen);
        window->strip()->setAutoSelectionDelay(0);
        window->setGeometry(screen.rect());
        auto *render = new SizingRender(window->strip());
        render->hint = QSize(260, 150);
        window->strip()->setItemRender(render);
        window->setModel(&model);
        QSignalSpy changed(window, &OrvZuRecommendedContentWindow::currentIndexChanged);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        window->setFocus();
        QTRY_VERIFY(window->strip()->hasFocus());
        QTRY_VERIFY(window->currentIndex().isValid());
        const int before = changed.size();
        const int row = window->currentIndex().row();
        WindowKeys::press(&screen, Qt::Key_Down);
        QTRY_COMPARE(window->currentIndex().row(), (row + 1) % 4);
        QVERIFY(changed.size() > before);
        QTRY_COMPARE(window->infoWidget()->contentIndex(), window->currentIndex());
    }
};

QTEST_MAIN(tst_OrvZuRecommendedWindows)
#include "tst_orvzurecommendedwindows.moc"
