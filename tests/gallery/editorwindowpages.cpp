// Pages of the small windows and editors: the mood list, the rating
// editor, the contact selector, the combo box, the round digits and a menu
// tree shown by the menu controller.

#include "gallery.h"

#include "catalogue/menulayouts.h"
#include "catalogue/views/vodviewfactory.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"
#include "widgets/windows/moodlistwidget.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenucontroller.h"
#include "widgets/windows/orvmenuitem.h"
#include "widgets/windows/orvzucombobox.h"
#include "widgets/windows/orvzucontactselectorwidget.h"
#include "widgets/windows/ratingeditor.h"
#include "widgets/windows/rounddigitwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

QRect editorPagesCentred(const QWidget *page, const QSize &size)
{
    const QSize bounded = size.boundedTo(page->size());
    return QRect(QPoint((page->width() - bounded.width()) / 2, (page->height() - bounded.height()) / 2), bounded);
}

void moodListPage(QWidget *page, const Screen &)
{
    auto *moods = new Zu::MoodListWidget(page);
    auto *model = new QStandardItemModel(moods);
    for (const QString &mood : {QStringLiteral("Весёлое"), QStringLiteral("Романтическое"), QStringLiteral("Страшное"),
                                QStringLiteral("Неспешное и вдумчивое, для долгого зимнего вечера"),
                                QStringLiteral("Семейное"), QStringLiteral("Только сериалы")})
        model->appendRow(new QStandardItem(mood));
    moods->setModel(model);
    moods->setHeaderText(QCoreApplication::translate("Zu::MoodListModule", "I_WANT"));
    moods->show();
    moods->setFocus();
    Gallery::afterStyles([moods, page] { moods->setGeometry(editorPagesCentred(page, moods->sizeHint())); });
}

void ratingEditorPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    // As the rating module makes it: the style bundle's marks and arrows.
    Zu::RatingEditor *editor = createMovieRatingEditor(page);
    editor->setRating(7);
    editor->setHeaderText(QStringLiteral("Вам понравился фильм «Телеканал „Культура“: программа передач на неделю»?"));
    editor->show();
    editor->setFocus();
    Gallery::afterStyles([editor, page, screen] {
        editor->setGeometry(editorPagesCentred(page, editor->sizeHint().expandedTo(QSize(screen.px(640), 0))));
    });
}

void contactSelectorPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    auto *selector = new OrvZuContactSelectorWidget(page);
    auto *contacts = new QStandardItemModel(selector);
    // The contact model gives a contact without a name this text.
    const QStringList names = {QStringLiteral("Анна Каренина"), QCoreApplication::translate("OrvContactModel", "NO_NAME"),
                               QStringLiteral("<b>Bob</b> &amp; <i>Alice</i>"),
                               QStringLiteral("Maximilian Alexander von Hohenzollern-Sigmaringen-Wittelsbach der Dritte"),
                               QStringLiteral("Борис"), QStringLiteral("Zoë")};
    for (const QString &name : names)
        contacts->appendRow(new QStandardItem(name));
    selector->setModel(contacts);
    selector->setGeometry(editorPagesCentred(page, QSize(screen.px(720), screen.px(520))));
    selector->show();
    selector->setFocus();
}

void comboBoxPage(QWidget *page, const Screen &screen)
{
    auto *dialog = new QWidget(page);
    dialog->setAutoFillBackground(true);
    dialog->setBackgroundRole(QPalette::Window);
    dialog->setGeometry(editorPagesCentred(page, QSize(screen.px(600), screen.px(400))));
    auto *label = new QLabel(QStringLiteral("Шифрование"), dialog);
    label->setForegroundRole(QPalette::WindowText);
    label->setGeometry(screen.px(24), screen.px(24), dialog->width() - screen.px(48), screen.px(40));
    auto *box = new OrvZuComboBox(dialog);
    box->setViewObjectName(QStringLiteral("OrvWiFiLoginDialog_AuthComboBoxView"));
    box->addItem(QCoreApplication::translate("OrvWiFiLoginDialog", "OPEN"), 0);
    box->addItem(QStringLiteral("WEP"), 1);
    box->addItem(QStringLiteral("WPA PSK"), 4);
    box->addItem(QStringLiteral("WPA2 PSK"), 6);
    box->setCurrentIndex(2);
    box->setGeometry(screen.px(24), screen.px(72), dialog->width() - screen.px(48), screen.px(44));
    dialog->show();
    box->setFocus();
    // The dialog stands for the login dialog: it looks like the box.
    Gallery::afterStyles([box, dialog, label] {
        dialog->setPalette(box->palette());
        label->setPalette(box->palette());
        label->setFont(box->font());
        box->showPopup();
    });
}

