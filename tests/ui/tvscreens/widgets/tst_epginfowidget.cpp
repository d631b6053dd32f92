// The programme strip of the live TV window over a plain model: its
// buttons and SETTINGS across rebuilds, the field changes by role, and
// programmes loaded in front of the current one.

#include "tvscreens/widgets/epginfowidget.h"

#include "core/orvtime.h"
#include "fieldmodel.h"
#include "sizingrender.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextrenderitem.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>

namespace {

using SB = OrvZuStandardButtons;

const QDateTime kNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

// Subscribed programmes starting after now, without reminders.
void fillProgrammes(FieldModel *model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *item = model->item(row);
        item->setData(true, 10009);
        item->setData(kNow.addSecs(3600 * (row + 1)), 33);
        item->setData(false, 45);
    }
}

} // namespace

class tst_EpgInfoWidget : public QObject
{
    Q_OBJECT

    static Zu::EpgInfoWidget *strip(QWidget *screen, QAbstractItemModel *model)
    {
        auto *widget = new Zu::EpgInfoWidget(screen);
        widget->listView()->setAutoSelectionDelay(0);
        auto *render = new SizingRender(widget);
        render->hint = QSize(300, 120);
        widget->listView()->setItemRender(render);
        widget->setGeometry(0, 360, 1000, 360);
        widget->setModel(model);
        return widget;
    }

private Q_SLOTS:
    void init() { orv_freezeTime(kNow); }
    void cleanup() { orv_unfreezeTime(); }

    void rendersAndStripSettings()
    {
        Zu::EpgInfoWidget widget;
        QCOMPARE(widget.listView()->itemRender()->objectName(), QStringLiteral("ProgramInfoRender"));
        QCOMPARE(widget.infoWidget()->render()->objectName(), QStringLiteral("ProgramDescriptionRender"));
        QVERIFY(widget.listView()->isFetchMoreEnabled());
        QVERIFY(!widget.listView()->isAutoCorrectionCurrentEnabled());
        QCOMPARE(widget.listView()->objectName(), QStringLiteral("ListInfoWidget_ListView"));
        QCOMPARE(widget.buttonBox()->objectName(), QStringLiteral("ListInfoWidget_ButtonBox"));
        QCOMPARE(widget.buttonBox()->mode(), OrvButtonBox::Mode_TextForSelected);
        QCOMPARE(widget.focusProxy(), widget.buttonBox());
        QVERIFY(!widget.isSettingsEnabled());
    }

