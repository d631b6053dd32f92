// Pages of the account and side-service views as the widget factory makes
// them: bills, purchase history, notifications, news, service details,
// pop-up banner and language selector, in the "views" group.

#include "gallery.h"

#include "catalogue/views/accountviewfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "operations/notificationfeed.h"
#include "models/notificationfeedmodel.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "tvscreens/widgets/newsdetailwindow.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// A picture with a gradient and a word, served by the simulator and
// fetched back as the program would: the local path, or empty.
QString accountPagesPicture(const QString &name, const QSize &size, const QColor &from, const QColor &to,
                            const QString &word)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient glow(0, 0, size.width(), size.height());
    glow.setColorAt(0, from);
    glow.setColorAt(1, to);
    painter.fillRect(image.rect(), glow);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size.height() / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, word);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString path = Gallery::servedFile(QStringLiteral("/images/account/") + name, bytes);
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

QStandardItem *accountPagesRow(const QString &name, const QList<QPair<int, QVariant>> &roles)
{
    auto *item = new QStandardItem(name);
    for (const auto &role : roles)
        item->setData(role.second, role.first);
    return item;
}

QRect accountPagesListArea(QWidget *page, const Screen &screen)
{
    return page->rect().adjusted(screen.px(80), screen.px(60), -screen.px(80), -screen.px(60));
}

// The focus frame the screens give their lists.
OrvRectDecorator *accountPagesSelectionFrame()
{
    static OrvRectDecorator frame;
    frame.setOutlineWidth(5);
    frame.setFillingRole(QPalette::Highlight);
    return &frame;
}

void accountPagesShowFrame(OrvZuContentFrame *frame, QAbstractItemModel *model, int current)
{
    frame->setSelectionFrame(accountPagesSelectionFrame());
    frame->setModel(model);
    frame->show();
    frame->setFocus();
    Gallery::afterStyles([frame, model, current] {
        if (model->rowCount() > current)
            frame->setCurrentAndSelectedIndex(model->index(current, 0));
        // The pictures, as the box shows them a moment after the list opens.
        Gallery::loadListPictures(frame->window());
    });
}

// Bills: one row per bill, the amount due beside its name. (An account
// without bills is drawn by the bills screen itself, "account-bills-empty":
// its window says so.)
void billsListPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *model = new QStandardItemModel(page);
    const QList<QPair<QString, QString>> bills{
        {QStringLiteral("Счёт № A-1 за январь 2026"), QStringLiteral("1 500,00 ₽")},
        {QStringLiteral("Счёт № A-2 за февраль 2026 — пакет «Кино без границ» и аренда приставки"),
         QStringLiteral("45 000,00 ₽")},
        {QStringLiteral("Счёт № B-17 за март 2026"), QStringLiteral("0,00 ₽")},
    };
    for (const auto &bill : bills)
        model->appendRow(accountPagesRow(bill.first, {{532, bill.second}}));
    OrvZuContentInfoFrame *frame = createBillsView(page);
    frame->setGeometry(accountPagesListArea(page, screen));
    accountPagesShowFrame(frame, model, 1);
}

// Purchase history: purchases under the dates they were made, with the
// bank card's icon beside the card payments.
void purchaseHistoryPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    // The icons the account screen's purchase model names: a purchase, a gift
    // and the bank card beside the card payments.
    const QString icons = QStringLiteral(":/style/pix/services/");
    const QString purchase = icons + QStringLiteral("purchase.png");
    const QString gift = icons + QStringLiteral("gift.png");
    const QString card = icons + QStringLiteral("card_bank.png");
    auto *model = new QStandardItemModel(page);
    auto separator = [model](const QString &date) {
        QStandardItem *row = accountPagesRow(QString(), {{37, date}});
        row->setEnabled(false);
        model->appendRow(row);
    };
    separator(QStringLiteral("14 марта 2026"));
    model->appendRow(accountPagesRow(
        QStringLiteral("«Мельница на Волге» (2021) — аренда на 48 часов, HD"),
        {{1, purchase}, {34, QStringLiteral("199 ₽")}, {38, card},
         {35, QDateTime(QDate(2026, 3, 14), QTime(21, 5))}, {36, QStringLiteral("Для профиля «Анна»")}}));
    model->appendRow(accountPagesRow(
        QStringLiteral("Пакет «Кино без границ» & сериалы — подписка на месяц"),
        {{1, purchase}, {34, QStringLiteral("399 ₽")}, {35, QDateTime(QDate(2026, 3, 14), QTime(9, 40))},
         {36, QStringLiteral("Оплачено с лицевого счёта 100200300")}}));
    separator(QStringLiteral("2 февраля 2026"));
    model->appendRow(accountPagesRow(
        QStringLiteral("Лето в Карелии — покупка"),
        {{1, gift}, {34, QStringLiteral("99 ₽")}, {38, card}, {35, QDateTime(QDate(2026, 2, 2), QTime(18, 30))},
         {36, QStringLiteral("Подарок: Михаил Лебедев")}}));
    OrvZuContentFrame *frame = createPurchaseHistoryView(page);
    frame->setGeometry(accountPagesListArea(page, screen));
    accountPagesShowFrame(frame, model, 1);
}

