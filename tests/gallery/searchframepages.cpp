// Pages of the search and karaoke frames in the categorized window, as the
// search, movie search and karaoke screens set them up: typed text with
// results, nothing found, the filter list, a playlist with its row editor
// open and moving, in the "views" group.

#include "gallery.h"

#include "demomedia.h"

#include "catalogue/episodelayouts.h"
#include "catalogue/menulayouts.h"
#include "catalogue/messagelayouts.h"
#include "catalogue/views/searchframefactory.h"
#include "models/orvstandarditem.h"
#include "models/orvzusearchmodel.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlistview.h"
#include "toolkit/renders.h"
#include "widgets/composites/keyboardandfilterspanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/composites/zukaraokeframe.h"
#include "widgets/composites/zukaraokesearchframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/zulisteditor.h"

#include <functional>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;
using SB = OrvZuStandardButtons;

// Runs the step once the page's window has the focus, as keys would come:
// the editor takes the focus only while shown. Polled on every pass of the
// event loop, so that the step runs before the page is drawn.
void whenPageActive(QWidget *widget, std::function<void()> step, QDeadlineTimer deadline = QDeadlineTimer(3000))
{
    QTimer::singleShot(0, widget, [widget, step = std::move(step), deadline]() mutable {
        if (!deadline.hasExpired() && QGuiApplication::focusWindow() != widget->window()->windowHandle()) {
            whenPageActive(widget, std::move(step), deadline);
            return;
        }
        step();
    });
}

QStandardItemModel *searchPagesCategories(QObject *parent, const QList<QPair<QString, int>> &rows)
{
    auto *model = new QStandardItemModel(parent);
    int id = 1;
    for (const auto &row : rows) {
        auto *item = new QStandardItem(row.first);
        item->setData(id++, OrvZuCategoryPanel::CategoryIdRole);
        item->setData(row.second, 33);
        model->appendRow(item);
    }
    return model;
}

// Names on the left, what they are on the right (role 32).
QStandardItemModel *searchPagesResults(QObject *parent, const QList<QPair<QString, QString>> &rows)
{
    auto *model = new QStandardItemModel(parent);
    for (const auto &row : rows) {
        auto *item = new QStandardItem(row.first);
        item->setData(row.second, 32);
        item->setData(row.second + QStringLiteral(" — ") + row.first, 36);
        model->appendRow(item);
    }
    return model;
}

struct SearchPagesFound
{
    const char *name;
    bool programme;
    const char *description;
};

// Rows as the search model gives them (name, picture, kind, description),
// each with a picture of the demo operator: a poster for a film, a
// programme picture for a programme.
QStandardItemModel *searchPagesFound(QObject *parent, const QList<SearchPagesFound> &rows)
{
    auto *model = new QStandardItemModel(parent);
    int id = 300;
    for (const SearchPagesFound &row : rows) {
        ++id;
        auto *item = new QStandardItem(QString::fromUtf8(row.name));
        item->setData(QString::fromUtf8(row.name), OrvZuSearchModel::NameRole);
        item->setData(row.programme ? OrvZuSearchModel::ProgramKind : OrvZuSearchModel::MovieKind, OrvZuSearchModel::KindRole);
        item->setData(QString::fromUtf8(row.description), OrvZuSearchModel::DescriptionRole);
        const QString file = Gallery::servedFile(
            (row.programme ? QStringLiteral("/epg/pictures/p%1.png") : QStringLiteral("/vod/posters/m%1.png")).arg(id),
            Gallery::demoPictureBytes(row.programme ? DemoMedia::Programme : DemoMedia::Poster, id));
        if (!file.isEmpty())
            item->setData(QStringLiteral("file://") + file, OrvZuSearchModel::PictureRole);
        model->appendRow(item);
    }
    return model;
}

OrvZuCategorizedContentWindow *searchPagesWindow(QWidget *page, const QString &header, QAbstractItemModel *categories)
{
    auto *window = new OrvZuCategorizedContentWindow(page);
    window->setGeometry(page->rect());
    window->setAutoFillBackground(true);
    window->setCategoryModel(categories);
    window->setCategoryHeader(header, QStringLiteral("Категории"));
    window->setRightKeyAvailable(false);
    window->enableArrowHints();
    return window;
}

