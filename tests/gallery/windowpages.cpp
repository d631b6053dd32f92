// Pages of the widget windows: the categorized content window with three
// content frames in its states, a paged text window with buttons, and a
// selector window.

#include "gallery.h"

#include "catalogue/menulayouts.h"
#include "catalogue/widgetfactory.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/zuselectorwidget.h"
#include "toolkit/renders.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

QStandardItemModel *galleryCategoryRows(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const struct { const char *name; int id; int count; } rows[] = {
        {"Все каналы", 1, 999}, {"Избранные", 2, 0}, {nullptr, 0, 0}, {"Кино и сериалы", 3, 42},
        {"Документальные и научно-популярные программы для всей семьи", 4, 17}, {"Детские", 5, 8},
        {nullptr, 0, 0}, {"По алфавиту", 7, 120}};
    for (const auto &row : rows) {
        auto *item = new QStandardItem(row.name ? QString::fromUtf8(row.name) : QString());
        item->setData(row.id, OrvZuCategoryPanel::CategoryIdRole);
        item->setData(row.count, 33);
        item->setEnabled(row.name != nullptr);
        model->appendRow(item);
    }
    return model;
}

QStandardItemModel *galleryContentRows(QObject *parent, int count)
{
    auto *model = new QStandardItemModel(parent);
    const QStringList titles = Gallery::sampleTitles();
    for (int i = 0; i < count; ++i) {
        auto *item = new QStandardItem(titles.at(i % titles.size()));
        item->setData(QStringLiteral("№ %1").arg(i + 1), 32);
        model->appendRow(item);
    }
    return model;
}

OrvZuCategorizedContentWindow *categorizedWindowOn(QWidget *page, int state, int activeView)
{
    auto *window = new OrvZuCategorizedContentWindow(page);
    window->setGeometry(page->rect());
    window->setAutoFillBackground(true);
    window->setCategoryModel(galleryCategoryRows(window));
    window->setSkipCategorySeparators(true);
    const int counts[] = {12, 0, 3};
    for (int i = 0; i < 3; ++i) {
        // Names on the left, the channel's number on the right.
        OrvZuContentFrame *frame = createContentListFrame(window, initListPageRender, QStringLiteral("ListPageRender"));
        window->setView(i, frame);
        window->setContentModel(i, galleryContentRows(window, counts[i]));
    }
    window->setCategoryHeader(QStringLiteral("ТЕЛЕКАНАЛЫ"), QStringLiteral("Категории"));
    window->setShowCategoryInHeader(true);
    window->setShowCounterInSubHeader(true);
    window->setActionButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::ABOUT_PROGRAM,
                              OrvZuStandardButtons::RECORD_PROGRAM});
    window->setActiveViewIndex(activeView);
    window->setCurrentCategoryIndex(window->categoryModel()->index(activeView == 0 ? 0 : activeView == 1 ? 1 : 3, 0));
    window->setInfoText(QStringLiteral("В этой категории пока нет каналов"));
    window->setInfoTextVisible(window->isActiveViewEmpty());
    window->enableArrowHints();
    window->show();
    Gallery::afterStyles([window, state] {
        window->setCurrentContentIndex(window->modelOfActiveView()->index(
            qMin(2, window->modelOfActiveView()->rowCount() - 1), 0));
        window->setState(state);
    });
    return window;
}

void categorizedPanelPage(QWidget *page, const Screen &)
{
    categorizedWindowOn(page, 0, 0);
}

void categorizedContentPage(QWidget *page, const Screen &)
{
    categorizedWindowOn(page, 1, 2);
}

void categorizedEmptyPage(QWidget *page, const Screen &)
{
    categorizedWindowOn(page, 0, 1);
}

void categorizedActionsPage(QWidget *page, const Screen &)
{
    categorizedWindowOn(page, 3, 0);
}

void textWindowPage(QWidget *page, const Screen &screen)
{
    auto *window = new OrvTextBrowserWindow(page);
    window->setAutoFillBackground(true);
    window->setGeometry(page->rect().adjusted(screen.px(160), screen.px(80), -screen.px(160), -screen.px(80)));
    window->setFrameWidth(screen.px(20));
    window->setText(Gallery::sampleArticle());
    window->setStandardButtons({OrvZuStandardButtons::PERFORM_PAYMENT, OrvZuStandardButtons::Ok}, 0);
    window->show();
    window->setFocus();
}

void selectorWindowPage(QWidget *page, const Screen &screen)
{
    auto *selector = new ZuSelectorWidget(page, Qt::SubWindow);
    selector->setAutoFillBackground(true);
    selector->setItemRender(Renders::createRender(selector, initLocationRender, QStringLiteral("LocationRender")));
    auto *towns = new QStandardItemModel(selector);
    for (const char *town : {"Москва", "Санкт-Петербург", "Новосибирск", "Екатеринбург",
                             "Петропавловск-Камчатский и Елизовский муниципальный район", "Нижний Новгород",
                             "Казань", "Ростов-на-Дону", "Владивосток"})
        towns->appendRow(new QStandardItem(QString::fromUtf8(town)));
    selector->setModel(towns);
    selector->setHeaderText(QStringLiteral("ВЫБЕРИТЕ ГОРОД"));
    selector->setInfoText(QStringLiteral("В списке города, где доступна услуга"));
    // Wide enough for the styled name column (600 px in hd, 480 in sd).
    QRect box(0, 0, screen.hd ? 700 : 560, page->height() - 2 * screen.px(100));
    box.moveCenter(page->rect().center());
    selector->setGeometry(box);
    selector->show();
    selector->setFocus();
}

Gallery::GroupPages categorizedWindowPages()
{
    return {
        {QStringLiteral("windows-categorized-panel"), categorizedPanelPage},
        {QStringLiteral("windows-categorized-content"), categorizedContentPage},
        {QStringLiteral("windows-categorized-empty"), categorizedEmptyPage},
        {QStringLiteral("windows-categorized-actions"), categorizedActionsPage},
        {QStringLiteral("windows-text"), textWindowPage},
        {QStringLiteral("windows-selector"), selectorWindowPage},
    };
}

const bool categorizedWindowPagesRegistered = Gallery::registerPageGroup("windows", categorizedWindowPages);

} // namespace
