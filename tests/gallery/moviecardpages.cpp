// Pages of the movie card: a movie, a season and an episode with long
// Cyrillic and Latin titles, in the buttons mode and scrolled, their
// posters the demo operator's, in the "views" group. The card's
// presentation model is a stand-in that shows the buttons a VOD screen
// would choose for each case.

#include "gallery.h"

#include "demomedia.h"

#include "catalogue/views/moviecardfactory.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "vod/orvpurchaseoption.h"
#include "widgets/moviecardmodelaccess.h"
#include "widgets/composites/orvzumoviedetailswindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTime>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

enum MovieCardPageKind {
    MovieCardPageMovie,
    MovieCardPagePurchase,
    MovieCardPageSeason,
    MovieCardPageEpisode,
    MovieCardPageEmpty
};

// The buttons a VOD screen's card model would show for each kind.
class MovieCardPageModel : public Zu::MovieCardModelAccess
{
public:
    explicit MovieCardPageModel(MovieCardPageKind kind, QObject *parent) : Zu::MovieCardModelAccess(parent), m_kind(kind) { }

    bool isButtonModeForPreorder() const override { return m_kind == MovieCardPageSeason; }
    bool hasTrailerButton() const override { return m_kind != MovieCardPageEmpty && m_kind != MovieCardPageEpisode; }
    bool hasPreorderButton() const override { return m_kind == MovieCardPageSeason; }
    bool hasPreorderCancelButton() const override { return false; }
    bool hasViewButton() const override { return m_kind == MovieCardPageMovie || m_kind == MovieCardPageEpisode; }
    bool hasView3dButton() const override { return m_kind == MovieCardPageMovie; }
    bool hasFirstPurchaseButton() const override { return m_kind == MovieCardPagePurchase; }
    bool hasSecondPurchaseButton() const override { return m_kind == MovieCardPagePurchase; }
    bool hasPurchaseOptionsButton() const override { return m_kind == MovieCardPagePurchase; }
    bool hasPurchaseOptionsCodeButton() const override { return m_kind == MovieCardPageEmpty; }
    OrvButton *firstPurchaseButton() const override { return &m_first; }
    OrvButton *secondPurchaseButton() const override { return &m_second; }
    QString viewButtonText() const override
    {
        return m_kind == MovieCardPageEpisode ? QStringLiteral("Продолжить с 00:42:10") : QStringLiteral("Смотреть");
    }
    QString view3dButtonText() const override { return QStringLiteral("Смотреть в 3D"); }
    QString preorderButtonText() const override { return QStringLiteral("Предзаказ сезона за 449 ₽"); }

    void setWidget(QWidget *) override { }
    void setMaxButtonTextWidth(int) override { }
    void setMovie(const OrvDataStorageItem &) override { Q_EMIT buttonsUpdated(); }
    void rebuild() override { Q_EMIT buttonsUpdated(); }
    int contentType() const override { return m_kind == MovieCardPageSeason ? 2 : 1; }
    QString lastPurchaseOptionsCode() const override { return QString(); }
    Orv::PurchaseOption purchaseOptionForButton(int) const override { return Orv::PurchaseOption(); }
    QList<Orv::PurchaseOption> purchaseOptions() const override { return {}; }
    QList<Sdp::PriceList> preorderOptions() const override { return {}; }

private:
    MovieCardPageKind m_kind;
    mutable OrvButton m_first{125, QStringLiteral("Купить за 399 ₽")};
    mutable OrvButton m_second{126, QStringLiteral("Аренда на 48 ч, 99 ₽")};
};

// Hands the controller the page's stand-in for as long as the page lives.
class MovieCardPageModels : public Zu::MovieCardModelFactory
{
public:
    MovieCardPageKind kind = MovieCardPageMovie;
    Zu::MovieCardModelAccess *createMovieCardModel() override { return new MovieCardPageModel(kind, nullptr); }
};

MovieCardPageModels &movieCardPageModels()
{
    static MovieCardPageModels models;
    Zu::MovieCardModelFactory::setInstance(&models);
    return models;
}

// The large poster as the card's model names it: the movie's picture in
// the movie lists' folder, one of the demo operator's posters there.
QString movieCardPoster(int id)
{
    const QString file =
        Gallery::servedFile(QStringLiteral("/vod/posters/m%1.png").arg(id), Gallery::demoPictureBytes(DemoMedia::Poster, id));
    return file.isEmpty() ? QString() : QStringLiteral("file://") + file;
}

OrvFormattedText movieCardHeaded(const QString &header, const QString &text)
{
    OrvFormattedText formatted;
    formatted.text = header + QLatin1Char(' ') + text;
    return formatted;
}

