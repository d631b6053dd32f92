// The status line and description of the programme details, over the real
// programme model with a frozen clock: the time to the start, the progress
// bar while it runs, nothing once it ended; late descriptions; fonts and
// style values.

#include "tvscreens/widgets/zuepgscrollablewidget.h"

#include "detailrecords.h"
#include "fieldmodel.h"
#include "programstyles.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvstatictext.h"

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>

using DetailRecords::Guide;

class tst_ZuEpgScrollableWidget : public QObject
{
    Q_OBJECT

    static void style(ZuEpgScrollableWidget *widget)
    {
        widget->setContentsMargins(8, 6, 8, 6);
        widget->setContentsSpacing(12);
        widget->setProgressBarHeight(8);
        widget->setProgressBarCornerRadius(4);
        widget->resize(600, 400);
        // Shown, so that resizes reach the widget at once.
        widget->show();
    }

private Q_SLOTS:
    void statusLine_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("3900 s before the start")
            << int(DetailRecords::FutureRow) << int(ZuEpgScrollableWidget::TimeStatus) << QStringLiteral("START OVER 1h 5m");
        QTest::newRow("running") << int(DetailRecords::RunningRow) << int(ZuEpgScrollableWidget::ProgressStatus)
                                 << QStringLiteral("START OVER 0h 0m");
        QTest::newRow("ended") << int(DetailRecords::EndedRow) << int(ZuEpgScrollableWidget::NoStatus)
                               << QStringLiteral("START OVER 0h 0m");
        QTest::newRow("a year ahead") << int(DetailRecords::NextYearRow) << int(ZuEpgScrollableWidget::TimeStatus)
                                      << QStringLiteral("START OVER 8760h 0m");
    }
    void statusLine()
    {
        QFETCH(int, row);
        QFETCH(int, status);
        QFETCH(QString, text);
        Guide guide;
        ZuEpgScrollableWidget widget;
        style(&widget);
        widget.setContentIndex(guide.index(DetailRecords::GuideRow(row)));
        QCOMPARE(int(widget.status()), status);
        QCOMPARE(widget.statusText(), text);
        // "START" plain, the rest bold.
        const QList<QTextLayout::FormatRange> formats = widget.statusFormats();
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats.first().start, 5);
        QCOMPARE(formats.first().length, int(text.size()) - 5);
        QCOMPARE(formats.first().format.fontWeight(), int(QFont::Bold));
        // Status line and bar at the top, the description below the line.
        const QRect r = widget.contentsRect();
        QCOMPARE(widget.statusRect().topLeft(), r.topLeft());
        QCOMPARE(widget.progressBarRect(), QRect(r.left(), r.top(), r.width(), 8));
        QCOMPARE(widget.descriptionRect().top(), widget.statusRect().top() + widget.statusRect().height() + 12);
    }

    // A card left open follows the clock: the count as its minute ends,
    // the progress bar once the programme begins, not "0h 0m" at its start.
    void statusFollowsTheClock()
    {
        Guide guide;
        const QDateTime start = DetailRecords::now().addSecs(3900);
        orv_freezeTime(start.addSecs(-61));
        ZuEpgScrollableWidget widget;
        style(&widget);
        widget.setContentIndex(guide.index(DetailRecords::FutureRow));
        QCOMPARE(widget.statusText(), QStringLiteral("START OVER 0h 1m"));
        orv_freezeTime(start);
        QTRY_COMPARE_WITH_TIMEOUT(int(widget.status()), int(ZuEpgScrollableWidget::ProgressStatus), 10000);
        QCOMPARE(widget.statusText(), QStringLiteral("START OVER 0h 0m"));
    }

    // The whole description fits the height the widget asks for; a 10 KB
    // text keeps its "%1" markers.
    void sizeHintHoldsTheDescription()
    {
        Guide guide;
        ZuEpgScrollableWidget widget;
        style(&widget);
        widget.setContentIndex(guide.index(DetailRecords::RunningRow));
        QCOMPARE(widget.programDescription(), DetailRecords::longCyrillicText());
        const int lineSpacing = QFontMetrics(widget.font()).lineSpacing();
        const QSize hint = widget.sizeHint();
        QCOMPARE(hint.width(), 600);
        QVERIFY2(hint.height() > 20 * lineSpacing, qPrintable(QString::number(hint.height())));
        widget.resize(hint);
        QVERIFY(widget.descriptionRect().bottom() <= widget.contentsRect().bottom());
        QVERIFY(widget.descriptionRect().height() >= hint.height() - 6 - 6 - 12 - widget.statusRect().height() - 1);

        // No description: the status line, the spacing and a line saying so.
        widget.setContentIndex(guide.index(DetailRecords::NextYearRow));
        QVERIFY(widget.programDescription().isEmpty());
        QCOMPARE(widget.shownDescription(), QStringLiteral("NO_DESCRIPTION"));
        QVERIFY(!widget.descriptionRect().isEmpty());
        QVERIFY(widget.sizeHint().height() <= 6 + widget.statusRect().height() + 12 + lineSpacing + 6);
    }

    void lateDescriptions()
    {
        FieldModel model(2);
        model.item(0)->setData(QStringLiteral("Первая"), 37);
        const QModelIndex shown = model.index(0, 0), other = model.index(1, 0);
        ZuEpgScrollableWidget widget;
        style(&widget);
        widget.setContentIndex(shown);
        QCOMPARE(widget.programDescription(), QStringLiteral("Первая"));
        widget.setProgramDescription(QStringLiteral("Вторая"), other);
        QCOMPARE(widget.programDescription(), QStringLiteral("Первая"));
        widget.setProgramDescription(QStringLiteral("Первая, полная"), shown);
        QCOMPARE(widget.programDescription(), QStringLiteral("Первая, полная"));
        // An empty text always empties; then anything is taken.
        widget.setProgramDescription(QString(), QModelIndex());
        QVERIFY(widget.programDescription().isEmpty());
        widget.setProgramDescription(QStringLiteral("Вторая"), other);
        QCOMPARE(widget.programDescription(), QStringLiteral("Вторая"));
    }

    // Records without the roles, or with a start already past, say 0h 0m.
    void badRecords_data()
    {
        QTest::addColumn<QVariant>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << QVariant() << QStringLiteral("START OVER 0h 0m");
        QTest::newRow("negative") << QVariant(-3900) << QStringLiteral("START OVER 0h 0m");
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << QStringLiteral("START OVER 0h 0m");
        QTest::newRow("59 s") << QVariant(59) << QStringLiteral("START OVER 0h 0m");
        QTest::newRow("int max") << QVariant(2147483647) << QStringLiteral("START OVER 596523h 14m");
    }
    void badRecords()
    {
        QFETCH(QVariant, seconds);
        QFETCH(QString, text);
        FieldModel model(1);
        if (seconds.isValid())
            model.item(0)->setData(seconds, 42);
        ZuEpgScrollableWidget widget;
        style(&widget);
        widget.setContentIndex(model.index(0, 0));
        QCOMPARE(widget.statusText(), text);
        QCOMPARE(int(widget.status()), int(ZuEpgScrollableWidget::TimeStatus));
        QVERIFY(widget.programDescription().isEmpty());
    }

    // With the program's styles the status line, the bar and the
    // description ("no description" too) keep off the panel's edges.
    void styledInset_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void styledInset()
    {
        QFETCH(bool, highDefinition);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition);
        QVERIFY(QResource::registerResource(bundle));
        const auto unregister = qScopeGuard([&bundle] { QResource::unregisterResource(bundle); });
        Guide guide;
        QWidget top;
        auto *widget = new ZuEpgScrollableWidget(&top);
        QString failed;
        QVERIFY2(applyProgramStyles(&top, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        widget->resize(highDefinition ? 660 : 360, 300);
        top.show();
        for (DetailRecords::GuideRow row : {DetailRecords::FutureRow, DetailRecords::RunningRow}) {
            widget->setContentIndex(guide.index(row));
            widget->setProgramDescription(QString(), guide.index(row));
            QCOMPARE(widget->shownDescription(), QStringLiteral("NO_DESCRIPTION"));
            const QRect inner = widget->rect().adjusted(4, 4, -4, -4);
            const QRect status =
                widget->status() == ZuEpgScrollableWidget::ProgressStatus ? widget->progressBarRect() : widget->statusRect();
            for (const QRect &r : {widget->descriptionRect(), status})
                QVERIFY2(inner.contains(r),
                         qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
    }

    // Both texts follow the widget's font; style values below 0 count as 0;
    // without a bar height a running programme shows no bar.
    void fontAndStyleValues()
    {
        Guide guide;
        ZuEpgScrollableWidget widget;
        style(&widget);
        widget.setContentIndex(guide.index(DetailRecords::FutureRow));
        const int before = widget.statusRect().height();
        QFont big = widget.font();
        big.setPixelSize(QFontInfo(widget.font()).pixelSize() * 2);
        widget.setFont(big);
        QVERIFY2(widget.statusRect().height() > before, qPrintable(QString::number(widget.statusRect().height())));
        QCOMPARE(widget.descriptionRect().top(), widget.statusRect().top() + widget.statusRect().height() + 12);

        widget.setContentsSpacing(-5);
        widget.setProgressBarHeight(-1);
        QCOMPARE(widget.contentsSpacing(), 0);
        QCOMPARE(widget.progressBarHeight(), 0);
        QCOMPARE(widget.descriptionRect().top(), widget.statusRect().top() + widget.statusRect().height());
        widget.setProgramInProgress(true);
        QCOMPARE(int(widget.status()), int(ZuEpgScrollableWidget::NoStatus));
        widget.resize(0, 0);
        widget.setProgramDescription(DetailRecords::longCyrillicText(), widget.contentIndex());
        QVERIFY(widget.sizeHint().height() >= 0);
    }
};

QTEST_MAIN(tst_ZuEpgScrollableWidget)
#include "tst_zuepgscrollablewidget.moc"
