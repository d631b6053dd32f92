// Pages of the VOD views as the factory makes them, in the "views" group:
// the movie grid with the movie information beside it, the episode grid
// with its panel, the bought movies, an empty grid, and the episode strip
// of the playback window. Records are the VOD module's own, with long
// Cyrillic and Latin names; their pictures are the demo operator's, served
// by the platform simulator and fetched back.

#include "gallery.h"

#include "demomedia.h"

#include "catalogue/views/vodviewfactory.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/vodmodel.h"
#include "platform/typed/sdppricelist.h"
#include "toolkit/orvlistview.h"
#include "vod/orvpurchaseoption.h"
#include "vodsourcedouble.h"
#include "widgets/composites/episodeinfowidget.h"
#include "widgets/moviecardmodelaccess.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QFileInfo>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// One of the demo operator's pictures, served under /vod/posters/ as the
// lists' picture folder holds it.
QString vodPagesPicture(const QString &file, DemoMedia::Kind kind, int id)
{
    return Gallery::servedFile(QStringLiteral("/vod/posters/") + file, Gallery::demoPictureBytes(kind, id));
}

// The VOD source of the pages: descriptions, durations, genres and
// availability from the records themselves.
class VodPagesSource : public VodSourceDouble
{
public:
    QVariant description(const OrvDataStorageItem &movie, const QModelIndex &) override
    {
        return movie.valueAsString("description");
    }
    int duration(const OrvDataStorageItem &movie) const override { return movie.valueAsInt("duration"); }
    QTime roundedDuration(const OrvDataStorageItem &movie) const override
    {
        const int minutes = movie.valueAsInt("duration") / 60;
        return minutes > 0 ? QTime(minutes / 60, minutes % 60) : QTime();
    }
    QStringList movieGenreNames(const OrvDataStorageItem &movie) const override
    {
        return movie.valueAsString("genres").split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    bool isMovieAvailableForView(const OrvDataStorageItem &movie) const override { return movie.valueAsBool("bought"); }
};

struct VodPagesTitle
{
    const char *name;
    const char *genres;
    int year;
    const char *country;
    int minutes;
    const char *imdb;
    const char *kinop;
    const char *description;
};

const VodPagesTitle vodPagesTitles[] = {
    {"Северная музыка: история одного хора", "Драма,Музыкальный", 2021, "Россия, Норвегия", 112, "7.4", "7.9",
     "Зимой 1974 года в маленький северный посёлок приезжает молодая учительница музыки. Школа почти пуста, рояль "
     "расстроен, а до ближайшего города — двести километров по льду. Она собирает хор из рыбаков, их детей и стариков."},
    {"Отель «Гранд Будапешт»", "Комедия,Драма", 2014, "США, Германия", 99, "8.1", "7.9",
     "Приключения легендарного консьержа знаменитого европейского отеля между войнами и юного портье, ставшего его "
     "самым верным другом."},
    {"Брат 2", "Боевик,Криминал", 2000, "Россия", 127, "7.9", "8.2",
     "Данила Багров едет в Америку, чтобы помочь брату погибшего друга. Чикаго, снег и музыка девяностых."},
    {"Интерстеллар", "Фантастика,Приключения", 2014, "США, Великобритания", 169, "8.7", "8.6",
     "Команда исследователей отправляется через червоточину в космосе, чтобы спасти человечество."},
    {"Очень длинное название фильма, которое не поместится ни в одну строку обложки & %1", "Комедия", 2023, "Россия",
     95, "", "6.1", ""},
    {"Мельница на Волге", "Документальный", 2019, "Россия", 58, "", "", "Фильм о реставрации старой водяной мельницы."},
    {"Амели", "Мелодрама,Комедия", 2001, "Франция", 122, "8.3", "7.9",
     "Живущая в мире своих фантазий Амели решает помогать людям и по пути находит любовь."},
    {"Ирония судьбы, или С лёгким паром!", "Комедия,Мелодрама", 1975, "СССР", 184, "8.2", "8.2",
     "Новогодняя история о том, как одна баня и одна ошибка адреса меняют жизнь двух людей."},
};

OrvDataStorageItem vodPagesRecord(const char *kind, int id, const QString &name)
{
    OrvDataStorageItem item = VodSourceDouble::record(kind, id, name);
    item.insert("al", 3);
    return item;
}

// The movies, their posters fetched from the simulator; the folder of the
// fetched files is the model's image prefix.
QList<OrvDataStorageItem> vodPagesMovies(QString *imagePrefix, int count)
{
    QList<OrvDataStorageItem> movies;
    int id = 700;
    for (const VodPagesTitle &title : vodPagesTitles) {
        if (movies.size() == count)
            break;
        const QString name = QString::fromUtf8(title.name);
        OrvDataStorageItem item = vodPagesRecord("film", id, name);
        const QString poster = vodPagesPicture(QStringLiteral("%1.png").arg(id), DemoMedia::Poster, id);
        if (!poster.isEmpty()) {
            item.insert("logo", QFileInfo(poster).fileName());
            *imagePrefix = QStringLiteral("file://") + QFileInfo(poster).path() + QLatin1Char('/');
        }
        item.insert("genres", QString::fromUtf8(title.genres));
        item.insert("year", title.year);
        item.insert("country", QString::fromUtf8(title.country));
        item.insert("duration", title.minutes * 60);
        if (*title.imdb)
            item.insert("imdbR", QString::fromLatin1(title.imdb));
        if (*title.kinop)
            item.insert("kinopR", QString::fromLatin1(title.kinop));
        item.insert("rating", 3.5 + (id % 3) * 0.5);
        item.insert("description", QString::fromUtf8(title.description));
        item.insert("bought", id % 2 == 0);
        movies << item;
        ++id;
    }
    return movies;
}

Zu::VodModel *vodPagesModel(QWidget *page, const QList<OrvDataStorageItem> &items, const QString &imagePrefix)
{
    auto *source = new VodPagesSource;
    source->setParent(page);
    auto *model = new Zu::VodModel(page);
    model->setDataSource(source);
    model->setImagePath(imagePrefix);
    model->setScreenshotPath(imagePrefix);
    model->setContentItems(items);
    model->updateData();
    return model;
}

// The VOD screen's categories.
QStandardItemModel *vodPagesCategories(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const struct { const char *name; int count; } rows[] = {
        {"Новинки", 8}, {"Мои покупки", 5}, {"Сериалы", 2}, {"Документальные и познавательные фильмы для всей семьи", 17},
        {"Детям", 0}};
    int id = 1;
    for (const auto &row : rows) {
        auto *item = new QStandardItem(QString::fromUtf8(row.name));
        item->setData(id++, OrvZuCategoryPanel::CategoryIdRole);
        item->setData(row.count, 33);
        model->appendRow(item);
    }
    return model;
}

// The frame as view 0 of the VOD screen's window, its row current and the
// focus on it once the styles are on.
void vodPagesShow(QWidget *page, const Screen &, OrvZuContentInfoFrame *frame, QAbstractItemModel *model, int row,
                  int category = 0)
{
    auto *window = new OrvZuCategorizedContentWindow(page);
    // Named as the VOD screens name it.
    window->setObjectName(QStringLiteral("VodWindow"));
    window->setGeometry(page->rect());
    window->setAutoFillBackground(true);
    window->setCategoryModel(vodPagesCategories(window));
    frame->setParent(window);
    // Pictures at once, not after the pause that spares them while scrolling.
    frame->listView()->setImageLoadingDelay(0);
    frame->listView()->setAutoSelectionDelay(0);
    window->setView(0, frame);
    window->setContentModel(0, model);
    window->setCategoryHeader(QStringLiteral("ВИДЕОТЕКА"), QStringLiteral("Категории"));
    window->setShowCategoryInHeader(true);
    window->setShowCounterInSubHeader(true);
    window->setActiveViewIndex(0);
    window->setCurrentCategoryIndex(window->categoryModel()->index(category, 0));
    window->setInfoText(QStringLiteral("В этой категории пока нет фильмов"));
    window->setInfoTextVisible(window->isActiveViewEmpty());
    window->show();
    Gallery::afterStyles([page, window, model, row] {
        if (row < model->rowCount())
            window->setCurrentContentIndex(model->index(row, 0));
        // An empty category keeps the focus in the column, as the module does.
        window->setState(model->rowCount() > 0 ? 1 : 0);
        // The posters, as the box shows them a moment after the list opens.
        Gallery::loadListPictures(page);
    });
}

void movieListPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    QString prefix;
    Zu::VodModel *model = vodPagesModel(page, vodPagesMovies(&prefix, 8), prefix);
    vodPagesShow(page, screen, createNonUniformMovieView(page), model, 0);
}

