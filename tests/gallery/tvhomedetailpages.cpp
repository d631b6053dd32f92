// Pages of the details windows of the home screen's lists, in the
// "tv-home" group: a programme starting later, running and ended (locked),
// an upload in progress and one ready to view, and a news item. The demo
// operator's pictures are served by the platform simulator over loopback
// and kept as files, as the image storage keeps them.

#include "gallery.h"

#include "demomedia.h"

#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/tvviewfactory.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "layoutcases/layoutcases.h"
#include "sdpsimulator.h"
#include "tvscreens/widgets/newsdetailwindow.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "tvscreens/widgets/orvzuugcdetailswindow.h"

#include <QtCore/QDateTime>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// The demo operator's programme picture, served by the simulator under the
// name, fetched over loopback and stored in a folder of the process, as
// the image storage keeps it: the file's path, or empty.
QString homeDetailPosterPath(const QString &name, int id)
{
    return Gallery::servedFile(QStringLiteral("/images/posters/") + name,
                               Gallery::demoPictureBytes(DemoMedia::Programme, id));
}

enum HomeProgramme {
    HomeLaterProgramme,
    HomeRunningProgramme,
    HomeEndedProgramme
};

QStandardItemModel *homeProgrammeModel(QObject *parent, HomeProgramme kind)
{
    auto *model = new QStandardItemModel(parent);
    const QDateTime now = orv_currentDateTime();
    auto *item = new QStandardItem;
    switch (kind) {
    case HomeLaterProgramme:
        item->setText(QStringLiteral("Тайны тайги: медведи Камчатки"));
        item->setData(homeDetailPosterPath(QStringLiteral("taiga.png"), 401), 1);
        item->setData(now.addSecs(3900), 33);
        item->setData(now.addSecs(3900 + 3000), 35);
        item->setData(3900, 42);
        item->setData(Gallery::sampleArticle() + QStringLiteral("\n\n") + Gallery::sampleArticle(), 37);
        item->setData(true, 70);
        break;
    case HomeRunningProgramme:
        item->setText(Gallery::sampleTitles().at(4));
        item->setData(homeDetailPosterPath(QStringLiteral("ocean.png"), 402), 1);
        item->setData(now.addSecs(-1500), 33);
        item->setData(now.addSecs(2100), 35);
        item->setData(-1500, 42);
        item->setData(true, 44);
        item->setData(0.42, 36);
        item->setData(QStringLiteral("Четвёртый сезон — рейс исследовательского судна через Тихий океан. "
                                     "Учёные спускаются на глубину четырёх километров и находят новые виды."),
                      37);
        item->setData(true, 70);
        break;
    case HomeEndedProgramme:
        item->setText(Gallery::sampleTitles().at(3));
        item->setData(homeDetailPosterPath(QStringLiteral("culture.png"), 403), 1);
        item->setData(now.addSecs(-7200), 33);
        item->setData(now.addSecs(-3600), 35);
        item->setData(-7200, 42);
        item->setData(true, 46);
        item->setData(QStringLiteral("Вечерний выпуск с повтором."), 37);
        item->setData(false, 70);
        item->setData(QStringLiteral("18+"), 72);
        break;
    }
    item->setData(true, 10009);
    model->appendRow(item);
    return model;
}

void homeDetailsProgrammePage(QWidget *page, const Screen &, HomeProgramme kind)
{
    Gallery::inRussian(page);
    // As the home screen's lists make it.
    OrvZuEPGDetailsWindow *window = createEpgDetailsWindow(page);
    window->setGeometry(safeAreaRect(page->size()));
    window->setContentIndex(homeProgrammeModel(window, kind)->index(0, 0));
    Gallery::afterStyles([window] {
        window->setContentIndex(window->contentIndex());
        window->open();
    });
}

void homeDetailsLaterPage(QWidget *page, const Screen &screen)
{
    homeDetailsProgrammePage(page, screen, HomeLaterProgramme);
}

