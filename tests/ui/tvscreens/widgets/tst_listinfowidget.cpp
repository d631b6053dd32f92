// The list info widget over a plain model with a sizing render: the arrows
// by row and focus, Up and Down between the strip and the buttons, the
// layout of its parts, and the field-change connection across models.

#include "tvscreens/widgets/listinfowidget.h"
#include "tvscreens/widgets/listinfowidget_p.h"

#include "fieldmodel.h"
#include "paintrecorder.h"
#include "sizingrender.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzustandardbuttons.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// Two buttons for every item; records the hooks' calls.
class TwoButtonsPrivate : public Zu::ListInfoWidgetPrivate
{
public:
    QList<QModelIndex> setups;
    QList<QAbstractItemModel *> listModelAtHook;

    void onSetModel(QAbstractItemModel *) override { listModelAtHook << listView->model(); }
    void onSetupButtons(const QModelIndex &index) override
    {
        setups << index;
        addStandardButton(buttonBox, OrvZuStandardButtons::Ok);
        addStandardButton(buttonBox, OrvZuStandardButtons::CANCEL);
    }
};

class TwoButtonsWidget : public Zu::ListInfoWidget
{
public:
    explicit TwoButtonsWidget(QWidget *parent = nullptr) : Zu::ListInfoWidget(*new TwoButtonsPrivate, parent) { }
    TwoButtonsPrivate *hooks() const { return static_cast<TwoButtonsPrivate *>(d_ptr.get()); }
    QList<QPair<QModelIndex, int>> fieldChanges;

protected:
    void onDataFieldChanged(const QModelIndex &index, int role) override { fieldChanges << qMakePair(index, role); }
};

class KeyScreen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

// The screen's window as the program's windows are: a sub-window over the
// whole screen, where the focus moves.
QWidget *subwindowOf(QWidget *screen)
{
    auto *subwindow = new QWidget(screen, Qt::SubWindow);
    subwindow->setGeometry(screen->rect());
    return subwindow;
}