// The search screen: a frame with its keyboard as content view 0, its
// results drawn as the search module draws them.
void searchPagesContentSearch(QWidget *page, const QString &text, QStandardItemModel *results)
{
    Gallery::inRussian(page);
    int programmes = 0;
    for (int row = 0; row < results->rowCount(); ++row)
        programmes += results->index(row, 0).data(OrvZuSearchModel::KindRole).toInt() == OrvZuSearchModel::ProgramKind;
    OrvZuCategorizedContentWindow *window =
        searchPagesWindow(page, QCoreApplication::translate("OrvZuSearchModule", "SEARCH"),
                          searchPagesCategories(page, {{QStringLiteral("Все"), results->rowCount()},
                                                       {QStringLiteral("Передачи"), programmes},
                                                       {QStringLiteral("Фильмы"), results->rowCount() - programmes}}));
    OrvZuContentSearchFrame *frame =
        createContentSearchFrame(window, initSearchResultRender, QStringLiteral("SearchResultRender"));
    results->setParent(window);
    window->setView(0, frame);
    window->setContentModel(0, results);
    window->setActiveViewIndex(0);
    window->setCurrentCategoryIndex(window->categoryModel()->index(0, 0));
    frame->setText(text);
    frame->setInfoText(results->rowCount() == 0
                           ? QStringLiteral("Поиск по введенным ключевым словам не дал результатов.")
                           : QString());
    frame->setInfoVisible(results->rowCount() == 0);
    window->show();
    Gallery::afterStyles([window, frame] {
        window->setState(1);
        frame->keyboardPanel()->keyboard()->setCurrentButton(1, 3);
        frame->setCurrentIndexToFirst();
        Gallery::loadListPictures(window->window());
    });
}

void searchFrameResultsPage(QWidget *page, const Screen &)
{
    searchPagesContentSearch(
        page, QStringLiteral("Моск"),
        searchPagesFound(
            page, {{"Москва слезам не верит", false, "1979, СССР"},
                   {"Moscow on the Hudson", false, "1984, США"},
                   {"Новости. Москва и Подмосковье: главное за день, прогноз погоды и обстановка на дорогах", true, "19:00"},
                   {"Москва — Кассиопея", false, "1973, СССР"},
                   {"Московская сага", false, "2004, Россия"},
                   {"Мосфильм: 100 лет", true, "21:30"}}));
}

void searchFrameNothingFoundPage(QWidget *page, const Screen &)
{
    searchPagesContentSearch(page, QStringLiteral("Zzyzx Road"), searchPagesFound(page, {}));
}

// The movie search: the keyboard with its filters, the results beside it.
void searchFrameFiltersPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    OrvZuCategorizedContentWindow *window =
        searchPagesWindow(page, QStringLiteral("ПОИСК ФИЛЬМОВ"), searchPagesCategories(page, {}));
    auto *filters = new OrvStandardItemModel(window);
    auto *panel = new Zu::KeyboardAndFiltersPanel;
    panel->setFiltersModel(filters);
    const struct { const char *name; bool checked; int count; } rows[] = {
        {"Актёры", true, 12}, {"Режиссёр", false, 0}, {"Название фильма или сериала", true, 3}};
    for (const auto &row : rows) {
        OrvStandardItem item(QString::fromUtf8(row.name));
        item.insert(Qt::CheckStateRole, row.checked);
        item.insert(34, row.count);
        item.setFlags(item.flags() | Qt::ItemIsUserCheckable);
        filters->addItemWithSignal(item);
    }
    auto *frame = new OrvZuContentSearchFrame(panel, window);
    frame->setObjectName(QStringLiteral("SearchMovieFrame"));
    frame->setItemRender(Renders::createRender(frame, initListPageRender, QStringLiteral("ListPageRender")));
    window->setView(3, frame);
    window->setContentModel(
        3, searchPagesResults(window, {{QStringLiteral("Брат"), QStringLiteral("Фильм")},
                                       {QStringLiteral("Брат 2"), QStringLiteral("Фильм")},
                                       {QStringLiteral("Brothers in Arms: The Long Road Home, Director's Cut"),
                                        QStringLiteral("Сериал")}}));
    window->setActiveViewIndex(3);
    // As the movie search: no categories, the keys and results take their room.
    window->setLeftKeyAvailable(false);
    window->categoryPanel()->hide();
    frame->setText(QStringLiteral("Бра"));
    window->show();
    Gallery::afterStyles([window, panel] {
        window->setState(1);
        panel->filtersView()->setFocus();
    });
}

QStandardItemModel *searchPagesSongs(QObject *parent, int count)
{
    const QList<QPair<QString, QString>> songs{
        {QStringLiteral("Пора домой"), QStringLiteral("Сектор Газа")},
        {QStringLiteral("Dancing Queen"), QStringLiteral("ABBA")},
        {QStringLiteral("Группа крови"), QStringLiteral("Кино")},
        {QStringLiteral("Bohemian Rhapsody (Remastered 2011, Full Length Version)"), QStringLiteral("Queen")},
        {QStringLiteral("Надежды маленький оркестрик под управлением любви"), QStringLiteral("Булат Окуджава")},
        {QStringLiteral("Yesterday"), QStringLiteral("The Beatles")},
        {QStringLiteral("Кукла колдуна"), QStringLiteral("Король и Шут")},
    };
    QList<QPair<QString, QString>> rows;
    for (int i = 0; i < count; ++i)
        rows << qMakePair(songs.at(i % songs.size()).first, songs.at(i % songs.size()).second);
    return searchPagesResults(parent, rows);
}

