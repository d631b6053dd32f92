// Pages of the toolkit's widgets, built the way the screens build them:
// look from the style files, sizes and content from code.

#include "gallery.h"

#include "toolkit/orvabstractslider.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvkeyboardbutton.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrichtextbrowser.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvscrollbarwidget.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <cmath>
#include <iterator>

#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>
#include <QtGui/QStandardItemModel>

namespace {

// Views and button boxes do not own their frames and buttons: the widget
// that shows them deletes them with itself.
template<typename T> T *ownedByToolkitPage(QObject *owner, T *object)
{
    QObject::connect(owner, &QObject::destroyed, [object] { delete object; });
    return object;
}

using Gallery::Screen;

const int NumberRole = Qt::UserRole + 1;

// The height of one laid-out line of text; the larger of the two measures
// Qt offers, so that a box of whole lines never cuts the last one.
int lineHeight(const QFont &font)
{
    QTextLayout layout(QStringLiteral("Ag"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qMax(QFontMetrics(font).lineSpacing(), int(std::ceil(line.height())));
}

// A caption above a widget, as screens title their panels.
Orv::ElidedLabel *caption(QWidget *page, const QString &text, const QRect &rect)
{
    auto *label = new Orv::ElidedLabel(page);
    label->setElidedMode(Qt::ElideRight);
    label->setFullText(text);
    label->setGeometry(rect);
    return label;
}

QStandardItemModel *channelModel(QObject *parent, int rows)
{
    auto *model = new QStandardItemModel(parent);
    const QStringList titles = Gallery::sampleTitles();
    for (int i = 0; i < rows; ++i) {
        auto *item = new QStandardItem(titles.at(i % titles.size()));
        item->setData(i + 1, NumberRole);
        model->appendRow(item);
    }
    return model;
}

// A channel row: the number in a fixed column, the name elided after it,
// a third of a line of padding around both.
void initChannelRow(OrvItemRender *render)
{
    render->addItem(QStringLiteral("number"), OrvTextRenderItem::createSinglelineItem(NumberRole, 0, QPalette::WindowText));
    OrvTextRenderItem *title = OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, 0, QPalette::WindowText);
    title->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("title"), title);
}

void layoutChannelRow(OrvItemRender *render, const OrvRenderOption &option)
{
    const QFontMetrics metrics(option.font);
    const int pad = metrics.lineSpacing() / 3;
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("999"));
    render->setSize(-1, metrics.lineSpacing() + 2 * pad);
    if (OrvRenderItem *number = render->item(QStringLiteral("number")))
        number->setRect(pad, pad, numberWidth, 0);
    const int titleLeft = 2 * pad + numberWidth;
    if (OrvRenderItem *title = render->item(QStringLiteral("title")))
        title->setRect(titleLeft, pad, qMax(1, option.rect.width() - titleLeft - pad), 0);
}

// What a screen shows over a list without rows.
void emptyHint(QWidget *page, const QString &text, const QRect &rect)
{
    Orv::ElidedLabel *hint = caption(page, text, rect);
    hint->setAlignment(Qt::AlignCenter);
}

OrvListView *channelList(QWidget *parent, QAbstractItemModel *model, const QString &renderName)
{
    auto *view = new OrvListView(parent);
    view->setModel(model);
    view->setItemRender(Renders::createRender(view, initChannelRow, renderName));
    static_cast<OrvItemRender *>(view->itemRender())->setLayoutFunction(layoutChannelRow);
    view->setSelectionFrame(ownedByToolkitPage(view, new OrvRectDecorator));
    view->setUniformItemSizes(true);
    return view;
}

void listViewPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int gap = screen.px(32);
    const int width = (screen.size.width() - 2 * margin - 2 * gap) / 3;
    const int top = margin + screen.px(48);
    const int height = screen.size.height() - top - margin;

    caption(page, QStringLiteral("Каналы (999)"), QRect(margin, margin, width, screen.px(44)));
    OrvListView *focused = channelList(page, channelModel(page, 999), QStringLiteral("GalleryChannelRow"));
    focused->setGeometry(margin, top, width, height);
    focused->setCurrentIndex(focused->model()->index(3, 0));
    focused->setFocus();

    const int second = margin + width + gap;
    caption(page, QStringLiteral("Избранное"), QRect(second, margin, width, screen.px(44)));
    OrvListView *other = channelList(page, channelModel(page, 4), QStringLiteral("GalleryChannelRow"));
    other->setGeometry(second, top, width, height);
    other->setCurrentIndex(other->model()->index(1, 0));

    const int third = second + width + gap;
    caption(page, QStringLiteral("Записи (0)"), QRect(third, margin, width, screen.px(44)));
    OrvListView *empty = channelList(page, channelModel(page, 0), QStringLiteral("GalleryChannelRow"));
    empty->setGeometry(third, top, width, height);
    emptyHint(page, QStringLiteral("Нет записей"), QRect(third, top + height / 2 - screen.px(22), width, screen.px(44)));
    // The screens end their lists with a whole row once the rows have their
    // styled height.
    Gallery::afterStyles([focused, other, empty] {
        for (OrvListView *view : {focused, other, empty})
            view->resize(view->width(), view->wholeRowsHeight(view->height()));
    });
}
ORV_GALLERY_PAGE("list-view", listViewPage);

const int PosterRole = Qt::UserRole + 2;

// A poster: a filled card with the picture over the title at its foot.
void initPoster(OrvItemRender *render)
{
    auto *card = new OrvRectDecorator(QRect(), QPalette::Button, QPalette::Button);
    card->setShowSelection(false);
    render->addDecoratorItem(QStringLiteral("card"), card);
    // A poster is tall: it keeps its shape in the card.
    auto *picture = new OrvImageRenderItem(PosterRole);
    picture->setAspectRatioMode(Qt::KeepAspectRatio);
    picture->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("picture"), picture);
    OrvTextRenderItem *title = OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, Qt::AlignHCenter, QPalette::ButtonText);
    title->setTextElidingEnabled(true);
    title->setHighlightColorRole(QPalette::ButtonText);
    render->addItem(QStringLiteral("title"), title);
}

void layoutPoster(OrvItemRender *render, const OrvRenderOption &option)
{
    const QFontMetrics metrics(option.font);
    const int pad = metrics.lineSpacing() / 4;
    const QRect box(QPoint(0, 0), option.rect.size());
    const int titleTop = box.height() - metrics.lineSpacing() - pad;
    if (auto *card = render->item(QStringLiteral("card")))
        card->setRect(box);
    if (auto *picture = render->item(QStringLiteral("picture")))
        picture->setRect(pad, pad, qMax(1, box.width() - 2 * pad), qMax(1, titleTop - 2 * pad));
    if (auto *title = render->item(QStringLiteral("title")))
        title->setRect(pad, titleTop, qMax(1, box.width() - 2 * pad), 0);
}

// New films, each with one of the demo operator's posters.
const char *const CarouselFilms[] = {
    "Мельница на Волге", "Брат 2", "Интерстеллар", "Амели", "Ирония судьбы, или С лёгким паром!", "Отель «Гранд Будапешт»"};

void carouselPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int rowHeight = (screen.size.height() - 2 * margin) / 2;
    const auto carousel = [&](int y, int rows, bool focus, const QString &text) {
        caption(page, text, QRect(margin, y, screen.size.width() - 2 * margin, screen.px(44)));
        auto *model = new QStandardItemModel(page);
        for (int i = 0; i < rows; ++i) {
            auto *film = new QStandardItem(QString::fromUtf8(CarouselFilms[i % std::size(CarouselFilms)]));
            film->setData(Gallery::demoPicture(1, 1001 + i), PosterRole);
            model->appendRow(film);
        }
        auto *view = new OrvCenteredItemView(page);
        view->setModel(model);
        OrvItemRender *render = Renders::createRender(view, initPoster, QStringLiteral("GalleryPoster"));
        render->setLayoutFunction(layoutPoster);
        // The current poster is larger: its items are placed for each size.
        render->setRelayoutBeforePaint(true);
        view->setItemRender(render);
        const QSize itemSize(screen.px(170), screen.px(190));
        const QSize selectedSize(screen.px(216), screen.px(216));
        const int spacing = screen.px(24);
        view->setItemSize(itemSize);
        view->setSelectedItemSize(selectedSize);
        view->setSpacing(spacing);
        auto *frame = ownedByToolkitPage(view, new OrvRectDecorator(screen.px(6), 0));
        frame->setDrawingType(OrvRectDecorator::Outline);
        view->setSelectionFrame(frame);
        const QRect area(margin, y + screen.px(52), screen.size.width() - 2 * margin, rowHeight - screen.px(60));
        // Whole posters only, as the home screen's band is laid out: the
        // current one in the middle and as many neighbours on both sides
        // as fit, none cut at an edge.
        const int unit = itemSize.width() + spacing;
        const int middle = selectedSize.width() + spacing;
        const int width = middle + 2 * qMax(0, (area.width() - middle) / (2 * unit)) * unit;
        view->setGeometry(area.left() + (area.width() - width) / 2, area.top(), width, area.height());
        if (rows == 0)
            emptyHint(
                page, QStringLiteral("Вы ещё ничего не смотрели"),
                QRect(area.center().x() - area.width() / 2, area.center().y() - screen.px(22), area.width(), screen.px(44)));
        if (rows > 0)
            view->setCurrentIndex(model->index(rows > 3 ? 3 : 0, 0));
        if (focus)
            view->setFocus();
    };
    carousel(margin, 12, true, QStringLiteral("Новинки кино"));
    carousel(margin + rowHeight, 0, false, QStringLiteral("Продолжить просмотр (0)"));
    Gallery::afterStyles([page] { Gallery::loadListPictures(page); });
}
ORV_GALLERY_PAGE("carousel", carouselPage);

void buttonBoxPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int width = screen.size.width() - 2 * margin;
    const int boxHeight = screen.px(80);

    caption(page, QStringLiteral("Кнопки диалога"), QRect(margin, margin, width, screen.px(44)));
    auto *dialog = new OrvButtonBox(page);
    dialog->addButton(ownedByToolkitPage(dialog, new OrvButton(1, QStringLiteral("OK"))));
    dialog->addButton(ownedByToolkitPage(dialog, new OrvButton(2, QStringLiteral("Отмена"))));
    dialog->addButton(ownedByToolkitPage(dialog, new OrvButton(3, QStringLiteral("Подробнее"))));
    dialog->setButtonAlignment(Qt::AlignCenter);
    dialog->setGeometry(margin, margin + screen.px(52), width, boxHeight);
    dialog->setCurrentIndex(0);
    dialog->setFocus();

    const int second = margin + screen.px(52) + boxHeight + screen.px(40);
    caption(page, QStringLiteral("Длинные надписи, одна недоступна"), QRect(margin, second, width, screen.px(44)));
    auto *offer = new OrvButtonBox(page);
    offer->addButton(ownedByToolkitPage(offer, new OrvButton(1, QStringLiteral("Подключить пакет «Кино»"))));
    offer->addButton(ownedByToolkitPage(offer, new OrvButton(2, QStringLiteral("7 дней бесплатно"))));
    offer->setButtonEnabled(2, false);
    offer->setGeometry(margin, second + screen.px(52), width, boxHeight);
    offer->setCurrentIndex(0);

    const int third = second + screen.px(52) + boxHeight + screen.px(40);
    caption(page, QStringLiteral("Вертикальное меню"), QRect(margin, third, width, screen.px(44)));
    auto *menu = new OrvButtonBox(page);
    menu->setOrientation(Qt::Vertical);
    for (const QString &text : {QStringLiteral("Настройки"), QStringLiteral("Родительский контроль")})
        menu->addButton(ownedByToolkitPage(menu, new OrvButton(menu->buttonCount() + 1, text)));
    menu->setButtonWidth(width / 3);
    // Room for the longest caption at either resolution.
    menu->setGeometry(margin, third + screen.px(52), width, screen.size.height() - third - screen.px(52) - margin);
    menu->setCurrentIndex(1);
}
ORV_GALLERY_PAGE("button-box", buttonBoxPage);

void keyboardPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int width = screen.size.width() - 2 * margin;
    caption(page, QStringLiteral("Поиск"), QRect(margin, margin, width, screen.px(44)));
    auto *edit = new OrvLineEdit(page);
    edit->setText(QStringLiteral("Москва слезам не верит"));
    edit->setGeometry(margin, margin + screen.px(52), width, screen.px(64));

    auto *keyboard = new OrvKeyboard(page);
    keyboard->setMaxColumnCount(12);
    const QStringList rows = {QStringLiteral("1234567890"), QStringLiteral("йцукенгшщзхъ"), QStringLiteral("фывапролджэ"),
                              QStringLiteral("ячсмитьбюё"), QStringLiteral("qwertyuiop")};
    const auto groups = OrvKeyboardButton::Group1;
    for (const QString &row : rows) {
        for (const QChar letter : row)
            keyboard->addSpannedButton(OrvKeyboardButton(QString(letter), groups, letter.unicode()), 1);
        keyboard->addEndOfLine();
    }
    keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("РУС/ENG"), groups, 1), 3);
    keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("Пробел"), groups, 32), 4);
    keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("Стереть"), groups, 8), 3);
    keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("OK"), OrvKeyboardButton::Group2, 13), 2);
    keyboard->setEnabledGroups(groups);
    const int top = margin + screen.px(52) + screen.px(64) + screen.px(32);
    keyboard->setGeometry(margin, top, width, screen.size.height() - top - margin);
    keyboard->setCurrentButton(1, 2);
    keyboard->setFocus();
}
ORV_GALLERY_PAGE("keyboard", keyboardPage);

void textBrowserPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int gap = screen.px(32);
    const int width = (screen.size.width() - 2 * margin - gap) / 2;
    const int top = margin + screen.px(52);
    const int height = screen.size.height() - top - margin;

    caption(page, QStringLiteral("Описание фильма"), QRect(margin, margin, width, screen.px(44)));
    auto *browser = new OrvTextBrowser(page);
    browser->setText(Gallery::sampleArticle());
    browser->setGeometry(margin, top, width, height);
    browser->setFocus();
    // Whole lines in view, as a screen sizes its text box to the font.
    Gallery::afterStyles([browser, height] {
        const int line = lineHeight(browser->font());
        browser->resize(browser->width(), height / line * line);
    });

    const int second = margin + width + gap;
    caption(page, QStringLiteral("Форматированный текст"), QRect(second, margin, width, screen.px(44)));
    auto *rich = new OrvRichTextBrowser(page);
    rich->setHtml(QStringLiteral("<h3>Мельница на Волге</h3><p><b>2021 · 12+ · 1 ч 52 мин</b></p>"
                                 "<p>Молодой инженер возвращается в родной город на Волге, чтобы восстановить "
                                 "мельницу деда. Драма, семейный.</p>"));
    rich->setGeometry(second, top, width, height);
}
ORV_GALLERY_PAGE("text-browser", textBrowserPage);

void lineEditPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int width = screen.size.width() - 2 * margin;
    const int row = screen.px(52) + screen.px(64) + screen.px(28);
    const struct
    {
        const char *caption;
        QString text;
        QString placeholder;
        bool password;
    } fields[] = {
        {"Имя профиля", QStringLiteral("Анна"), QString(), false},
        {"E-mail", QString(), QStringLiteral("name@example.org"), false},
        {"PIN-код", QStringLiteral("1234"), QString(), true},
        {"Поиск", QStringLiteral("Очень длинная строка поиска, которая не помещается в поле ввода целиком"), QString(), false},
    };
    int y = margin;
    bool first = true;
    for (const auto &field : fields) {
        caption(page, QString::fromUtf8(field.caption), QRect(margin, y, width, screen.px(44)));
        auto *edit = new OrvLineEdit(page);
        edit->setPlaceholderText(field.placeholder);
        edit->setPasswordMode(field.password);
        edit->setText(field.text);
        edit->setGeometry(margin, y + screen.px(52), width, screen.px(64));
        if (first)
            edit->setFocus();
        first = false;
        y += row;
    }
}
ORV_GALLERY_PAGE("line-edit", lineEditPage);

