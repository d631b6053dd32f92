// The VOD view makers: for each maker the frame's class, object name,
// renders, view settings and information widget; the movie information
// widget's three connections, each proven by emitting the frame's signal;
// the banner row of the non-uniform grid, the purchase options, the rating
// editor and the episode strip.

#include "catalogue/views/vodviewfactory.h"
#include "programstyles.h"
#include "resources/orvresourcepaths.h"

#include "fieldmodel.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvrenderwidget.h"
#include "tvscreens/widgets/movielistcontroller.h"
#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "tvscreens/widgets/orvzumovieinfowidget_p.h"
#include "tvscreens/widgets/orvzuugcinfowidget.h"
#include "widgets/composites/episodeinfowidget.h"
#include "widgets/composites/keyboardandfilterspanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/movierouletteframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/ratingeditor.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QResource>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

enum Maker {
    MovieView,
    MovieViewWithDetail,
    NonUniformMovieView,
    SerialSeasonView,
    SerialOrPurchasedSeasonView,
    SerialOrPurchasedSeasonViewWithDetail,
    MovieRouletteView,
    PurchasedView,
    WatchQueueView,
    EpisodeView,
    PurchasedEpisodeView,
    PurchaseEpisodeView,
    UgcView
};

OrvZuContentInfoFrame *make(Maker maker, QWidget *parent, QWidget *detail)
{
    switch (maker) {
    case MovieView: return createMovieView(parent);
    case MovieViewWithDetail: return createMovieView(parent, detail);
    case NonUniformMovieView: return createNonUniformMovieView(parent);
    case SerialSeasonView: return createSerialSeasonView(parent);
    case SerialOrPurchasedSeasonView: return createSerialOrPurchasedSeasonView(parent);
    case SerialOrPurchasedSeasonViewWithDetail: return createSerialOrPurchasedSeasonView(parent, detail);
    case MovieRouletteView: return createMovieRouletteView(parent);
    case PurchasedView: return createPurchasedView(parent, detail);
    case WatchQueueView: return createWatchQueueView(parent, detail);
    case EpisodeView: return createEpisodeView(parent);
    case PurchasedEpisodeView: return createPurchasedEpisodeView(parent);
    case PurchaseEpisodeView: return createPurchaseEpisodeView(parent, detail);
    case UgcView: return createUgcView(parent, detail);
    }
    return nullptr;
}

// The frame's information widget kind.
enum Info { MovieInfo, EpisodeInfoRender, UgcInfo };

// The list's render: its object name, or "compound" for the season
// banner render.
QString renderName(OrvListView *list)
{
    OrvRender *render = list->itemRender();
    if (!render)
        return QString();
    if (qobject_cast<OrvCompoundRender *>(render))
        return QStringLiteral("compound");
    return render->objectName();
}

} // namespace

