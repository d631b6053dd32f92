// Pages of the TV screens' views as their makers build them, in the "views"
// group: the channel view (full, and empty), the day's programmes with
// their date headers, the recordings with their sections and the disk
// quota, the programme details window with its buttons, the programme
// strip with its arrows and the barker panel. The demo operator's logos and
// programme pictures are served by the platform simulator over loopback and
// kept as files, as the image storage keeps them.

#include "gallery.h"

#include "demomedia.h"

#include "catalogue/views/tvviewfactory.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "layoutcases/layoutcases.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderwidget.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "widgets/orvzucontentinfoframe.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;
using LayoutCases::Row;

// One of the demo operator's pictures as the platform serves it.
QString tvViewPicture(const QString &name, DemoMedia::Kind kind, int id)
{
    const QString path = Gallery::servedFile(QStringLiteral("/images/tvviews/") + name, Gallery::demoPictureBytes(kind, id));
    // In the storage's cache before the page paints, as after a moment on
    // the box.
    OrvImageStorage::instance()->setLoadedImageCacheSize(64 * 1024 * 1024);
    OrvImageStorage::instance()->getImageFromFile(path, QSize());
    // As the models name a kept picture: by its file URL.
    return path.isEmpty() ? path : QStringLiteral("file://") + path;
}

QString tvViewLogo(int channel)
{
    return tvViewPicture(QStringLiteral("logo%1.png").arg(channel), DemoMedia::Logo, channel);
}

// A programme's picture: a frame of its broadcast.
QString tvViewPoster(int n)
{
    return tvViewPicture(QStringLiteral("poster%1.png").arg(n), DemoMedia::Programme, 400 + n);
}

// A programme row with the roles the programme layouts read; a running
// programme is half through.
Row tvViewProgramme(int n, const QString &name, const QDateTime &start, int minutes, bool running)
{
    const QStringList titles = Gallery::sampleTitles();
    Row row{{0, name},
            {1, tvViewPoster(n)},
            {32, 5000 + n},
            {33, start},
            {35, start.addSecs(minutes * 60)},
            {36, running ? 0.5 : 0.0},
            {37, n % 2 ? Gallery::sampleArticle()
                       : QStringLiteral("Новости, погода и спорт: вечерний выпуск.")},
            {44, running},
            {46, start.addSecs(minutes * 60) < orv_currentDateTime()},
            {70, n % 4 != 3},
            {72, n % 4 == 3 ? QStringLiteral("18+") : QStringLiteral("12+")},
            {73, true},
            {77, running ? QVariant(QCoreApplication::translate("OrvProgramListModel", "CURRENT_PROGRAM"))
                         : QVariant(start)},
            {10000, titles.at(n % titles.size())},
            {10002, QStringLiteral("%1").arg(n + 1, 3, 10, QLatin1Char('0'))},
            {10003, tvViewLogo(n + 1)},
            {10008, true},
            {10009, true}};
    if (running) {
        // The programme before it, still in the archive.
        row.insert(40, titles.at((n + 7) % titles.size()));
        row.insert(41, start.addSecs(-3600));
        row.insert(91, QStringLiteral("Повтор вечернего выпуска."));
        row.insert(92, tvViewPoster(n + 2));
    }
    return row;
}

// A day or section header: a disabled row.
Row tvViewHeader(const QDateTime &day, bool ended)
{
    return Row{{33, day}, {46, ended}, {LayoutCases::FlagsRole, int(Qt::NoItemFlags)}};
}

QList<Row> tvViewChannels(int count)
{
    const QStringList titles = Gallery::sampleTitles();
    QList<Row> rows;
    const QDateTime now = orv_currentDateTime();
    for (int i = 0; i < count; ++i) {
        Row row = tvViewProgramme(i, titles.at((i + 4) % titles.size()), now.addSecs(-900 - 300 * i), 60, true);
        row.insert(10000, titles.at(i % titles.size()));
        row.insert(38, titles.at((i + 6) % titles.size()));
        row.insert(39, now.addSecs(2700 - 300 * i));
        if (i == 2) {
            // A channel the profile may not watch.
            row.insert(10008, false);
            row.insert(10009, false);
        }
        rows << row;
    }
    return rows;
}