void roundDigitsPage(QWidget *page, const Screen &screen)
{
    // The pairing window's pictures and digits, in the screen's colours.
    const int digits[] = {7, 0, 3};
    for (int i = 0; i < 3; ++i) {
        auto *digit = new Zu::RoundDigitWidget(page);
        digit->setImagePath(QLatin1String(i == 0 ? ":/style/pix/zigbeepairing/remote_matching_ok.png"
                                                 : ":/style/pix/zigbeepairing/remote_matching.png"));
        Gallery::afterStyles(
            [digit, i] { digit->setColor(digit->palette().color(i == 0 ? QPalette::Text : QPalette::WindowText)); });
        QFont font = digit->font();
        font.setPixelSize(screen.px(56));
        font.setBold(true);
        digit->setFont(font);
        digit->setDigit(digits[i]);
        const QSize size = digit->sizeHint();
        digit->setGeometry((page->width() - 3 * size.width()) / 2 + i * (size.width() + screen.px(24)) - screen.px(24),
                           (page->height() - size.height()) / 2, size.width(), size.height());
        digit->show();
    }
}

void menuControllerPage(QWidget *page, const Screen &screen)
{
    auto *view = createSettingListView(page);
    view->setItemRender(Renders::createRender(view, initMenuRender, QStringLiteral("SettingsTreePageRender")));
    view->setAutoFillBackground(true);
    // The network screen gives its menu the whole safe width under its header.
    view->setGeometry(safeAreaRect(page->size()).adjusted(0, screen.px(84), 0, 0));

    auto *root = new OrvMenuItem(view);
    auto *status = new OrvActionItem;
    status->setText(QStringLiteral("Состояние сети"));
    status->setData(QStringLiteral("Подключено к интернету"));
    root->addAction(status);
    auto *type = new OrvMenuItem;
    type->setId(41);
    type->setTitle(QStringLiteral("Тип подключения"));
    type->menuAction()->setData(QStringLiteral("Беспроводное"));
    root->addMenu(type);
    const struct { const char *title; const char *value; int id; } media[] = {
        {"Проводное", "Кабель не подключён", 42},
        {"Беспроводное", "Подключено: \"<b>Home</b> & Guest Wi-Fi network on the second floor\" / 12 сетей", 43}};
    for (const auto &medium : media) {
        auto *menu = new OrvMenuItem;
        menu->setId(medium.id);
        menu->setTitle(QString::fromUtf8(medium.title));
        menu->menuAction()->setData(QString::fromUtf8(medium.value));
        type->addMenu(menu);
    }
    auto *empty = new OrvActionItem;
    empty->setText(QString());
    empty->setData(QStringLiteral("(без названия)"));
    type->addAction(empty);

    // The owner's selection frame, as the network screen gives its views.
    auto *frame = new OrvRectDecorator;
    view->setSelectionFrame(frame);
    QObject::connect(view, &QObject::destroyed, [frame] { delete frame; });

    auto *controller = new OrvMenuController(view);
    controller->setView(view);
    controller->setMenuRootById(root, 43);
    view->show();
    view->setFocus();
}

Gallery::GroupPages editorWindowPages()
{
    return {
        {QStringLiteral("windows-mood-list"), moodListPage},
        {QStringLiteral("windows-rating-editor"), ratingEditorPage},
        {QStringLiteral("windows-contact-selector"), contactSelectorPage},
        {QStringLiteral("windows-combo-box"), comboBoxPage},
        {QStringLiteral("windows-round-digits"), roundDigitsPage},
        {QStringLiteral("windows-menu-controller"), menuControllerPage},
    };
}

const bool editorWindowPagesRegistered = Gallery::registerPageGroup("windows", editorWindowPages);

} // namespace