// Notifications as the program keeps them: its feed, newest first.
void notificationsPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *feed = new Zu::NotificationFeed(page);
    const QList<std::tuple<QString, QString, QDateTime>> notices{
        {QStringLiteral("Баланс пополнен"), QStringLiteral("На лицевой счёт зачислено 500 ₽."),
         QDateTime(QDate(2026, 2, 28), QTime(19, 12))},
        {QStringLiteral("Программа «Вечерние новости» начнётся через 5 минут на канале «Первый городской»"),
         QStringLiteral("Напоминание."), QDateTime(QDate(2026, 3, 1), QTime(8, 50))},
        {QStringLiteral("Обновление ПО 2.4.1 готово"), QStringLiteral("Приставка перезагрузится через две минуты."),
         QDateTime(QDate(2026, 3, 2), QTime(23, 59))},
    };
    for (const auto &notice : notices) {
        Zu::NotificationFeedItem item(std::get<0>(notice), std::get<1>(notice));
        item.time = std::get<2>(notice);
        feed->add(item);
    }
    auto *model = new Zu::NotificationFeedModel(feed, page);
    OrvZuContentFrame *frame = createNotificationView(page);
    frame->setGeometry(accountPagesListArea(page, screen));
    accountPagesShowFrame(frame, model, 0);
}

// A text window over one row, opened with the buttons given.
void accountPagesOpenTextWindow(OrvTextBrowserWindow *window, QStandardItemModel *model,
                                const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    window->setStandardButtons(buttons, 0);
    window->setContentIndex(model->index(0, 0));
    window->show();
    window->setFocus();
    Gallery::afterStyles([window, model] { window->setContentIndex(model->index(0, 0)); });
}

void notificationDetailsPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *model = new QStandardItemModel(page);
    model->appendRow(accountPagesRow(
        QStringLiteral("Программа «Вечерние новости» начнётся через 5 минут"),
        {{34, QStringLiteral("Канал «Первый городской», 19:00. Чтобы переключиться, нажмите OK; напоминание можно "
                             "отключить в карточке программы. Напоминание поставлено в телегиде.")}}));
    OrvTextBrowserWindow *window = createNotificationDetailsWindow(page);
    window->setGeometry(page->rect().adjusted(screen.px(160), screen.px(120), -screen.px(160), -screen.px(120)));
    accountPagesOpenTextWindow(window, model, {OrvZuStandardButtons::Ok});
}

QStandardItemModel *accountPagesNews(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const QStringList titles{
        QStringLiteral("Сборная России вышла в финал чемпионата Европы по хоккею с мячом"),
        QStringLiteral("Эстафета олимпийского огня дошла до Волги: маршрут через Нижний Новгород и Казань"),
        QStringLiteral("Биатлон: эстафета перенесена на воскресенье"),
    };
    const QStringList categories{QStringLiteral("Спорт"), QStringLiteral("Олимпиада"), QString()};
    for (int row = 0; row < titles.size(); ++row) {
        model->appendRow(accountPagesRow(
            titles.at(row),
            {{33, categories.at(row)}, {34, QDateTime(QDate(2026, 3, 1 + row), QTime(21, 40 - row * 15))},
             {32, Gallery::sampleArticle().left(180 + row * 40)},
             {35, Gallery::sampleArticle() + QStringLiteral("\n\n") + Gallery::sampleArticle()}}));
    }
    return model;
}

