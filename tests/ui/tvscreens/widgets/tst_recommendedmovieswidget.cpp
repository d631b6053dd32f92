// The shelf of recommended movies over a VOD source double: the category and
// filter it lists, the price loads on each show, the highlight report, the
// header texts and hint, keys and the style's gap.

#include "tvscreens/widgets/recommendedmovieswidget.h"

#include "catalogue/movielayouts.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "models/orvvodlistmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "teststbbase.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "vodsourcedouble.h"
#include "windowkeys.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <iterator>
#include <memory>
#include <vector>

namespace {

struct Highlight {
    int id;
    quint32 position;
    QString text;
    QDateTime time;
};

class HighlightRecorder : public OrvStatisticsCollectorImpl
{
public:
    explicit HighlightRecorder(QList<Highlight> *highlights) : m_highlights(highlights) { }
    void logHighlightVodItem(int itemId, quint32 position, const QString &text, QDateTime time) override
    {
        *m_highlights << Highlight{itemId, position, text, time};
    }

private:
    QList<Highlight> *m_highlights;
};

// The VOD source with an asset cache: ids in cached have their assets;
// every load is kept for the test to finish.
class AssetSourceDouble : public VodSourceDouble
{
public:
    QSet<int> cached;
    mutable QList<int> loads;
    std::vector<std::unique_ptr<Orv::AsyncTaskResult>> results;

    bool hasAssets(int movieId) const override { return cached.contains(movieId); }
    Orv::AsyncTaskResult *loadMovieAssets(int movieId) override
    {
        loads << movieId;
        results.push_back(std::make_unique<Orv::AsyncTaskResult>());
        return results.back().get();
    }
};

// Records the keys that reach it.
class ShelfScreen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

const int kCategory = 77;

} // namespace

class tst_RecommendedMoviesWidget : public QObject
{
    Q_OBJECT

    QList<Highlight> highlights;
    std::unique_ptr<OrvStatisticsCollector> statistics;
    std::unique_ptr<TestStbBase> stb;
    std::unique_ptr<AssetSourceDouble> source;