// Scroll bars as the views use them: the range is the hidden length in
// pixels, so the handle shows how much of the content is in view.
void sliderPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int width = screen.size.width() - 2 * margin - screen.px(120);
    const int thickness = screen.px(12);
    const struct
    {
        const char *caption;
        int hiddenScreens;
        int position; // per cent of the range
    } bars[] = {
        {"Начало списка из 2 экранов", 1, 0},
        {"Середина списка из 5 экранов", 4, 50},
        {"Конец списка из 20 экранов", 19, 100},
    };
    int y = margin;
    for (const auto &entry : bars) {
        caption(page, QString::fromUtf8(entry.caption), QRect(margin, y, width, screen.px(44)));
        auto *bar = new OrvGui::OrvScrollBar(Qt::Horizontal, page);
        bar->setRange(0, width * entry.hiddenScreens);
        bar->setPageStep(width);
        bar->setValue(bar->maximum() * entry.position / 100);
        bar->setGeometry(margin, y + screen.px(56), width, thickness);
        y += screen.px(120);
    }
    const int height = screen.size.height() - 2 * margin;
    auto *vertical = new OrvGui::OrvScrollBar(Qt::Vertical, page);
    vertical->setRange(0, height * 3);
    vertical->setPageStep(height);
    vertical->setValue(height);
    vertical->setGeometry(screen.size.width() - margin - thickness, margin, thickness, height);
}
ORV_GALLERY_PAGE("slider", sliderPage);

void scrollAreaPage(QWidget *page, const Screen &screen)
{
    const int margin = screen.px(64);
    const int gap = screen.px(32);
    const int width = (screen.size.width() - 2 * margin - gap) / 2;
    const int top = margin + screen.px(52);
    const int height = screen.size.height() - top - margin;

    caption(page, QStringLiteral("Настройки"), QRect(margin, margin, width, screen.px(44)));
    // The content is taller than the area: its rows keep their size and
    // the vertical bar appears. The area shows whole rows.
    const QStringList titles = Gallery::sampleTitles();
    const int pad = screen.px(16);
    const int row = screen.px(56);
    auto *area = new OrvGui::OrvSimpleScrollArea(page);
    area->setGeometry(margin, top, width, 2 * pad + (height - 2 * pad) / row * row);
    auto *content = new QWidget;
    const int rowWidth = width - screen.px(40);
    for (int i = 0; i < titles.size(); ++i) {
        auto *label = new Orv::ElidedLabel(content);
        label->setElidedMode(Qt::ElideRight);
        label->setGeometry(pad, pad + i * row, rowWidth - 2 * pad, row);
        label->setFullText(titles.at(i));
    }
    content->resize(rowWidth, 2 * pad + int(titles.size()) * row);
    area->setWidget(content);

    const int second = margin + width + gap;
    caption(page, QStringLiteral("Каналы с полосой прогресса"), QRect(second, margin, width, screen.px(44)));
    auto *frame = new OrvScrollBarWidget(page);
    OrvListView *list = channelList(frame, channelModel(frame, 40), QStringLiteral("GalleryChannelRow"));
    frame->setWidget(list);
    frame->setItemView(list);
    frame->setGeometry(second, top, width, height);
    list->setCurrentIndex(list->model()->index(0, 0));
    list->setFocus();
    Gallery::afterStyles([frame, list] {
        // The list fills the frame's contents.
        const int contents = frame->contentsRect().height();
        frame->resize(frame->width(), frame->height() - contents + list->wholeRowsHeight(contents));
    });
}
ORV_GALLERY_PAGE("scroll-area", scrollAreaPage);

} // namespace