// The highlight under the current row, as the TV screens give their lists.
class TvViewSelection : public QObject
{
public:
    explicit TvViewSelection(OrvZuContentInfoFrame *frame) : QObject(frame)
    {
        decorator.setShowSelection(true);
        decorator.setFillingRole(QPalette::Highlight);
        frame->setSelectionFrame(&decorator);
    }
    OrvRectDecorator decorator;
};

// The frame over the page with the model, its row current and focused.
// The guide's channel and programme lists give their panel half the frame;
// the recordings keep the styled width.
void tvViewShow(OrvZuContentInfoFrame *frame, QWidget *page, const QList<Row> &rows, int row, bool guide = true)
{
    new TvViewSelection(frame);
    auto *model = new LayoutCases::RowModel(rows, frame);
    frame->setGeometry(safeAreaRect(page->size()));
    frame->setModel(model);
    frame->show();
    Gallery::afterStyles([frame, model, row, guide] {
        // The panel's width comes once the styles are in; the window ends
        // the list with a whole row.
        if (guide)
            frame->setInfoWidgetWidth(frame->width() / 2);
        frame->setGeometry(frame->wholeRowsGeometry(frame->geometry()));
        if (row < model->rowCount())
            frame->setCurrentAndSelectedIndex(model->index(row, 0));
        frame->listView()->setFocus();
        // The pictures read, as a moment after the screen opens.
        Gallery::loadListPictures(frame->window());
    });
}

void channelViewPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    tvViewShow(createChannelView(page), page, tvViewChannels(12), 1);
}

void channelViewEmptyPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    tvViewShow(createChannelView(page), page, {}, 0);
}

void programmeViewPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    const QStringList titles = Gallery::sampleTitles();
    const QDateTime now = orv_currentDateTime();
    QList<Row> rows{tvViewHeader(now, false)};
    for (int i = 0; i < 9; ++i) {
        const QDateTime start = now.addSecs(3600 * (i - 3) - 1200);
        rows << tvViewProgramme(i, titles.at((i + 3) % titles.size()), start, 60, i == 3);
    }
    OrvZuContentInfoFrame *frame = createProgramView(page);
    // Named as the guide names its programmes' frame, which the styles reach.
    frame->setObjectName(QStringLiteral("EpgProgramFrame"));
    tvViewShow(frame, page, rows, 5);
}

void recordsViewPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    const QStringList titles = Gallery::sampleTitles();
    const QDateTime now = orv_currentDateTime();
    QList<Row> rows{tvViewHeader(QDateTime(), true)};
    for (int i = 0; i < 3; ++i) {
        Row row = tvViewProgramme(i, titles.at((i + 4) % titles.size()), now.addSecs(-86400 * (i + 1)), 90, false);
        row.insert(53, true);
        row.insert(55, i != 1);
        row.insert(56, i == 1);
        row.insert(58, i == 1);
        row.insert(78, convertIntSizeToText(qint64(1288490189) * (i + 1), true));
        rows << row;
    }
    rows << tvViewHeader(QDateTime(), false);
    for (int i = 3; i < 5; ++i) {
        Row row = tvViewProgramme(i, titles.at((i + 4) % titles.size()), now.addSecs(86400 * (i - 2)), 45, false);
        row.insert(59, true);
        rows << row;
    }
    auto *detail = new QWidget;
    OrvZuContentInfoFrame *frame = createRecordsView(page, detail);
    tvViewShow(frame, page, rows, 1, false);
    // The quota panel shows the file quota model's one row, as the
    // favourites screen gives it.
    auto *quota = new LayoutCases::RowModel(
        {Row{{32, convertIntSizeToText(qint64(40) << 30, true)},
             {33, convertIntSizeToText(qint64(25) << 29, true)},
             {36, QStringLiteral("\nЖёсткий диск:\n%1 из %2")
                      .arg(convertIntSizeToText(qint64(120) << 30, true), convertIntSizeToText(qint64(500) << 30, true))}}},
        frame);
    Gallery::afterStyles([frame, quota] { frame->infoRenderWidget()->setContentIndex(quota->index(0, 0)); });
}