// The news feed on the left, the chosen item's window beside it.
void newsFramePage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    QStandardItemModel *model = accountPagesNews(page);
    OrvZuContentFrame *frame = createNewsFrame(page);
    const QRect area = accountPagesListArea(page, screen);
    const int listWidth = area.width() * 2 / 5;
    frame->setGeometry(area.left(), area.top(), listWidth, area.height());
    QWidget *detail = frame->detailWidget();
    detail->setGeometry(area.left() + listWidth + screen.px(20), area.top(), area.width() - listWidth - screen.px(20),
                        area.height());
    // Its window ends the list with a whole story once the styles have
    // given the rows their heights, before the current one is chosen.
    Gallery::afterStyles([frame] { frame->setGeometry(frame->wholeRowsGeometry(frame->geometry())); });
    accountPagesShowFrame(frame, model, 1);
    auto *news = static_cast<Zu::NewsDetailWindow *>(detail);
    news->setContentIndex(model->index(1, 0));
    news->show();
}

void newsDetailsPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    QStandardItemModel *model = accountPagesNews(page);
    Zu::NewsDetailWindow *window = createNewsDetailWindow(page, QStringLiteral("NewsDetailWindow"));
    window->setGeometry(page->rect().adjusted(screen.px(60), screen.px(40), -screen.px(60), -screen.px(40)));
    window->setContentIndex(model->index(0, 0));
    window->show();
    window->setFocus();
}

void serviceDetailsPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    const QString logo = accountPagesPicture(QStringLiteral("service.png"), QSize(320, 180), QColor(0x6b, 0x1f, 0x1f),
                                             QColor(0xe0, 0x8a, 0x1c), QStringLiteral("КИНО"));
    auto *model = new QStandardItemModel(page);
    model->appendRow(accountPagesRow(QStringLiteral("Пакет «Кино без границ» & «Премьеры»"),
                                     {{44, logo},
                                      {33, QStringLiteral("Двенадцать каналов кино и сериалов в высоком качестве, "
                                                          "премьеры каждую пятницу. ")
                                               + Gallery::sampleArticle()}}));
    OrvTextBrowserWindow *window = createServiceDetailWidget(page);
    // The services screen's panel beside its list.
    window->setGeometry(page->width() - screen.px(760), screen.px(60), screen.px(720), page->height() - screen.px(120));
    accountPagesOpenTextWindow(window, model, {OrvZuStandardButtons::SUBSCRIBE, OrvZuStandardButtons::CANCEL});
}

void popupBannerPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    const QString picture = accountPagesPicture(QStringLiteral("banner.png"), QSize(480, 200), QColor(0x3a, 0x0c, 0xa3),
                                                QColor(0xf7, 0x25, 0x85), QStringLiteral("ПРЕМЬЕРА"));
    auto *model = new QStandardItemModel(page);
    model->appendRow(accountPagesRow(
        QStringLiteral("Премьера недели"),
        {{1, picture},
         {32, QStringLiteral("«Мельница на Волге» уже в каталоге: смотрите первым в пятницу вечером. "
                             "Премьера в пятницу в 20:00.")}}));
    OrvTextBrowserWindow *window = createPopupBannerWindow(page, QStringLiteral("PopupBannerRender"));
    window->resize(screen.px(760), screen.px(640));
    setCustomAlignment(window, Qt::AlignCenter);
    accountPagesOpenTextWindow(window, model, {OrvZuStandardButtons::VIEW_NOW, OrvZuStandardButtons::CLOSE});
}

Gallery::GroupPages accountViewPages()
{
    return {
        {QStringLiteral("views-bills"), billsListPage},
        {QStringLiteral("views-purchase-history"), purchaseHistoryPage},
        {QStringLiteral("views-notifications"), notificationsPage},
        {QStringLiteral("views-notification-details"), notificationDetailsPage},
        {QStringLiteral("views-news-frame"), newsFramePage},
        {QStringLiteral("views-news-details"), newsDetailsPage},
        {QStringLiteral("views-service-details"), serviceDetailsPage},
        {QStringLiteral("views-popup-banner"), popupBannerPage},
        {QStringLiteral("views-language-selector"), Gallery::languageSelectorPage},
    };
}

const bool accountViewPagesRegistered = Gallery::registerPageGroup("views", accountViewPages);

} // namespace