    // A description panel lower than its styled lines shows the whole lines
    // it has room for, the last one elided, never the top of one more; a
    // tall one keeps the styled count.
    void descriptionShowsWholeLines_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("lines");
        QTest::newRow("two and a half lines") << 5 << 2;
        QTest::newRow("three and a half lines") << 7 << 3;
        QTest::newRow("exactly the styled lines") << 8 << 4;
        QTest::newRow("taller than the styled lines") << 13 << 4;
        QTest::newRow("half a line") << 1 << 1;
    }
    void descriptionShowsWholeLines()
    {
        QFETCH(int, room);
        QFETCH(int, lines);
        Zu::EpgInfoWidget widget;
        OrvRenderWidget *info = widget.infoWidget();
        OrvItemRender *render = info->render();
        render->setProperty("textLineCount", 4);
        render->reInit();
        const int lineSpacing = QFontMetrics(info->font()).lineSpacing();
        // room is in half lines.
        info->resize(600, room * lineSpacing / 2 + 1);
        info->relayout();
        auto *text = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("text")));
        QVERIFY(text);
        QCOMPARE(text->lineCount(), lines);
        if (room >= 2)
            QVERIFY(text->lineCount() * lineSpacing <= info->height());
    }

    // SETTINGS comes last, as enabled as set, through every rebuild; field
    // changes rebuild only for roles other than progress and description,
    // and only for the programme shown.
    void buttonsAcrossFieldChanges()
    {
        FieldModel model(4);
        fillProgrammes(&model);
        QWidget screen;
        screen.resize(1280, 720);
        Zu::EpgInfoWidget *widget = strip(&screen, &model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QModelIndex second = model.index(1, 0);
        widget->setCurrentIndex(second);
        OrvButtonBox *box = widget->buttonBox();
        QTRY_VERIFY2(box->containsButton(SB::REMIND_ABOUT_PROGRAM), qPrintable(box->buttonCaptions().join(QLatin1Char(',')) + QString::number(widget->infoWidget()->contentIndex().row())));
        QCOMPARE(widget->infoWidget()->contentIndex(), second);
        QCOMPARE(box->indexOfButton(SB::SETTINGS), box->buttonCount() - 1);
        QVERIFY(box->indexOfButton(SB::TV_PROGRAM) < box->indexOfButton(SB::REMIND_ABOUT_PROGRAM));
        QVERIFY(!box->isButtonEnabled(SB::SETTINGS));
        widget->setSettingsEnabled(true);
        QVERIFY(box->isButtonEnabled(SB::SETTINGS));

        QVERIFY(box->setCurrentButton(SB::ABOUT_PROGRAM));
        for (const int role : {36, 37}) {
            Q_EMIT model.dataFieldChanged(second, role);
            QCOMPARE(box->currentButton(), int(SB::ABOUT_PROGRAM));
        }
        // Another programme's change leaves this one's buttons alone.
        model.item(0)->setData(true, 45);
        Q_EMIT model.dataFieldChanged(model.index(0, 0), 45);
        QCOMPARE(box->currentButton(), int(SB::ABOUT_PROGRAM));
        QCOMPARE(widget->infoWidget()->contentIndex(), second);

        model.item(1)->setData(true, 45);
        Q_EMIT model.dataFieldChanged(second, 45);
        QVERIFY(box->containsButton(SB::NO_REMIND_ABOUT_PROGRAM));
        QCOMPARE(box->currentButton(), int(SB::NO_REMIND_ABOUT_PROGRAM));
        QVERIFY(box->isButtonEnabled(SB::SETTINGS));

        widget->setSettingsEnabled(false);
        QVERIFY(!box->isButtonEnabled(SB::SETTINGS));
        model.item(1)->setData(false, 45);
        Q_EMIT model.dataFieldChanged(second, 45);
        QCOMPARE(box->currentButton(), int(SB::REMIND_ABOUT_PROGRAM));
        QVERIFY(!box->isButtonEnabled(SB::SETTINGS));
        QCOMPARE(box->indexOfButton(SB::SETTINGS), box->buttonCount() - 1);
    }

    // Programmes loaded in front of the current one keep it in view;
    // programmes added behind it do not move the strip.
    void insertionsKeepTheCurrentProgrammeInView()
    {
        FieldModel model(10);
        FieldModel other(2);
        QWidget screen;
        screen.resize(1280, 720);
        Zu::EpgInfoWidget *widget = strip(&screen, &model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        OrvListView *list = widget->listView();
        const QPersistentModelIndex current = model.index(6, 0);
        widget->setCurrentIndex(current);
        QTRY_VERIFY(list->rect().contains(list->visualRect(current)));

        for (int i = 0; i < 3; ++i)
            model.insertRow(0, new QStandardItem(QStringLiteral("Утренняя программа %1").arg(i)));
        QCOMPARE(current.row(), 9);
        QCOMPARE(widget->currentIndex(), QModelIndex(current));
        QTRY_VERIFY(list->rect().contains(list->visualRect(current)));
        QTRY_VERIFY(list->state() == OrvListView::IdleState);
        const QRect settled = list->visualRect(current);

        model.appendRow(new QStandardItem(QStringLiteral("Ночной эфир")));
        model.appendRow(new QStandardItem(QStringLiteral("Late night news")));
        QCoreApplication::processEvents();
        QCOMPARE(list->visualRect(current), settled);

        // A second model takes the insertions over.
        widget->setModel(&other);
        widget->setCurrentIndex(other.index(1, 0));
        model.insertRow(0, new QStandardItem(QStringLiteral("Ignored")));
        other.insertRow(0, new QStandardItem(QStringLiteral("Новая")));
        QTRY_VERIFY(list->rect().contains(list->visualRect(widget->currentIndex())));
    }
};

QTEST_MAIN(tst_EpgInfoWidget)
#include "tst_epginfowidget.moc"