class tst_VodViewFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(QResource::registerResource(QStringLiteral(ORV_STYLE_BUNDLE))); }

    void views_data()
    {
        QTest::addColumn<int>("maker");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("render");
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<bool>("uniform");
        QTest::addColumn<int>("info");
        QTest::addColumn<bool>("detail");
        const int icon = OrvListView::IconMode;
        const int list = OrvListView::ListMode;
        QTest::newRow("movie") << int(MovieView) << "MovieFrame" << "MovieCoverRender" << icon << true << int(MovieInfo) << false;
        QTest::newRow("movie, detail") << int(MovieViewWithDetail) << "MovieFrame" << "MovieCoverRender" << icon << true
                                       << int(MovieInfo) << true;
        QTest::newRow("non-uniform movie") << int(NonUniformMovieView) << "MovieFrame" << "MovieCoverRender" << icon << false
                                           << int(MovieInfo) << false;
        QTest::newRow("serial season") << int(SerialSeasonView) << "SerialSeasonFrame" << "compound" << icon << false
                                       << int(MovieInfo) << false;
        QTest::newRow("bought season") << int(SerialOrPurchasedSeasonView) << "SerialSeasonFrame" << "SerialSeasonRender"
                                       << icon << true << int(MovieInfo) << false;
        QTest::newRow("bought season, detail") << int(SerialOrPurchasedSeasonViewWithDetail) << "SerialSeasonFrame"
                                               << "SerialSeasonRender" << icon << true << int(MovieInfo) << true;
        QTest::newRow("roulette") << int(MovieRouletteView) << "" << "MovieRouletteRender" << list << true << int(MovieInfo)
                                  << false;
        QTest::newRow("purchased") << int(PurchasedView) << "" << "PurchasedRender" << list << true << int(MovieInfo) << true;
        QTest::newRow("watch queue") << int(WatchQueueView) << "" << "WatchQueueRender" << list << true << int(MovieInfo)
                                     << true;
        QTest::newRow("episode") << int(EpisodeView) << "EpisodeFrame" << "EpisodeRender" << icon << true
                                 << int(EpisodeInfoRender) << false;
        QTest::newRow("purchased episode") << int(PurchasedEpisodeView) << "EpisodeFrame" << "EpisodeRender" << icon << true
                                           << int(EpisodeInfoRender) << false;
        QTest::newRow("purchase episode, detail") << int(PurchaseEpisodeView) << "EpisodeFrame" << "EpisodeRender" << icon
                                                  << true << int(EpisodeInfoRender) << true;
        QTest::newRow("uploads") << int(UgcView) << "UgcFrame"
                                 << "UgcRender" << list << true << int(UgcInfo) << true;
    }

    void views()
    {
        QFETCH(int, maker);
        QFETCH(QString, objectName);
        QFETCH(QString, render);
        QFETCH(int, viewMode);
        QFETCH(bool, uniform);
        QFETCH(int, info);
        QFETCH(bool, detail);
        QWidget parent;
        auto *detailWidget = new QWidget(&parent);
        OrvZuContentInfoFrame *frame = make(Maker(maker), &parent, detailWidget);
        QVERIFY(frame);
        QCOMPARE(frame->parentWidget(), &parent);
        if (!objectName.isEmpty())
            QCOMPARE(frame->objectName(), objectName);
        QCOMPARE(renderName(frame->listView()), render);
        QCOMPARE(int(frame->listView()->viewMode()), viewMode);
        QCOMPARE(frame->listView()->uniformItemSizes(), uniform);
        QCOMPARE(frame->detailWidget(), detail ? detailWidget : nullptr);
        if (detail)
            QCOMPARE(detailWidget->parentWidget(), frame);

        switch (Info(info)) {
        case MovieInfo: {
            auto *movieInfo = qobject_cast<OrvZuMovieInfoWidget *>(frame->infoWidget());
            QVERIFY(movieInfo);
            QCOMPARE(movieInfo->parentWidget(), frame);
            const bool status = maker == SerialOrPurchasedSeasonView || maker == SerialOrPurchasedSeasonViewWithDetail;
            QCOMPARE(movieInfo->statusDataRole(), status ? 84 : 99);
            break;
        }
        case EpisodeInfoRender: {
            OrvRenderWidget *panel = frame->infoRenderWidget();
            QVERIFY(panel);
            QCOMPARE(frame->infoWidget(), panel);
            QVERIFY(panel->hasDynamicLayout());
            auto *itemRender = static_cast<OrvItemRender *>(panel->render());
            QCOMPARE(itemRender->objectName(), QStringLiteral("EpisodeInfoRender"));
            // Only the purchased layout dims episodes that cannot be watched.
            auto *episodeRender = static_cast<OrvItemRender *>(frame->listView()->itemRender());
            episodeRender->reInit();
            QCOMPARE(episodeRender->item(QStringLiteral("not_purchased")) != nullptr, maker != EpisodeView);
            // A missing still: the style's placeholder drawn at its size, as
            // on covers, not its picture stretched over the tile.
            auto *picture = dynamic_cast<OrvImageRenderItem *>(episodeRender->item(QStringLiteral("image")));
            QVERIFY(picture);
            QVERIFY(dynamic_cast<OrvImageDecorator *>(picture->placeholder()));
            break;
        }
        case UgcInfo:
            QVERIFY(qobject_cast<OrvZuUGCInfoWidget *>(frame->infoWidget()));
            QCOMPARE(frame->infoWidget()->parentWidget(), frame);
            break;
        }
    }

    void seasonBannerRenderAndRoulette()
    {
        QWidget parent;
        OrvZuContentInfoFrame *seasons = createSerialSeasonView(&parent);
        auto *compound = qobject_cast<OrvCompoundRender *>(seasons->listView()->itemRender());
        QCOMPARE(compound->parent(), seasons);
        Zu::MovieRouletteFrame *roulette = createMovieRouletteView(&parent);
        QCOMPARE(roulette->listView()->autoScrollMargin(), 0);
        QCOMPARE(roulette->itemRender(), roulette->listView()->itemRender());
    }

    // The grid's first row is a banner: the list's default current row is
    // the first title.
    void nonUniformGridSkipsTheBanner()
    {
        QWidget parent;
        OrvZuContentInfoFrame *frame = createNonUniformMovieView(&parent);
        auto *controller = qobject_cast<Zu::MovieListController *>(frame->listView()->controller());
        QVERIFY(controller);
        FieldModel model(3);
        model.item(0)->setData(true, 89);
        frame->setModel(&model);
        QCOMPARE(controller->defaultCurrentIndex(), model.index(1, 0));
    }

    // Each of the three connections does its work only through the frame's
    // signal: the model's own signals are blocked while its data change.
    void movieInfoFollowsTheFrame()
    {
        QWidget screen;
        screen.resize(1280, 720);
        auto *frame = new OrvZuContentInfoFrame(&screen);
        frame->setGeometry(screen.rect());
        OrvZuMovieInfoWidget *info = addMovieInfoWidget(frame);
        QCOMPARE(frame->infoWidget(), info);
        FieldModel model(3);
        model.item(1)->setData(4.5, 40);
        frame->setModel(&model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        frame->listView()->setFocus();
        QTRY_VERIFY(frame->listView()->hasFocus());
        const QModelIndex second = model.index(1, 0);
        info->setContentIndex(second);
        OrvZuMovieInfoWidgetPrivate *d = OrvZuMovieInfoWidgetPrivate::get(info);
        QCOMPARE(d->ratingValueLabel->text(), QStringLiteral("4.50"));

        model.blockSignals(true);
        model.item(1)->setData(3.25, 40);
        model.item(1)->setData(QStringLiteral("Описание пришло позже"), 44);
        model.blockSignals(false);
        QCOMPARE(d->ratingValueLabel->text(), QStringLiteral("4.50"));
        Q_EMIT frame->dataChanged(second, second);
        QCOMPARE(d->ratingValueLabel->text(), QStringLiteral("3.25"));

        model.blockSignals(true);
        model.item(1)->setData(QStringLiteral("Новое описание серии"), 44);
        model.blockSignals(false);
        Q_EMIT frame->dataFieldChanged(second, 44);
        QCOMPARE(d->descriptionText.text(), QStringLiteral("Новое описание серии"));

        // The list is the name's buddy: with the list focused a new index
        // starts the delay before the name scrolls; a new current row
        // stops it.
        d->nameLabel->setAnimationDelay(60000);
        info->setContentIndex(model.index(2, 0));
        const QList<QTimer *> timers = d->nameLabel->findChildren<QTimer *>();
        auto running = [&timers] {
            return std::any_of(timers.begin(), timers.end(), [](QTimer *timer) { return timer->isActive(); });
        };
        QVERIFY(running());
        Q_EMIT frame->currentChanged(model.index(2, 0));
        QVERIFY(!running());
    }

    // The episode panel's name scrolls only while the list has the focus
    // (its buddy); a new current row stops it.
    void episodePanelFollowsTheFrame()
    {
        QWidget screen;
        screen.resize(1280, 720);
        OrvZuContentInfoFrame *frame = createEpisodeView(&screen);
        frame->setGeometry(screen.rect());
        FieldModel model(3);
        frame->setModel(&model);
        auto *elsewhere = new QWidget(&screen);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());
        OrvRenderWidget *panel = frame->infoRenderWidget();
        panel->setAnimationDelay(60000);
        const QList<QTimer *> timers = panel->findChildren<QTimer *>();
        auto running = [&timers] {
            return std::any_of(timers.begin(), timers.end(), [](QTimer *timer) { return timer->isActive(); });
        };
        panel->setContentIndex(model.index(1, 0));
        QVERIFY(!running());
        frame->listView()->setFocus();
        QTRY_VERIFY(frame->listView()->hasFocus());
        panel->setContentIndex(model.index(1, 0));
        QVERIFY(running());
        Q_EMIT frame->currentChanged(model.index(2, 0));
        QVERIFY(!running());
    }

    void purchaseOptionsWindow()
    {
        QWidget parent;
        ZuSelectorWidget *window = createPurchaseOptionsWindow(&parent);
        QCOMPARE(window->parentWidget(), &parent);
        QVERIFY(window->windowFlags().testFlag(Qt::SubWindow));
        QCOMPARE(window->listView()->objectName(), QStringLiteral("PurchaseOptionsListView"));
        QCOMPARE(window->listView()->itemRender()->objectName(), QStringLiteral("PurchaseOptionRender"));
        QVERIFY(!window->listView()->uniformItemSizes());
        // Without a header the options start at the top; a header comes
        // before them.
        window->setContentsMargins(16, 16, 16, 16);
        window->resize(window->sizeHint());
        window->setHeaderText(QString());
        QCOMPARE(window->listView()->geometry().top(), 16);
        window->setHeaderText(QStringLiteral("Варианты предзаказа"));
        QVERIFY(window->listView()->geometry().top() > 16);
    }

    // The frame takes the given keyboard with its filters.
    void movieSerialSearchView()
    {
        QWidget parent;
        auto *panel = new Zu::KeyboardAndFiltersPanel(&parent);
        OrvZuContentSearchFrame *frame = createMovieSerialSearchView(&parent, panel);
        QCOMPARE(frame->parentWidget(), &parent);
        QCOMPARE(frame->objectName(), QStringLiteral("SearchMovieFrame"));
        QCOMPARE(frame->keyboardPanel(), panel);
        QCOMPARE(frame->listView()->viewMode(), OrvListView::IconMode);
        QCOMPARE(frame->itemRender()->objectName(), QStringLiteral("MovieSerialSearchRender"));
        QVERIFY(frame->isInfoVisible());
    }

    // Exactly two buttons, ACCEPT first.
    void ratingEditor()
    {
        QWidget parent;
        Zu::RatingEditor *editor = createMovieRatingEditor(&parent);
        QCOMPARE(editor->objectName(), QStringLiteral("MovieRatingEditor"));
        QVERIFY(editor->windowFlags().testFlag(Qt::SubWindow));
        QCOMPARE(editor->minRating(), 0);
        QCOMPARE(editor->maxRating(), 10);
        QCOMPARE(customAlignment(editor), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(editor->buttonBox()->buttonCount(), 2);
        QCOMPARE(editor->buttonBox()->indexOfButton(OrvZuStandardButtons::ACCEPT), 0);
        QCOMPARE(editor->buttonBox()->indexOfButton(OrvZuStandardButtons::CANCEL), 1);
    }

    // The arrows are the style's pictures: both drawn beside a middle
    // episode, the size of the picture.
    void episodeInfoWidget()
    {
        QWidget parent;
        parent.resize(1280, 720);
        Zu::EpisodeInfoWidget *strip = createEpisodeInfoWidget(&parent);
        QCOMPARE(strip->parentWidget(), &parent);
        QCOMPARE(strip->backgroundRole(), QPalette::Dark);
        QVERIFY(strip->autoFillBackground());
        FieldModel model(3);
        strip->setModel(&model);
        strip->setCurrentIndex(model.index(1, 0));
        const QPixmap arrow(QStringLiteral(":/style/pix/epginfo/arrow_left.png"));
        QVERIFY(!arrow.isNull());
        QCOMPARE(strip->arrowRect(Qt::LeftEdge).size(), arrow.size());
        QCOMPARE(strip->arrowRect(Qt::RightEdge).size(), arrow.size());
    }

    // The strip shows whole episodes, the current one and its neighbour,
    // each name ending in "…" in its own cell rather than cut by the
    // strip's edge, at both resolutions.
    void episodeStripShowsWholeEpisodes_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void episodeStripShowsWholeEpisodes()
    {
        QFETCH(bool, highDefinition);
        const StyleBundleSwap bundle(QStringLiteral(ORV_STYLE_BUNDLE),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        QWidget parent;
        parent.resize(highDefinition ? QSize(1280, 720) : QSize(720, 576));
        Zu::EpisodeInfoWidget *strip = createEpisodeInfoWidget(&parent);
        QString failed;
        QVERIFY2(applyProgramStyles(&parent, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        FieldModel model(4);
        model.item(2)->setText(QStringLiteral("Серия, в которой все наконец встречаются на вокзале в Твери"));
        strip->setModel(&model);
        strip->setGeometry(0, 0, parent.width(), parent.height() / 2);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        strip->setCurrentIndex(model.index(2, 0));
        QCoreApplication::sendPostedEvents();

        OrvListView *list = strip->listView();
        int shown = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect cell = list->visualRect(model.index(row, 0));
            if (!cell.intersects(list->rect()))
                continue;
            ++shown;
            QVERIFY2(list->rect().contains(cell),
                     qPrintable(QStringLiteral("row %1 at %2..%3 in a strip %4 wide")
                                    .arg(row).arg(cell.left()).arg(cell.right()).arg(list->width())));
        }
        QCOMPARE(shown, 2);
    }
    // Beside the movie information the grid keeps its posters across: three
    // at 1280x720, two at 720x576, however wide the categories' names make
    // their column.
    void movieGridKeepsItsColumnsBesideAnyCategories_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<int>("columns");
        QTest::newRow("1280x720") << true << 3;
        QTest::newRow("720x576") << false << 2;
    }
    void movieGridKeepsItsColumnsBesideAnyCategories()
    {
        QFETCH(bool, highDefinition);
        QFETCH(int, columns);
        const StyleBundleSwap bundle(QStringLiteral(ORV_STYLE_BUNDLE),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        QWidget screen;
        screen.resize(highDefinition ? QSize(1280, 720) : QSize(720, 576));
        auto *window = new OrvZuCategorizedContentWindow(&screen);
        window->setObjectName(QStringLiteral("VodWindow"));
        window->setObjectNameToCategoryPanel(QStringLiteral("Vod_CategoryPanel"));
        OrvZuContentInfoFrame *movies = createNonUniformMovieView(window);
        window->setView(0, movies);
        QStandardItemModel categories;
        for (const char *name : {"Все фильмы", "Документальные", "Научно-популярные и документальные"})
            categories.appendRow(new QStandardItem(QString::fromUtf8(name)));
        window->setCategoryModel(&categories);
        FieldModel titles(8);
        window->setContentModel(0, &titles);
        window->setActiveViewIndex(0);
        window->setGeometry(screen.rect());
        QString failed;
        QVERIFY2(applyProgramStyles(&screen, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCoreApplication::sendPostedEvents();

        // The longest name puts the column at its widest.
        const int safeWidth = screen.width() * 9 / 10;
        QVERIFY(window->categoryPanel()->width() >= safeWidth * window->categoryColumnMaximum() / 100 - 1);
        OrvListView *list = movies->listView();
        const int firstRowTop = list->visualRect(titles.index(0, 0)).top();
        int across = 0;
        for (int row = 0; row < titles.rowCount(); ++row) {
            const QRect cell = list->visualRect(titles.index(row, 0));
            if (cell.top() != firstRowTop)
                break;
            QVERIFY2(list->rect().contains(cell), qPrintable(QStringLiteral("poster %1 at %2..%3 in a grid %4 wide")
                                                                  .arg(row).arg(cell.left()).arg(cell.right()).arg(list->width())));
            ++across;
        }
        QVERIFY2(across == columns, qPrintable(QStringLiteral("%1 posters across a grid %2 wide").arg(across).arg(list->width())));
    }
    // The roulette's poster and its information stand apart: the poster's
    // frame never touches the text beside it.
    void roulettePosterKeepsOffItsInformation_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void roulettePosterKeepsOffItsInformation()
    {
        QFETCH(bool, highDefinition);
        const StyleBundleSwap bundle(QStringLiteral(ORV_STYLE_BUNDLE),
                                     QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition));
        QVERIFY(bundle.isInPlace());
        QWidget screen;
        screen.resize(highDefinition ? QSize(1280, 720) : QSize(720, 576));
        Zu::MovieRouletteFrame *frame = createMovieRouletteView(&screen);
        FieldModel titles(3);
        frame->setModel(&titles);
        frame->setGeometry(screen.rect());
        QString failed;
        QVERIFY2(applyProgramStyles(&screen, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCoreApplication::sendPostedEvents();

        OrvListView *list = frame->listView();
        QWidget *info = frame->infoWidget();
        QVERIFY(info && info->isVisible());
        const QRect poster = list->visualRect(titles.index(0, 0)).translated(list->mapTo(frame, QPoint()));
        const int gap = info->geometry().left() - poster.right() - 1;
        QVERIFY2(gap >= (highDefinition ? 16 : 12),
                 qPrintable(QStringLiteral("poster to %1, information from %2").arg(poster.right()).arg(info->x())));
    }
};

QTEST_MAIN(tst_VodViewFactory)
#include "tst_vodviewfactory.moc"