QPixmap arrowPixmap(const QColor &color)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class tst_ListInfoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrowsByRowAndFocus_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("first of three") << 3 << 0 << false << true;
        QTest::newRow("middle") << 3 << 1 << true << true;
        QTest::newRow("last") << 3 << 2 << true << false;
        QTest::newRow("only one") << 1 << 0 << false << false;
        QTest::newRow("empty") << 0 << -1 << false << false;
    }
    void arrowsByRowAndFocus()
    {
        QFETCH(int, rows);
        QFETCH(int, current);
        QFETCH(bool, left);
        QFETCH(bool, right);
        FieldModel model(rows);
        KeyScreen screen;
        screen.resize(1280, 720);
        auto *widget = new TwoButtonsWidget(subwindowOf(&screen));
        widget->listView()->setAutoSelectionDelay(0);
        widget->setGeometry(0, 360, 1280, 360);
        auto *render = new SizingRender(widget);
        render->hint = QSize(300, 120);
        widget->listView()->setItemRender(render);
        widget->setArrowIcons(arrowPixmap(Qt::gray), arrowPixmap(Qt::yellow));
        widget->setModel(&model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        if (current >= 0)
            widget->setCurrentIndex(model.index(current, 0));
        QCOMPARE(widget->currentIndex().row(), current);
        QCOMPARE(widget->arrowRect(Qt::LeftEdge).isValid(), left);
        QCOMPARE(widget->arrowRect(Qt::RightEdge).isValid(), right);

        PaintRecorder recorder(widget->size());
        widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(int(recorder.commands(PaintCommand::Picture).size()), int(left) + int(right));

        // The focused look follows the strip's focus.
        widget->setFocus();
        QTRY_VERIFY(widget->buttonBox()->hasFocus() || rows == 0);
        QVERIFY(!widget->arrowsFocused());
        if (rows > 0) {
            WindowKeys::press(&screen, Qt::Key_Up);
            QVERIFY(widget->listView()->hasFocus());
            QVERIFY(widget->arrowsFocused());
            WindowKeys::press(&screen, Qt::Key_Down);
            QVERIFY(widget->buttonBox()->hasFocus());
            QVERIFY(!widget->arrowsFocused());
        }
    }

    // Up from the strip and Down from the buttons have nowhere to go: the
    // screen gets them.
    void keysBeyondTheChainPass()
    {
        FieldModel model(4);
        KeyScreen screen;
        screen.resize(1280, 720);
        auto *widget = new TwoButtonsWidget(subwindowOf(&screen));
        widget->listView()->setAutoSelectionDelay(0);
        widget->setGeometry(0, 360, 1280, 360);
        auto *render = new SizingRender(widget);
        widget->listView()->setItemRender(render);
        widget->setModel(&model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        widget->setCurrentIndex(model.index(1, 0));
        QTRY_COMPARE(widget->hooks()->setups.last(), model.index(1, 0));
        QCOMPARE(widget->buttonBox()->buttonCount(), 2);
        widget->setFocus();
        QTRY_VERIFY(widget->buttonBox()->hasFocus());
        WindowKeys::press(&screen, Qt::Key_Down);
        QCOMPARE(screen.passedKeys, QList<int>({Qt::Key_Down}));
        WindowKeys::press(&screen, Qt::Key_Up);
        QVERIFY(widget->listView()->hasFocus());
        WindowKeys::press(&screen, Qt::Key_Up);
        QCOMPARE(screen.passedKeys, QList<int>({Qt::Key_Down, Qt::Key_Up}));
        // Right moves the strip, and the buttons follow the new item.
        WindowKeys::press(&screen, Qt::Key_Right);
        QCOMPARE(widget->currentIndex().row(), 2);
        QTRY_COMPARE(widget->hooks()->setups.last(), model.index(2, 0));
        QCOMPARE(widget->infoWidget()->contentIndex(), model.index(2, 0));

        QSignalSpy pressed(widget, qOverload<int>(&Zu::ListInfoWidget::buttonPressed));
        QSignalSpy pressedWithData(widget, qOverload<int, const QVariant &>(&Zu::ListInfoWidget::buttonPressed));
        WindowKeys::press(&screen, Qt::Key_Down);
        WindowKeys::press(&screen, Qt::Key_Return);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(OrvZuStandardButtons::Ok));
        QCOMPARE(pressedWithData.size(), 1);
    }

    void layoutOfTheParts()
    {
        FieldModel model(5);
        QWidget screen;
        screen.resize(1280, 720);
        auto *widget = new TwoButtonsWidget(&screen);
        widget->listView()->setAutoSelectionDelay(0);
        QCOMPARE(widget->sizeHint(), QSize(1280, 360));
        QCOMPARE(Zu::ListInfoWidget().sizeHint(), QWidget().sizeHint());
        auto *render = new SizingRender(widget);
        render->hint = QSize(300, 120);
        widget->listView()->setItemRender(render);
        widget->setContentsMargins(64, 10, 40, 12);
        widget->setArrowIndent(8);
        QCOMPARE(widget->arrowIndent(), 8);
        widget->setArrowIcons(arrowPixmap(Qt::gray), arrowPixmap(Qt::yellow));
        widget->setModel(&model);
        widget->setGeometry(0, 360, 1280, 360);
        widget->setCurrentIndex(model.index(2, 0));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(widget->buttonBox()->buttonCount(), 2);

        // The contents reach past the screen's safe area on the right (40 of
        // 64 px) and at the bottom (12 of 36 px): the parts keep to it. On
        // the left the arrow before the strip keeps to it too, and the parts
        // stand after the arrow.
        const int start = 64 + 24 + 8;
        const QRect list = widget->listView()->geometry();
        QCOMPARE(list.topLeft(), QPoint(start, 10));
        // As many whole items as the safe width holds, none cut at its edge.
        const int spacing = widget->listView()->spacing();
        QCOMPARE(list.width(), 3 * 300 + 2 * spacing + 2 * widget->listView()->margin());
        QVERIFY(list.width() + 300 + spacing > 1280 - start - 64);
        QVERIFY(list.height() >= 120);
        const QRect left = widget->arrowRect(Qt::LeftEdge);
        const QRect right = widget->arrowRect(Qt::RightEdge);
        QCOMPARE(left, QRect(64, list.center().y() - 12, 24, 24));
        QCOMPARE(right, QRect(start + 300 + 8, left.y(), 24, 24));

        const QRect clock = widget->clock()->geometry();
        QCOMPARE(clock.right(), 1280 - 64 - 1);
        QCOMPARE(clock.bottom(), 360 - 36 - 1);
        const QRect buttons = widget->buttonBox()->geometry();
        QCOMPARE(buttons.left(), start);
        QCOMPARE(buttons.bottom(), 360 - 36 - 1);
        QCOMPARE(buttons.size(), widget->buttonBox()->sizeHint());
        const QRect info = widget->infoWidget()->geometry();
        QCOMPARE(info.top(), list.bottom() + 1 + widget->fontMetrics().lineSpacing());
        QCOMPARE(info.left(), start);
        QCOMPARE(info.width(), 1280 - start - 64);
        QCOMPARE(info.bottom(), buttons.top() - 1);
    }

    // The current item's text, the panel's text under it and the first
    // button's edge start on one left edge, whatever each part's inset.
    void partsShareOneLeftEdge_data()
    {
        QTest::addColumn<int>("itemInset");
        QTest::addColumn<int>("infoInset");
        QTest::addColumn<int>("boxInset");
        QTest::newRow("programme strip") << 8 << 0 << 4;
        QTest::newRow("episode strip") << 16 << 0 << 4;
        QTest::newRow("inset panel") << 0 << 6 << 0;
    }
    void partsShareOneLeftEdge()
    {
        QFETCH(int, itemInset);
        QFETCH(int, infoInset);
        QFETCH(int, boxInset);
        FieldModel model(5);
        QWidget screen;
        screen.resize(1280, 720);
        auto *widget = new TwoButtonsWidget(&screen);
        auto *item = new OrvItemRender(widget);
        item->setSize(400, 84);
        item->setProperty("textMargins", QVariant::fromValue(OrvMargins(itemInset, 0, itemInset, 0)));
        widget->listView()->setItemRender(item);
        auto *info = new OrvItemRender(widget);
        info->setProperty("textMargins", QVariant::fromValue(OrvMargins(infoInset, 0, 0, 0)));
        widget->infoWidget()->setRender(info);
        widget->buttonBox()->setContentsMargins(boxInset, boxInset, boxInset, boxInset);
        widget->setContentsMargins(100, 36, 64, 36);
        widget->setArrowIcons(arrowPixmap(Qt::gray), arrowPixmap(Qt::yellow));
        widget->setModel(&model);
        widget->setGeometry(0, 360, 1280, 360);
        widget->setCurrentIndex(model.index(0, 0));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(widget->buttonBox()->buttonCount(), 2);

        OrvListView *list = widget->listView();
        const int textLeft = list->x() + list->visualRect(model.index(0, 0)).left() + itemInset;
        QCOMPARE(textLeft, 100 + itemInset);
        QCOMPARE(widget->infoWidget()->x() + infoInset, textLeft);
        OrvButtonBox *box = widget->buttonBox();
        QCOMPARE(box->x() + box->buttonRect(0).left(), textLeft);
        // Both still end at the safe area's right edge.
        QCOMPARE(widget->infoWidget()->geometry().right(), 1280 - 64 - 1);
        QVERIFY(box->geometry().right() <= 1280 - 64 - 1);
    }

    // A styled item size leaves room beside the items that fit: they share
    // the strip's width (each its half where two fit), none cut while room
    // is left; a strip with room for one item only keeps the style's size.
    void itemsShareTheStrip_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("items");
        QTest::newRow("HD, two halves") << 1280 << 2;
        QTest::newRow("wide, three thirds") << 1700 << 3;
        QTest::newRow("narrow, one") << 600 << 1;
    }
    void itemsShareTheStrip()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, items);
        FieldModel model(5);
        QWidget screen;
        screen.resize(screenWidth, 720);
        auto *widget = new TwoButtonsWidget(&screen);
        auto *render = new OrvItemRender(widget);
        render->setSize(400, 84);
        widget->listView()->setItemRender(render);
        widget->listView()->setSpacing(72);
        widget->listView()->setMargin(0);
        widget->setContentsMargins(0, 0, 0, 0);
        widget->setArrowIndent(8);
        widget->setArrowIcons(arrowPixmap(Qt::gray), arrowPixmap(Qt::yellow));
        widget->setModel(&model);
        widget->setGeometry(0, 360, screenWidth, 360);
        widget->setCurrentIndex(model.index(0, 0));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        const int safeLeft = screenWidth * 5 / 100;
        const int start = safeLeft + 24 + 8;
        const int room = screenWidth - safeLeft - start;
        const int width = items >= 2 ? (room - (items - 1) * 72) / items : 400;
        OrvListView *list = widget->listView();
        QTRY_COMPARE(list->visualRect(model.index(0, 0)).width(), width);
        QCOMPARE(list->visualRect(model.index(1, 0)).left(), width + 72);
        if (items >= 2) {
            // The last item that fits ends at the safe area's edge.
            const QRect last = list->visualRect(model.index(items - 1, 0)).translated(list->pos());
            QVERIFY2(last.right() <= screenWidth - safeLeft - 1 && last.right() >= screenWidth - safeLeft - items,
                     qPrintable(QString::number(last.right())));
        }
        QCOMPARE(widget->arrowRect(Qt::RightEdge).left(), start + width + 8);
        // A narrower screen gives the items back the style's size.
        widget->setGeometry(0, 360, 600, 360);
        QTRY_COMPARE(list->visualRect(model.index(0, 0)).width(), 400);
    }

    // Buttons reaching under the clock lift it above their row, and the
    // panel above ends over the clock; with room to spare it stays beside them.
    void clockClearOfTheButtons_data()
    {
        QTest::addColumn<int>("spare");
        QTest::newRow("buttons reach the clock") << -20;
        QTest::newRow("room beside the buttons") << 40;
    }
    void clockClearOfTheButtons()
    {
        QFETCH(int, spare);
        FieldModel model(3);
        QWidget screen;
        screen.resize(1280, 720);
        auto *widget = new TwoButtonsWidget(&screen);
        widget->setContentsMargins(64, 36, 64, 36);
        widget->setModel(&model);
        widget->setCurrentIndex(model.index(0, 0));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(widget->buttonBox()->buttonCount(), 2);
        OrvButtonBox *box = widget->buttonBox();
        const int buttonsRight = box->buttonRect(box->buttonCount() - 1).right() + 1;
        const int clockWidth = widget->clock()->sizeHint().width();
        widget->setGeometry(0, 360, 64 + buttonsRight + spare + clockWidth + 64, 360);

        QRect buttons;
        for (int i = 0; i < box->buttonCount(); ++i)
            buttons |= box->buttonRect(i).translated(box->pos());
        const QRect clock = widget->clock()->geometry();
        const QRect time(clock.right() + 1 - clockWidth, clock.top(), clockWidth, clock.height());
        QVERIFY(!time.intersects(buttons));
        QCOMPARE(clock.right(), widget->width() - 64 - 1);
        const QRect info = widget->infoWidget()->geometry();
        if (spare < 0) {
            QCOMPARE(clock.bottom(), box->y() - 1);
            QCOMPARE(info.bottom(), clock.top() - 1);
        } else {
            QCOMPARE(clock.bottom(), 360 - 36 - 1);
            QCOMPARE(info.bottom(), box->y() - 1);
        }
    }

    // The field changes come from the model now shown only; the hook sees
    // the new model while the list still has the old one.
    void fieldChangesFollowTheModel()
    {
        FieldModel first(3);
        FieldModel second(2);
        QStandardItemModel plain;
        TwoButtonsWidget widget;
        widget.setModel(&first);
        // The strip listens too.
        const int receivers = first.fieldReceivers();
        QVERIFY(receivers >= 1);
        widget.setModel(&second);
        QCOMPARE(widget.model(), &second);
        QCOMPARE(first.fieldReceivers(), 0);
        QCOMPARE(second.fieldReceivers(), receivers);
        QCOMPARE(widget.hooks()->listModelAtHook,
                 QList<QAbstractItemModel *>({nullptr, static_cast<QAbstractItemModel *>(&first)}));
        Q_EMIT first.dataFieldChanged(first.index(0, 0), 37);
        Q_EMIT second.dataFieldChanged(second.index(1, 0), 36);
        QCOMPARE(widget.fieldChanges.size(), 1);
        QCOMPARE(widget.fieldChanges.first().first, second.index(1, 0));
        QCOMPARE(widget.fieldChanges.first().second, 36);
        // A model without field changes, and none at all.
        widget.setModel(&plain);
        QCOMPARE(second.fieldReceivers(), 0);
        widget.setModel(nullptr);
        QVERIFY(!widget.model());
    }
};

QTEST_MAIN(tst_ListInfoWidget)
#include "tst_listinfowidget.moc"