void movieListLongNamePage(QWidget *page, const Screen &screen)
{
    QString prefix;
    Zu::VodModel *model = vodPagesModel(page, vodPagesMovies(&prefix, 8), prefix);
    vodPagesShow(page, screen, createMovieView(page), model, 4);
}

void movieListEmptyPage(QWidget *page, const Screen &screen)
{
    vodPagesShow(page, screen, createMovieView(page), vodPagesModel(page, {}, QString()), 0, 4);
}

// The episodes of a season: numbers, pictures and new marks.
QList<OrvDataStorageItem> vodPagesEpisodes(QString *imagePrefix)
{
    const char *names[] = {"Пилот", "Зима близко", "Серия, в которой все наконец встречаются на вокзале в Твери",
                           "Возвращение", "Долгая ночь", "Финал сезона"};
    QList<OrvDataStorageItem> episodes;
    int number = 1;
    for (const char *name : names) {
        const int id = 800 + number;
        OrvDataStorageItem item = vodPagesRecord("film", id, QString::fromUtf8(name));
        const QString still = vodPagesPicture(QStringLiteral("episode-%1.png").arg(id), DemoMedia::Programme, id);
        if (!still.isEmpty()) {
            item.insert("logo2", QFileInfo(still).fileName());
            *imagePrefix = QStringLiteral("file://") + QFileInfo(still).path() + QLatin1Char('/');
        }
        item.insert("orderNumber", number);
        item.insert("duration", (42 + number) * 60);
        item.insert("imdbR", QStringLiteral("8.%1").arg(number));
        item.insert("description",
                    QStringLiteral("Серия %1. Герои возвращаются в город, где всё началось; старый друг приносит "
                                   "новость, которая меняет всё.")
                        .arg(number));
        item.insert("bought", number < 4);
        if (number == 6)
            item.insert("nextEpisode", true);
        episodes << item;
        ++number;
    }
    return episodes;
}

void episodeListPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    QString prefix;
    const QList<OrvDataStorageItem> episodes = vodPagesEpisodes(&prefix);
    vodPagesShow(page, screen, createEpisodeView(page), vodPagesModel(page, episodes, prefix), 2, 2);
}

void purchasedEpisodeListPage(QWidget *page, const Screen &screen)
{
    QString prefix;
    const QList<OrvDataStorageItem> episodes = vodPagesEpisodes(&prefix);
    vodPagesShow(page, screen, createPurchasedEpisodeView(page), vodPagesModel(page, episodes, prefix), 0, 1);
}

void purchasedPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    QString prefix;
    Zu::VodModel *model = vodPagesModel(page, vodPagesMovies(&prefix, 5), prefix);
    vodPagesShow(page, screen, createPurchasedView(page, nullptr), model, 1, 1);
}

// The card model of the shown episode: it may be watched.
class VodPagesEpisodeCard : public Zu::MovieCardModelAccess
{
public:
    using Zu::MovieCardModelAccess::MovieCardModelAccess;
    void setWidget(QWidget *) override {}
    void setMaxButtonTextWidth(int) override {}
    void setMovie(const OrvDataStorageItem &) override {}
    void rebuild() override {}
    int contentType() const override { return 1; }
    QString lastPurchaseOptionsCode() const override { return QString(); }
    Orv::PurchaseOption purchaseOptionForButton(int) const override { return Orv::PurchaseOption(); }
    QList<Orv::PurchaseOption> purchaseOptions() const override { return {}; }
    QList<Sdp::PriceList> preorderOptions() const override { return {}; }
    bool isButtonModeForPreorder() const override { return false; }
    bool hasTrailerButton() const override { return false; }
    bool hasPreorderButton() const override { return false; }
    bool hasPreorderCancelButton() const override { return false; }
    bool hasViewButton() const override { return true; }
    bool hasView3dButton() const override { return false; }
    bool hasFirstPurchaseButton() const override { return false; }
    bool hasSecondPurchaseButton() const override { return false; }
    bool hasPurchaseOptionsButton() const override { return true; }
    bool hasPurchaseOptionsCodeButton() const override { return false; }
    OrvButton *firstPurchaseButton() const override { return nullptr; }
    OrvButton *secondPurchaseButton() const override { return nullptr; }
    QString viewButtonText() const override { return QStringLiteral("Смотреть"); }
    QString view3dButtonText() const override { return QString(); }
    QString preorderButtonText() const override { return QString(); }
};


void episodeInfoPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *video = Gallery::createVideoStill(page);
    video->setGeometry(page->rect());
    QString prefix;
    Zu::VodModel *model = vodPagesModel(page, vodPagesEpisodes(&prefix), prefix);
    Zu::EpisodeInfoWidget *strip = createEpisodeInfoWidget(page);
    strip->listView()->setAutoSelectionDelay(0);
    // As high as the playback window makes its information panel.
    strip->setGeometry(0, 0, page->width(), screen.px(330));
    strip->setModel(model);
    strip->setPresentationModel(new VodPagesEpisodeCard(page));
    strip->setFocus();
    Gallery::afterStyles([strip, model] { strip->setCurrentIndex(model->index(2, 0)); });
}

Gallery::GroupPages vodViewPages()
{
    return {
        {QStringLiteral("views-vod-movies"), movieListPage},
        {QStringLiteral("views-vod-movies-long-name"), movieListLongNamePage},
        {QStringLiteral("views-vod-movies-empty"), movieListEmptyPage},
        {QStringLiteral("views-vod-episodes"), episodeListPage},
        {QStringLiteral("views-vod-episodes-purchased"), purchasedEpisodeListPage},
        {QStringLiteral("views-vod-purchased"), purchasedPage},
        {QStringLiteral("views-vod-episode-strip"), episodeInfoPage},
    };
}

const bool vodViewPagesRegistered = Gallery::registerPageGroup("views", vodViewPages);

} // namespace

Zu::VodModel *Gallery::episodeModel(QWidget *page)
{
    QString prefix;
    const QList<OrvDataStorageItem> episodes = vodPagesEpisodes(&prefix);
    return vodPagesModel(page, episodes, prefix);
}

Zu::MovieCardModelAccess *Gallery::episodeCard(QObject *parent)
{
    return new VodPagesEpisodeCard(parent);
}
