// The two recommendation windows of the live TV window, alike but for
// their names and renders: parts, one field-change connection across
// models, layout and the panel following the strip.

#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"

#include "fieldmodel.h"
#include "programstyles.h"
#include "resources/orvresourcepaths.h"
#include "sizingrender.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextrenderitem.h"
#include "windowkeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QResource>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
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
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(QStringLiteral(ORV_UI_BUILD_DIR "/")
                                            + OrvResourcePaths::localBundleFileName(true)));
    }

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

    // With the program's styles a long title takes the lines it needs below
    // the header, whole, and a short one a single line: the bar and the
    // description follow the title's last line, at either screen's size.
    void titleTakesTheLinesItNeeds_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines"); // at least
        const QString longTitle = QStringLiteral("Футбол. Чемпионат России. «Спартак» — «Зенит»");
        QTest::newRow("1280x720 long") << true << longTitle << 2;
        QTest::newRow("720x576 long") << false << longTitle << 3;
        QTest::newRow("1280x720 short") << true << QStringLiteral("Новости") << 1;
        QTest::newRow("720x576 short") << false << QStringLiteral("Новости") << 1;
    }
    void titleTakesTheLinesItNeeds()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QString, title);
        QFETCH(int, lines);
        const StyleBundleSwap bundle(QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(true),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        QWidget screen;
        const QSize size = highDefinition ? QSize(1280, 720) : QSize(720, 576);
        screen.resize(size);
        auto *window = new OrvZuRecommendedChannelsWindow(&screen);
        QString failed;
        QVERIFY2(applyProgramStyles(&screen, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        QStandardItemModel model;
        auto *programme = new QStandardItem(title);
        programme->setData(QStringLiteral("19:00"), 33);
        programme->setData(40, 36);
        programme->setData(QStringLiteral("Документальный сериал о том, как устроены привычные вещи."), 37);
        model.appendRow(programme);
        window->setModel(&model);
        window->setGeometry(screen.rect());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        window->strip()->setCurrentIndex(model.index(0, 0));
        QTRY_COMPARE(window->infoWidget()->contentIndex(), model.index(0, 0));

        OrvRenderWidget *info = window->infoWidget();
        OrvItemRender *render = info->render();
        QVERIFY(render);
        OrvRenderOption option;
        option.initFrom(info);
        option.index = model.index(0, 0);
        option.rect = QRect(QPoint(0, 0), info->contentsRect().size());
        auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("time-name")));
        QVERIFY(name);
        QFont font = info->font();
        font.setPointSize(name->fontSize());
        const QFontMetrics metrics(font);
        const QRect box = name->boundingRect(option);
        const QString text = name->itemText(option.index, option);
        QCOMPARE(text, QStringLiteral("19:00 ") + title.toUpper());
        const QRect whole = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
        QVERIFY2(whole.height() <= box.height(), qPrintable(QStringLiteral("%1 px of title in a box of %2")
                                                                  .arg(whole.height()).arg(box.height())));
        // No empty line under the title; at least the lines the case needs.
        QVERIFY(box.height() < whole.height() + metrics.lineSpacing());
        QVERIFY(box.height() >= lines * metrics.lineSpacing());
        QVERIFY(box.bottom() < option.rect.bottom());
        const QRect bar = render->item(QStringLiteral("progress"))->boundingRect(option);
        const QRect description = render->item(QStringLiteral("description"))->boundingRect(option);
        QVERIFY(bar.top() >= box.bottom());
        QVERIFY(bar.top() - box.bottom() <= metrics.lineSpacing() / 2);
        QVERIFY(description.top() > bar.bottom());
        // The panel stays inside the screen's safe area.
        const QRect panel(info->mapTo(&screen, QPoint(0, 0)), info->size());
        const QRect safe(size.width() / 20, size.height() / 20, size.width() * 9 / 10, size.height() * 9 / 10);
        QVERIFY(safe.contains(QRect(panel.topLeft() + box.topLeft(), box.size())));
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
