// The movie panel of the playback window: its button row (LIKE stays
// current), the relayed presses, the render's items and the layout.
#include "playback/orvzuvideoplaybackinfowidget.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextrenderitem.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzustandardbuttons.h"

#include "paintrecorder.h"

#include <QtCore/QDateTime>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
const int videoInfoWillWatchRole = 90;
} // namespace

class tst_OrvZuVideoPlaybackInfoWidget : public QObject
{
    Q_OBJECT

    QStandardItemModel model;

    QModelIndex movie(const QVariant &willWatch)
    {
        model.clear();
        auto *row = new QStandardItem(QStringLiteral("Фильм: a long movie name that goes on and on"));
        row->setData(QStringLiteral("Drama"), 34);
        row->setData(QStringLiteral("2024"), 36);
        row->setData(QStringLiteral("USA"), 35);
        row->setData(48, 43);
        row->setData(QDateTime(QDate(2026, 12, 17), QTime(21, 30)), 42);
        if (willWatch.isValid())
            row->setData(willWatch, videoInfoWillWatchRole);
        model.appendRow(row);
        return model.index(0, 0);
    }

private Q_SLOTS:
    void fieldChangeKeepsLike_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("willWatch");
        QTest::newRow("bookmark role, not bookmarked") << videoInfoWillWatchRole << QVariant(false);
        QTest::newRow("bookmark role, bookmarked") << videoInfoWillWatchRole << QVariant(true);
        QTest::newRow("bookmark role of another type") << videoInfoWillWatchRole << QVariant(QStringLiteral("x"));
        QTest::newRow("name") << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("rent") << 43 << QVariant();
        QTest::newRow("unknown role") << 100000 << QVariant();
    }
    void fieldChangeKeepsLike()
    {
        QFETCH(int, role);
        QFETCH(QVariant, willWatch);
        OrvZuVideoPlaybackInfoWidget widget;
        const QModelIndex index = movie(willWatch);
        widget.setContentIndex(index);
        OrvButtonBox *box = widget.buttonBox();
        QCOMPARE(box->buttonCount(), 1);
        QCOMPARE(box->currentButton(), int(OrvZuStandardButtons::LIKE));
        widget.setContentFieldData(index, role);
        QCOMPARE(box->buttonCount(), 1);
        QCOMPARE(box->currentButton(), int(OrvZuStandardButtons::LIKE));
        QCOMPARE(widget.renderWidget()->contentIndex(), index);
    }

    void pressIsRelayed()
    {
        OrvZuVideoPlaybackInfoWidget widget;
        QSignalSpy pressed(&widget, &OrvZuVideoPlaybackInfoWidget::buttonPressed);
        widget.setContentIndex(movie(QVariant()));
        QCOMPARE(widget.focusProxy(), static_cast<QWidget *>(widget.buttonBox()));
        widget.buttonBox()->pressCurrentButton();
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), int(OrvZuStandardButtons::LIKE));
        QVERIFY(!pressed.at(0).at(1).isValid());
    }

    void layout()
    {
        // A wide clock icon: the clock must still show it with the time.
        QPixmap icon(64, 24);
        icon.fill(Qt::white);
        OrvZuClockWidget::setDefaultIcon(&icon);
        const auto noIcon = qScopeGuard([] { OrvZuClockWidget::setDefaultIcon(nullptr); });
        QWidget window;
        window.resize(1280, 720);
        auto *widget = new OrvZuVideoPlaybackInfoWidget(&window);
        widget->setContentsMargins(40, 20, 40, 20);
        widget->setGeometry(0, 0, 1280, 300);
        widget->setContentIndex(movie(QVariant()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(widget->backgroundRole(), QPalette::Base);
        QVERIFY(widget->autoFillBackground());

        const QRect contents = widget->contentsRect();
        const QRect box = widget->buttonBox()->geometry();
        QCOMPARE(box.size(), widget->buttonBox()->sizeHint());
        QCOMPARE(box.bottomLeft(), contents.bottomLeft());
        const QRect render = widget->renderWidget()->geometry();
        QCOMPARE(render.topLeft(), contents.topLeft());
        QCOMPARE(render.width(), contents.width());
        QCOMPARE(render.bottom() + 1, box.top());
        const QRect clock = widget->clock()->geometry();
        QCOMPARE(clock.bottomRight(), contents.bottomRight());
        QCOMPARE(clock.height(), widget->clock()->sizeHint().height());
        QVERIFY(clock.width() >= widget->clock()->sizeHint().width());

        // Name, then genre below it, then the rent 50 pixels lower.
        OrvItemRender *items = qobject_cast<OrvItemRender *>(widget->renderWidget()->render());
        QVERIFY(items);
        const OrvRenderOption option = widget->renderWidget()->renderOptions();
        items->relayout(option);
        auto *name = static_cast<OrvTextRenderItem *>(items->item(QStringLiteral("name")));
        QVERIFY(name);
        QCOMPARE(name->fontWeight(), 75);
        QCOMPARE(name->rect().topLeft(), QPoint(0, 0));
        const OrvRenderItem *genre = items->item(QStringLiteral("genre"));
        const OrvRenderItem *rent = items->item(QStringLiteral("rent"));
        QVERIFY(genre && rent);
        QCOMPARE(genre->dataRole(), 34);
        QCOMPARE(rent->dataRole(), 43);
        QCOMPARE(genre->rect().top(), name->boundingRect(option).bottom());
        QCOMPARE(rent->rect().top(), genre->boundingRect(option).bottom() + 50);
    }

    // On a narrow screen each line longer than the panel ends in "…"
    // inside it, never cut at the edge.
    void longLinesAreElided()
    {
        OrvZuVideoPlaybackInfoWidget widget;
        // Narrow enough that even the rental's two lines cannot hold it.
        widget.resize(150, 220);
        QModelIndex index = movie(QVariant());
        model.setData(index, QStringLiteral("Приключения, фэнтези, боевик, семейный, исторический"), 34);
        widget.setContentIndex(index);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        OrvRenderWidget *render = widget.renderWidget();
        const OrvRenderOption option = render->renderOptions();
        auto *items = qobject_cast<OrvItemRender *>(render->render());
        QVERIFY(items);
        items->relayout(option);
        for (const char *name : {"name", "genre", "rent"}) {
            PaintRecorder recorder(render->size());
            {
                QPainter painter(&recorder);
                painter.setFont(option.font);
                items->item(QLatin1String(name))->paint(&painter, option, index);
            }
            // A line in two scripts comes in a run for each.
            QString painted;
            for (const PaintCommand &text : recorder.commands(PaintCommand::Text)) {
                painted += text.text;
                QVERIFY2(text.rect.right() <= option.rect.right() + 1, name);
            }
            QVERIFY2(painted.endsWith(QChar(0x2026)), qPrintable(painted));
        }
    }

    // A rental's end too long for the panel's line takes a second line,
    // whole, under the genres.
    void rentTakesASecondLine()
    {
        OrvZuVideoPlaybackInfoWidget widget;
        const QModelIndex index = movie(QVariant());
        widget.setContentIndex(index);
        widget.resize(1280, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        OrvRenderWidget *render = widget.renderWidget();
        auto *items = qobject_cast<OrvItemRender *>(render->render());
        QVERIFY(items);
        items->relayout(render->renderOptions());
        const auto *rentItem = static_cast<const OrvTextRenderItem *>(items->item(QStringLiteral("rent")));
        QVERIFY(rentItem);
        const QString line = rentItem->itemText(index, render->renderOptions());
        // Two thirds of the line: it needs a second one and fits in two.
        widget.resize(QFontMetrics(render->font()).horizontalAdvance(line) * 2 / 3, 300);
        const OrvRenderOption option = render->renderOptions();
        items->relayout(option);
        PaintRecorder recorder(render->size());
        {
            QPainter painter(&recorder);
            painter.setFont(option.font);
            items->item(QStringLiteral("rent"))->paint(&painter, option, index);
        }
        QString painted;
        QSet<int> tops;
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text)) {
            painted += text.text;
            tops.insert(text.rect.top());
        }
        QVERIFY2(!painted.contains(QChar(0x2026)), qPrintable(painted));
        QCOMPARE(tops.size(), 2);
    }
};

QTEST_MAIN(tst_OrvZuVideoPlaybackInfoWidget)
#include "tst_orvzuvideoplaybackinfowidget.moc"