QStandardItemModel *tvViewDetailsModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const QDateTime now = orv_currentDateTime();
    auto *item = new QStandardItem(Gallery::sampleTitles().at(4));
    item->setData(tvViewPoster(1), 1);
    item->setData(now.addSecs(-1500), 33);
    item->setData(now.addSecs(2100), 35);
    item->setData(-1500, 42);
    item->setData(true, 44);
    item->setData(0.42, 36);
    item->setData(QStringLiteral("Четвёртый сезон: исследовательское судно пересекает Тихий океан.\n\n")
                      + Gallery::sampleArticle(),
                  37);
    item->setData(true, 65);
    item->setData(true, 70);
    item->setData(true, 10009);
    model->appendRow(item);
    return model;
}

void epgDetailsPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    OrvZuEPGDetailsWindow *window = createEpgDetailsWindow(page);
    window->setGeometry(page->rect().adjusted(screen.px(60), screen.px(40), -screen.px(60), -screen.px(40)));
    window->setContentIndex(tvViewDetailsModel(window)->index(0, 0));
    Gallery::afterStyles([window] {
        window->setContentIndex(window->contentIndex());
        window->open();
        Gallery::loadListPictures(window->window());
    });
}

void epgInfoPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    Zu::EpgInfoWidget *strip = createEpgInfoWidget(page);
    strip->listView()->setAutoSelectionDelay(0);
    const QStringList titles = Gallery::sampleTitles();
    const QDateTime now = orv_currentDateTime();
    QList<Row> rows;
    for (int i = 0; i < 7; ++i)
        rows << tvViewProgramme(i, titles.at((i + 2) % titles.size()), now.addSecs(3600 * (i - 1) - 900), 60, i == 1);
    auto *model = new LayoutCases::RowModel(rows, strip);
    strip->setModel(model);
    strip->setGeometry(0, page->height() / 2, page->width(), page->height() / 2);
    strip->show();
    Gallery::afterStyles([strip, model] {
        strip->resize(strip->sizeHint());
        strip->move(0, strip->parentWidget()->height() - strip->height());
        strip->setCurrentIndex(model->index(1, 0));
        strip->setFocus();
        strip->listView()->setFocus();
    });
}

// The barker panel over the picture of a barker channel, showing the
// channel it promotes with its button, as the barker controller fills it.
void barkerPanelPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *picture = new QWidget(page);
    picture->setGeometry(page->rect());
    picture->setAutoFillBackground(true);
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, QColor(0x2a, 0x44, 0x66));
    picture->setPalette(palette);
    OrvRenderButtonWidget *panel = createBarkerPanel(page);
    auto *content = new OrvStandardItemModel(panel);
    OrvStandardItem item;
    item.insert(0, QStringLiteral("012"));
    item.insert(1, tvViewLogo(12));
    item.insert(32, Gallery::sampleTitles().at(4));
    content->setItems({item});
    // The controller owns its buttons; here the page's run keeps it.
    static OrvButton button(4, QString());
    button.setText(QCoreApplication::translate("BarkerPanelController", "SWITCH_TO_CHANNEL"));
    panel->addButton(&button, QStringLiteral("playChannel?id=12"));
    const QRect safe = safeAreaRect(page->size());
    panel->setGeometry(safe.left(), safe.bottom() + 1 - screen.px(180), safe.width(), screen.px(180));
    panel->setContentIndex(content->index(0, 0));
    panel->show();
    Gallery::afterStyles([panel] { panel->buttonBox()->setFocus(); });
}

Gallery::GroupPages tvViewPages()
{
    return {
        {QStringLiteral("views-channel-view"), channelViewPage},
        {QStringLiteral("views-channel-view-empty"), channelViewEmptyPage},
        {QStringLiteral("views-programme-view"), programmeViewPage},
        {QStringLiteral("views-records-view"), recordsViewPage},
        {QStringLiteral("views-epg-details"), epgDetailsPage},
        {QStringLiteral("views-epg-info"), epgInfoPage},
        {QStringLiteral("views-barker-panel"), barkerPanelPage},
    };
}

const bool tvViewPagesRegistered = Gallery::registerPageGroup("views", tvViewPages);

} // namespace