void homeDetailsRunningPage(QWidget *page, const Screen &screen)
{
    homeDetailsProgrammePage(page, screen, HomeRunningProgramme);
}

void homeDetailsEndedPage(QWidget *page, const Screen &screen)
{
    homeDetailsProgrammePage(page, screen, HomeEndedProgramme);
}

// Upload rows keep role 2 (the size text) apart from the name, as the
// upload model does.
QAbstractItemModel *homeUploadModel(QObject *parent, bool uploading)
{
    LayoutCases::Row row;
    if (uploading) {
        row.insert(0, QStringLiteral("Свадьба Анны и Михаила — полная запись церемонии и банкета в загородном клубе"));
        row.insert(2, QStringLiteral("2 048 МБ"));
        row.insert(4, Gallery::sampleArticle());
        row.insert(10, true);
        row.insert(11, 0.63);
        row.insert(13, false);
        row.insert(14, true);
        row.insert(15, QStringLiteral("Загружается"));
    } else {
        row.insert(0, QStringLiteral("Лето в Карелии"));
        row.insert(2, QStringLiteral("734 МБ"));
        row.insert(3, QDateTime(QDate(2026, 7, 14), QTime(18, 5)));
        row.insert(4, QStringLiteral("Онежское озеро, июль. На байдарках вдоль северного берега."));
        row.insert(10, false);
        row.insert(13, true);
        row.insert(14, true);
        row.insert(15, QStringLiteral("Готово к просмотру"));
    }
    row.insert(12, uploading ? homeDetailPosterPath(QStringLiteral("wedding.png"), 404)
                             : homeDetailPosterPath(QStringLiteral("karelia.png"), 405));
    return new LayoutCases::RowModel({row}, parent);
}

void homeDetailsUploadPage(QWidget *page, const Screen &, bool uploading)
{
    Gallery::inRussian(page);
    OrvZuUGCDetailswindow *window = createUGCDetailsWindow(page);
    window->setGeometry(safeAreaRect(page->size()));
    const QModelIndex index = homeUploadModel(window, uploading)->index(0, 0);
    window->setContentIndex(index);
    Gallery::afterStyles([window, index] {
        window->setContentIndex(index);
        window->open();
    });
}

void homeDetailsUploadingPage(QWidget *page, const Screen &screen)
{
    homeDetailsUploadPage(page, screen, true);
}

void homeDetailsReadyPage(QWidget *page, const Screen &screen)
{
    homeDetailsUploadPage(page, screen, false);
}

void homeDetailsNewsPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *model = new QStandardItemModel(page);
    auto *item = new QStandardItem(QStringLiteral("Сборная России вышла в финал чемпионата Европы по хоккею с мячом"));
    item->setData(QStringLiteral("Спорт"), 33);
    item->setData(QDateTime(QDate(2026, 3, 1), QTime(21, 40)), 34);
    item->setData(Gallery::sampleArticle() + QStringLiteral("\n\n") + Gallery::sampleArticle(), 35);
    model->appendRow(item);
    // As the news feed makes it.
    Zu::NewsDetailWindow *window = createNewsDetailWindow(page, QStringLiteral("NewsDetailWindow"));
    window->setGeometry(safeAreaRect(page->size()));
    window->setContentIndex(model->index(0, 0));
    window->setFocus();
}

Gallery::GroupPages homeDetailPages()
{
    return {
        {QStringLiteral("home-details-programme-later"), homeDetailsLaterPage},
        {QStringLiteral("home-details-programme-running"), homeDetailsRunningPage},
        {QStringLiteral("home-details-programme-ended"), homeDetailsEndedPage},
        {QStringLiteral("home-details-upload-uploading"), homeDetailsUploadingPage},
        {QStringLiteral("home-details-upload-ready"), homeDetailsReadyPage},
        {QStringLiteral("home-details-news"), homeDetailsNewsPage},
    };
}

const bool homeDetailPagesRegistered = Gallery::registerPageGroup("tv-home", homeDetailPages);

} // namespace