QStandardItemModel *movieCardModel(QObject *parent, MovieCardPageKind kind)
{
    auto *model = new QStandardItemModel(parent);
    auto *row = new QStandardItem;
    QString poster;
    switch (kind) {
    case MovieCardPageMovie:
    case MovieCardPagePurchase:
        row->setText(QStringLiteral("Мельница на Волге: история одного семейства, рассказанная через три поколения"));
        row->setData(QStringLiteral("Драма, мелодрама, семейный"), 34);
        row->setData(2021, 35);
        row->setData(QStringLiteral("Россия, Франция"), 36);
        row->setData(7.84, 40);
        row->setData(QStringLiteral("12+"), 50);
        row->setData(7.1, 69);
        row->setData(7.6, 70);
        row->setData(QTime(1, 52), 71);
        row->setData(kind == MovieCardPagePurchase ? QStringLiteral("Покупка или аренда на 48 часов")
                                                   : QStringLiteral("Доступен по подписке «Кино & сериалы» до 31 декабря"),
                     84);
        poster = movieCardPoster(1001);
        break;
    case MovieCardPageSeason:
        row->setText(QStringLiteral("National Geographic Wild: Secrets of the Deep Ocean — Сезон 4"));
        row->setData(QStringLiteral("Документальный, природа"), 34);
        row->setData(2027, 35);
        row->setData(QStringLiteral("США, Великобритания"), 36);
        row->setData(8.3, 69);
        row->setData(8.1, 70);
        row->setData(QStringLiteral("6+"), 50);
        row->setData(QStringLiteral("Премьера 14 февраля, 10 серий. Доступен предзаказ"), 84);
        poster = movieCardPoster(101);
        break;
    case MovieCardPageEpisode:
        row->setText(QStringLiteral("Серия 7. Возвращение домой, или Что случилось на старой мельнице в ту ночь"));
        row->setData(QStringLiteral("Драма, детектив"), 34);
        row->setData(2024, 35);
        row->setData(QStringLiteral("Россия"), 36);
        row->setData(QStringLiteral("16+"), 50);
        row->setData(QTime(0, 48), 71);
        row->setData(QStringLiteral("Сезон 2 · Вы остановились на 00:42:10"), 84);
        // An episode shows its season's cover.
        poster = movieCardPoster(102);
        break;
    case MovieCardPageEmpty:
        row->setText(QStringLiteral("Без названия"));
        break;
    }
    if (kind != MovieCardPageEmpty) {
        row->setData(Gallery::sampleArticle() + QLatin1Char(' ') + Gallery::sampleArticle(), 44);
        row->setData(QVariant::fromValue(movieCardHeaded(QStringLiteral("В ролях:"),
                                                         QStringLiteral("Анна Королёва, Михаил Лебедев, John Carter, "
                                                                        "Sophie Durand, Пётр Соколов"))),
                     86);
        row->setData(QVariant::fromValue(movieCardHeaded(QStringLiteral("Режиссёр:"), QStringLiteral("Александр Петров"))),
                     87);
    }
    row->setData(poster, 55);
    row->setData(kind == MovieCardPageEpisode, 90);
    model->appendRow(row);
    return model;
}

// The card over the page's row, made and wired by its makers.
OrvZuMovieDetailsWindow *showMovieCard(QWidget *page, const Screen &screen, MovieCardPageKind kind)
{
    Gallery::inRussian(page);
    movieCardPageModels().kind = kind;
    QStandardItemModel *model = movieCardModel(page, kind);
    OrvZuMovieDetailsWindow *window = createMovieDetailsWindow(page);
    window->setGeometry(page->rect().adjusted(screen.px(60), screen.px(40), -screen.px(60), -screen.px(40)));
    auto *controller = createMovieActionController(window, nullptr, model);
    controller->setParent(window);
    window->setContentIndex(model->index(0, 0));
    controller->setCurrentIndex(model->index(0, 0));
    Gallery::afterStyles([window] {
        window->open();
    });
    return window;
}

void movieCardMoviePage(QWidget *page, const Screen &screen)
{
    showMovieCard(page, screen, MovieCardPageMovie);
}

void movieCardPurchasePage(QWidget *page, const Screen &screen)
{
    showMovieCard(page, screen, MovieCardPagePurchase);
}

void movieCardSeasonPage(QWidget *page, const Screen &screen)
{
    showMovieCard(page, screen, MovieCardPageSeason);
}

void movieCardEpisodePage(QWidget *page, const Screen &screen)
{
    showMovieCard(page, screen, MovieCardPageEpisode);
}

void movieCardEmptyPage(QWidget *page, const Screen &screen)
{
    showMovieCard(page, screen, MovieCardPageEmpty);
}

// ABOUT_MOVIE pressed: the information scrolled by three steps.
void movieCardScrolledPage(QWidget *page, const Screen &screen)
{
    OrvZuMovieDetailsWindow *window = showMovieCard(page, screen, MovieCardPageMovie);
    Gallery::afterStyles([window] {
        // The information reads its row once it is on screen.
        window->window()->show();
        QCoreApplication::processEvents();
        window->setMode(OrvZuDetailsWindow::ScrollMode);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &down);
        }
    });
}

Gallery::GroupPages movieCardPages()
{
    return {{QStringLiteral("views-moviecard-movie"), movieCardMoviePage},
            {QStringLiteral("views-moviecard-purchase"), movieCardPurchasePage},
            {QStringLiteral("views-moviecard-season-preorder"), movieCardSeasonPage},
            {QStringLiteral("views-moviecard-episode"), movieCardEpisodePage},
            {QStringLiteral("views-moviecard-empty"), movieCardEmptyPage},
            {QStringLiteral("views-moviecard-movie-scrolled"), movieCardScrolledPage}};
}

const bool movieCardPagesRegistered = Gallery::registerPageGroup("views", movieCardPages);

} // namespace