    void addMovies(const QString &category, int count)
    {
        QList<OrvDataStorageItem> rows;
        for (int i = 0; i < count; ++i) {
            OrvDataStorageItem movie = VodSourceDouble::record("film", 100 + i);
            movie.insert("ir", true);
            rows << movie;
            source->movieById.insert(100 + i, movie);
            source->durations.insert(100 + i, 5400 + i);
        }
        source->byCategory.insert(category, rows);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvStatisticsCollector::instance())
            statistics = std::make_unique<OrvStatisticsCollector>();
        OrvStatisticsCollector::instance()->addStatisticCollectorImpl(new HighlightRecorder(&highlights));
    }

    void cleanupTestCase() { statistics.reset(); }

    void init()
    {
        highlights.clear();
        stb = std::make_unique<TestStbBase>();
        stb->resolution = OrvStb::HD720;
        source = std::make_unique<AssetSourceDouble>();
        source->genreIds.insert(QString::fromLatin1(RecommendedMoviesWidget::CategoryExternalId), kCategory);
        source->genreIds.insert(QString::fromLatin1(RecommendedMoviesWidget::HotelCategoryExternalId), kCategory + 1);
        addMovies(QString::number(kCategory), 4);
        OrvSDP::instance()->account().accountType.clear();
    }

    void cleanup()
    {
        orv_unfreezeTime();
        source.reset();
        stb.reset();
    }

    void listsTheOperatorsCategoryWithItsFilter_data()
    {
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<int>("category");
        QTest::newRow("household") << false << kCategory;
        QTest::newRow("hotel") << true << kCategory + 1;
    }
    void listsTheOperatorsCategoryWithItsFilter()
    {
        QFETCH(bool, hotel);
        QFETCH(int, category);
        if (hotel)
            OrvSDP::instance()->account().accountType = QString::fromLatin1(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        addMovies(QString::number(kCategory + 1), 2);
        RecommendedMoviesWidget widget;
        QCOMPARE(widget.listView()->objectName(), QStringLiteral("SuperPremier_ListView"));
        QCOMPARE(widget.focusProxy(), widget.listView());
        QVERIFY(widget.autoFillBackground());
        QCOMPARE(widget.backgroundRole(), QPalette::Base);
        QCOMPARE(source->lastFilter.categoryId, QString::number(category));
        QCOMPARE(source->lastFilter.promoted, 1);
        QCOMPARE(source->lastFilter.bundleSwitch, 0);
        QCOMPARE(source->lastFilter.erotic, 0);
        QCOMPARE(widget.model()->rowCount(), hotel ? 2 : 4);
    }

    // Each show asks for the assets of the listed movies not yet cached; a
    // load that ends after the shelf is gone touches nothing.
    void eachShowLoadsOnlyUncachedAssets()
    {
        source->cached = {101, 103};
        auto widget = std::make_unique<RecommendedMoviesWidget>();
        widget->resize(1280, 300);
        widget->show();
        QCOMPARE(source->loads, QList<int>({100, 102}));
        source->results.at(0)->notifyReady();
        source->cached.insert(100);
        widget->hide();
        widget->show();
        QCOMPARE(source->loads, QList<int>({100, 102, 102}));
        Orv::AsyncTaskResult *late = source->results.back().get();
        widget.reset();
        late->setErrorType(Orv::AsyncTaskResult::NetworkError);
        late->notifyReady();
        source->results.at(1)->notifyReady();
    }

    void selectedMovieAndHighlightReport()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(20, 15), Qt::UTC));
        ShelfScreen screen;
        screen.resize(1280, 720);
        auto *widget = new RecommendedMoviesWidget(&screen);
        widget->setGeometry(0, 400, 1280, 300);
        // Hidden: nothing is reported.
        widget->hide();
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        widget->listView()->setCurrentIndex(widget->model()->index(2, 0));
        widget->emitViewSelectionChanged();
        QVERIFY(highlights.isEmpty());

        widget->show();
        highlights.clear();
        widget->emitViewSelectionChanged();
        QCOMPARE(highlights.size(), 1);
        QCOMPARE(highlights.first().id, 102);
        QCOMPARE(highlights.first().position, 2u);
        QCOMPARE(highlights.first().text, QStringLiteral("SUPER_PREMIER_LIDERI_PROSMOTROV"));
        QCOMPARE(highlights.first().time, orv_currentDateTime());

        QCOMPARE(widget->selectedMovieId(), 102);
        QCOMPARE(widget->selectedPosition(), 2);
        QCOMPARE(widget->selectedShelfId(), QStringLiteral("LIDERI_PROSMOTROV"));
        QCOMPARE(widget->selectedMovieDuration(), 5402);
        QVERIFY(widget->selectedMovieLink().startsWith(QStringLiteral("linkTo?movieId=102&")));

        // OK on a cover chooses it and goes no further.
        QSignalSpy chosen(widget, &Zu::PlaybackRecommendations::recommendedMovieSelected);
        widget->setFocus();
        QTRY_VERIFY(widget->listView()->hasFocus());
        WindowKeys::press(&screen, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(screen.passedKeys.isEmpty());
        // Keys the shelf does not use reach the screen.
        WindowKeys::press(&screen, Qt::Key_Escape);
        QCOMPARE(screen.passedKeys, QList<int>({Qt::Key_Escape}));
    }

    void noSelectionAnswersNothing()
    {
        source->byCategory.clear();
        RecommendedMoviesWidget widget;
        widget.resize(1280, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.model()->rowCount(), 0);
        widget.emitViewSelectionChanged();
        QVERIFY(highlights.isEmpty());
        QCOMPARE(widget.selectedMovieId(), 0);
        QCOMPARE(widget.selectedPosition(), -1);
        QCOMPARE(widget.selectedMovieDuration(), 0);
        QVERIFY(widget.selectedMovieLink().isEmpty());
        // The covers' row says there is nothing to recommend.
        widget.retranslate();
        QVERIFY(widget.emptyLabel()->isVisible());
        QCOMPARE(widget.emptyLabel()->text(), QStringLiteral("NO_RECOMMENDATIONS"));
        QCOMPARE(widget.emptyLabel()->geometry(), widget.listView()->geometry());
    }

    // With covers the row says nothing over them.
    void coversHideTheEmptyText()
    {
        RecommendedMoviesWidget widget;
        widget.resize(1280, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_COMPARE(widget.model()->rowCount(), 4);
        QVERIFY(!widget.emptyLabel()->isVisible());
    }

    void headerTextsAndHint_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("hd") << int(OrvStb::HD720) << "PRESS ON CHANNELS BUTTONS" << "FOR MOVE TO LIST AND SELECT A MOVIE";
        QTest::newRow("sd") << int(OrvStb::SD576) << "PRESS ON" << "FOR MOVE TO LIST";
    }
    void headerTextsAndHint()
    {
        QFETCH(int, resolution);
        QFETCH(QString, first);
        QFETCH(QString, second);
        stb->resolution = OrvStb::GraphicResolution(resolution);
        RecommendedMoviesWidget widget;
        const QList<QLabel *> hints = widget.findChildren<QLabel *>(QStringLiteral("Instruction_QLabel"));
        QCOMPARE(hints.size(), 3);
        for (QLabel *hint : hints)
            QVERIFY(hint->text().isEmpty());
        widget.retranslate();
        QStringList texts;
        for (QLabel *hint : hints)
            texts << hint->text();
        QCOMPARE(texts, QStringList({first, QStringLiteral("OR"), second}));
        // The header row's labels: the empty text is not one of them.
        QList<QLabel *> labels = widget.findChildren<QLabel *>();
        labels.removeOne(widget.emptyLabel());
        QLabel *title = nullptr;
        for (QLabel *label : labels) {
            if (label->text() == QLatin1String("RECOMMENDS"))
                title = label;
        }
        QVERIFY(title);
        // The two key pictures come from the core style set.
        int keyIcons = 0;
        for (QLabel *label : labels) {
            if (!label->pixmap().isNull()) {
                ++keyIcons;
                QCOMPARE(label->maximumHeight(), label->pixmap().height());
            }
        }
        QCOMPARE(keyIcons, 2);

        widget.resize(1280, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.setHintLabelsVisible(false);
        QStringList visible;
        for (QLabel *label : labels) {
            if (label->isVisible())
                visible << label->text();
        }
        QCOMPARE(visible, QStringList({QStringLiteral("RECOMMENDS")}));
        widget.setHintLabelsVisible(true);
        for (QLabel *label : labels)
            QVERIFY(label->isVisible());
    }

    // The hint row beside the title never runs past the shelf's edge: the
    // long texts where they fit, else the short ones, else no hint.
    void hintFitsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("second");
        QTest::newRow("wide: long texts") << 1280 << "FOR MOVE TO LIST AND SELECT A MOVIE";
        QTest::newRow("narrower: short texts") << -1 << "FOR MOVE TO LIST";
        QTest::newRow("narrow: no hint") << 120 << QString();
    }
    void hintFitsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, second);
        stb->resolution = OrvStb::HD720;
        // A shelf inside the screen, as the TV window holds it.
        QWidget screen;
        screen.resize(1280, 720);
        auto &widget = *new RecommendedMoviesWidget(&screen);
        widget.retranslate();
        const QList<QLabel *> hints = widget.findChildren<QLabel *>(QStringLiteral("Instruction_QLabel"));
        QCOMPARE(hints.size(), 3);
        if (width < 0) {
            // Just too narrow for the long texts: the title, the keys and the
            // long texts at their widths, less a little.
            QLabel *title = nullptr;
            for (QLabel *label : widget.findChildren<QLabel *>()) {
                if (label->text() == QLatin1String("RECOMMENDS"))
                    title = label;
            }
            QVERIFY(title);
            int row = title->sizeHint().width() + 4 * 5;
            for (QLabel *label : widget.findChildren<QLabel *>()) {
                if (label != title && label != widget.emptyLabel())
                    row += label->sizeHint().width();
            }
            width = row - 10;
        }
        widget.setGeometry(0, 0, width, 300);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(hints.at(2)->isVisible(), !second.isEmpty());
        if (second.isEmpty())
            return;
        QCOMPARE(hints.at(2)->text(), second);
        for (QLabel *label : widget.findChildren<QLabel *>()) {
            if (label->isVisible())
                QVERIFY2(label->geometry().right() < widget.width(), qPrintable(label->text()));
        }
    }

    // The hint keeps the styled gap from the title, the shortest texts
    // standing in for the longer ones where the gap would go.
    void hintKeepsItsGapFromTheTitle_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("gap");
        QTest::newRow("1280x720") << int(OrvStb::HD720) << 1280 << 64 << 32;
        QTest::newRow("720x576") << int(OrvStb::SD576) << 720 << 36 << 24;
        QTest::newRow("narrower") << int(OrvStb::SD576) << 560 << 36 << 24;
    }
    void hintKeepsItsGapFromTheTitle()
    {
        QFETCH(int, resolution);
        QFETCH(int, width);
        QFETCH(int, side);
        QFETCH(int, gap);
        stb->resolution = OrvStb::GraphicResolution(resolution);
        QWidget screen;
        screen.resize(width, 576);
        auto &widget = *new RecommendedMoviesWidget(&screen);
        widget.setContentMargins(OrvMargins(side, 13, side, 29));
        widget.setHeaderSpacing(gap);
        widget.retranslate();
        widget.setGeometry(0, 0, width, 300);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(&widget, &styled);
        widget.layout()->activate();
        QLabel *title = nullptr;
        for (QLabel *label : widget.findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("RECOMMENDS"))
                title = label;
        }
        QVERIFY(title);
        const QList<QLabel *> hints = widget.findChildren<QLabel *>(QStringLiteral("Instruction_QLabel"));
        QCOMPARE(hints.size(), 3);
        // The key hint is shown in every row: the shortest texts fit.
        QVERIFY(hints.at(2)->isVisible());
        const int titleEnd = title->x() + title->fontMetrics().horizontalAdvance(title->text());
        for (QLabel *label : widget.findChildren<QLabel *>()) {
            if (label == title || label == widget.emptyLabel() || !label->isVisible())
                continue;
            QVERIFY2(label->x() - titleEnd >= gap,
                     qPrintable(QStringLiteral("%1 at %2, title ends at %3").arg(label->text()).arg(label->x()).arg(titleEnd)));
            QVERIFY2(label->geometry().right() < width - side, qPrintable(label->text()));
        }
    }

    // The covers fill their cells, so the current one's frame is an
    // outline drawn over it, not a fill the cover would hide.
    void focusFrameOverTheCover()
    {
        RecommendedMoviesWidget widget;
        OrvListView *list = widget.listView();
        QCOMPARE(list->selectionFrameOrder(), OrvListView::SelectionFrameAboveItems);
        auto *frame = dynamic_cast<OrvRectDecorator *>(list->selectionFrame());
        QVERIFY(frame);
        QCOMPARE(frame->drawingType(), OrvRectDecorator::Outline);
        QCOMPARE(frame->placementType(), OrvRectDecorator::Inside);
        widget.setSelectionFrameWidth(4);
        QCOMPARE(frame->outlineWidth(), 4);
    }

    void wholeCoversOnly_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("covers");
        QTest::newRow("1280x720") << 1280 << 64 << QSize(150, 200) << 4 << 7;
        QTest::newRow("720x576") << 720 << 36 << QSize(104, 140) << 3 << 6;
    }

    // The row of covers ends after the last whole one: none is cut at the
    // shelf's edge, and the row starts under the title.
    void wholeCoversOnly()
    {
        QFETCH(int, width);
        QFETCH(int, side);
        QFETCH(QSize, cell);
        QFETCH(int, margin);
        QFETCH(int, covers);
        RecommendedMoviesWidget widget;
        widget.setContentMargins(OrvMargins(side, 16, side, 36));
        widget.listView()->setGridSize(cell);
        widget.listView()->setMargin(margin);
        widget.resize(width, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(&widget, &styled);
        widget.layout()->activate();
        const QRect list = widget.listView()->geometry();
        QCOMPARE(list.left(), side);
        QCOMPARE(list.width(), covers * cell.width() + 2 * margin);
        QVERIFY(list.right() < width - side);
        QVERIFY(list.right() + cell.width() >= width - side);
    }

    // Margins and the gap under the header come with the style event; the
    // gap stays one gap however many style events arrive.
    void styleEventsKeepOneGap_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("gap");
        QTest::newRow("twelve") << 12 << 12;
        QTest::newRow("negative") << -5 << 0;
    }
    void styleEventsKeepOneGap()
    {
        QFETCH(int, spacing);
        QFETCH(int, gap);
        RecommendedMoviesWidget widget;
        widget.setContentMargins(OrvMargins(10, 20, 30, 40));
        widget.setSpacing(spacing);
        widget.setSelectionFrameWidth(4);
        QCOMPARE(widget.selectionFrameWidth(), 4);
        // Stored only until the style event.
        QCOMPARE(widget.layout()->contentsMargins(), QMargins());
        widget.resize(1280, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const int heightWithoutGap = widget.sizeHint().height();
        QList<int> heights;
        for (int i = 0; i < 3; ++i) {
            QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
            QCoreApplication::sendEvent(&widget, &styled);
            heights << widget.sizeHint().height();
        }
        QCOMPARE(widget.layout()->contentsMargins(), QMargins(10, 20, 30, 40));
        QCOMPARE(heights.at(0), heightWithoutGap + 20 + 40 + gap);
        QCOMPARE(heights.at(2), heights.at(0));
        widget.layout()->activate();
        QCOMPARE(widget.listView()->x(), 10);
    }

    void badgesHoldTheirTextsApart_data()
    {
        QTest::addColumn<QSize>("cover");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("markOffset");
        QTest::addColumn<QSize>("mark");
        QTest::addColumn<QString>("price");
        const struct {
            const char *name;
            QSize cover, box;
            int fontSize, markOffset;
            QSize mark;
        } screens[] = {{"1280x720", QSize(150, 200), QSize(96, 32), 16, 8, QSize(48, 28)},
                       {"720x576", QSize(104, 140), QSize(77, 26), 13, 6, QSize(36, 22)}};
        for (const auto &screen : screens) {
            for (const QString &price : {QStringLiteral("399 руб."), QStringLiteral("от 99 ₽"), QStringLiteral("1 399 ₽")})
                QTest::addRow("%s %s", screen.name, qPrintable(price))
                    << screen.cover << screen.box << screen.fontSize << screen.markOffset << screen.mark << price;
        }
    }

    // On the shelf's covers, at both screens' sizes: the price's box holds
    // its whole text within the cover, and the corner's mark steps down
    // clear of it.
    void badgesHoldTheirTextsApart()
    {
        QFETCH(QSize, cover);
        QFETCH(QSize, box);
        QFETCH(int, fontSize);
        QFETCH(int, markOffset);
        QFETCH(QSize, mark);
        QFETCH(QString, price);
        RecommendedMoviesWidget widget;
        auto *render = dynamic_cast<OrvItemRender *>(widget.listView()->itemRender());
        QVERIFY(render);
        render->setProperty("minPriceBackgroundSize", box);
        render->setProperty("minPriceFontSize", fontSize);
        render->setProperty("markOffset", markOffset);
        render->reInit();
        QStandardItemModel rows;
        auto *row = new QStandardItem(QStringLiteral("Фильм"));
        row->setData(price, 80);
        row->setData(QStringLiteral("mark.png"), 94);
        rows.appendRow(row);
        OrvRenderOption option;
        option.rect = QRect(QPoint(0, 0), cover);
        option.font = widget.font();
        option.index = rows.index(0, 0);
        option.state = QStyle::State_Enabled;
        render->relayout(option);

        const QHash<QString, QRect> badges = recommendedMovieBadges(render, option, mark);
        const QRect priceBox = badges.value(QStringLiteral("price"));
        const QRect markBox = badges.value(QStringLiteral("mark"));
        QFont font = option.font;
        font.setPixelSize(fontSize);
        font.setWeight(QFont::Bold);
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(price) < priceBox.width(),
                 qPrintable(QStringLiteral("%1 px wide in %2").arg(QFontMetricsF(font).horizontalAdvance(price)).arg(priceBox.width())));
        QCOMPARE(markBox.size(), mark);
        const QRect whole(QPoint(0, 0), cover);
        QVERIFY(whole.contains(priceBox));
        QVERIFY(whole.contains(markBox));
        QCOMPARE(priceBox.right(), whole.right());
        QCOMPARE(markBox.left(), markOffset);
        for (auto a = badges.cbegin(); a != badges.cend(); ++a) {
            for (auto b = std::next(a); b != badges.cend(); ++b)
                QVERIFY2(!a.value().intersects(b.value()), qPrintable(a.key() + QLatin1String(" over ") + b.key()));
        }
    }
};

QTEST_MAIN(tst_RecommendedMoviesWidget)
#include "tst_recommendedmovieswidget.moc"