OrvZuCategorizedContentWindow *searchPagesKaraokeWindow(QWidget *page)
{
    Gallery::inRussian(page);
    OrvZuCategorizedContentWindow *window = searchPagesWindow(page, QCoreApplication::translate("ZuKaraokeModule", "KARAOKE"),
                             searchPagesCategories(page, {{QStringLiteral("Все (по исполнителям)"), 1520},
                                                          {QStringLiteral("Все (по названию)"), 1520},
                                                          {QStringLiteral("Плейлист"), 7},
                                                          {QStringLiteral("Поиск"), 0},
                                                          {QStringLiteral("Рок"), 310},
                                                          {QStringLiteral("Pop"), 402}}));
    // Named as the karaoke screen names it, for its style.
    window->setObjectName(QStringLiteral("KaraokeWindow"));
    window->setObjectNameToCategoryPanel(QStringLiteral("Karaoke_CategoryPanel"));
    return window;
}

template<typename Frame>
void searchPagesSetUpKaraoke(Frame *frame)
{
    frame->setItemRender(Renders::createRender(frame, initKaraokeRender, QStringLiteral("KaraokeRender")));
    frame->setEditorItemRender(Renders::createRender(frame, initKaraokeRender, QStringLiteral("KaraokeRender")));
}

// The playlist with the editor over its third song, open or moving.
void karaokePlaylistPage(QWidget *page, bool moving)
{
    OrvZuCategorizedContentWindow *window = searchPagesKaraokeWindow(page);
    auto *frame = new ZuKaraokeFrame(window);
    searchPagesSetUpKaraoke(frame);
    window->setView(0, frame);
    window->setContentModel(0, searchPagesSongs(window, 7));
    window->setActiveViewIndex(0);
    window->setCurrentCategoryIndex(window->categoryModel()->index(2, 0));
    frame->setButtons({SB::REMOVE_FROM_PLAYLIST, SB::MOVE, SB::REMOVE_ALL_FROM_PLAYLIST});
    window->show();
    Gallery::afterStyles([window, frame, moving] {
        window->setState(1);
        frame->setCurrentIndex(frame->model()->index(2, 0));
        frame->listView()->setFocus();
        whenPageActive(frame, [frame, moving] {
            frame->updateEditorGeometry();
            frame->listView()->setCurrentItemVisible(false);
            frame->listEditor()->setState(ZuListEditor::Editing);
            if (moving)
                frame->switchEditorToMovingState();
        });
    });
}

void karaokePlaylistEditorPage(QWidget *page, const Screen &)
{
    karaokePlaylistPage(page, false);
}

void karaokePlaylistMovingPage(QWidget *page, const Screen &)
{
    karaokePlaylistPage(page, true);
}

void karaokeSearchPage(QWidget *page, int found)
{
    OrvZuCategorizedContentWindow *window = searchPagesKaraokeWindow(page);
    auto *frame = new ZuKaraokeSearchFrame(window);
    searchPagesSetUpKaraoke(frame);
    window->setView(1, frame);
    window->setContentModel(1, searchPagesSongs(window, found));
    window->setActiveViewIndex(1);
    window->setCurrentCategoryIndex(window->categoryModel()->index(3, 0));
    if (found > 0) {
        frame->keyboardPanel()->setText(QStringLiteral("кук"));
        frame->setMode(ZuKaraokeSearchFrame::ResultMode);
        frame->setButtons({SB::ADD_TO_PLAYLIST});
    } else {
        frame->setInfoText(QStringLiteral(
            "Начните набирать название песни на экранной клавиатуре или пульте.\n\n"
            "Результаты поиска будут выводиться по мере ввода."));
        frame->setMode(ZuKaraokeSearchFrame::InfoMode);
    }
    window->show();
    Gallery::afterStyles([window, frame, found] {
        window->setState(1);
        if (found > 0) {
            frame->setCurrentIndex(frame->model()->index(0, 0));
            frame->listView()->setFocus();
        }
        frame->updateEditorGeometry();
    });
}

void karaokeSearchResultsPage(QWidget *page, const Screen &)
{
    karaokeSearchPage(page, 5);
}

void karaokeSearchHelpPage(QWidget *page, const Screen &)
{
    karaokeSearchPage(page, 0);
}

Gallery::GroupPages searchFramePages()
{
    return {
        {QStringLiteral("views-search-frame-results"), searchFrameResultsPage},
        {QStringLiteral("views-search-frame-nothing-found"), searchFrameNothingFoundPage},
        {QStringLiteral("views-search-frame-filters"), searchFrameFiltersPage},
        {QStringLiteral("views-karaoke-playlist-editor"), karaokePlaylistEditorPage},
        {QStringLiteral("views-karaoke-playlist-moving"), karaokePlaylistMovingPage},
        {QStringLiteral("views-karaoke-search-results"), karaokeSearchResultsPage},
        {QStringLiteral("views-karaoke-search-help"), karaokeSearchHelpPage},
    };
}

const bool searchFramePagesRegistered = Gallery::registerPageGroup("views", searchFramePages);

} // namespace
