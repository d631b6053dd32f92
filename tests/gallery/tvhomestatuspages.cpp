// Pages of the home screen's status line and profile choice and of the
// search screens' keyboard panel: the home screen with the status line the
// program installs, four status lines (a short name, a long Cyrillic one
// cut and elided, a Latin one left-aligned, one profile so no name and no
// weather), the profile window
// over four profiles, and the keyboard panel in its Russian, English and
// Russian multi-tap layouts with a search text and control buttons.

#include "gallery.h"
#include "infrastructure/helpers/orvwidgethelpers.h"

#include "toolkit/orvbutton.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlistview.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "tvscreens/widgets/orvzustatusline.h"
#include "tvscreens/widgets/orvzuuserprofilewindow.h"
#include "widgets/homescreenparts.h"
#include "widgets/orvzumainwindow.h"

#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

OrvZuStatusLine *tvHomeStatusLine(QWidget *page, const Screen &screen, int row, const QString &name, bool userVisible,
                                  const QString &temperature)
{
    auto *line = new OrvZuStatusLine(page);
    line->setUserAvatar(QPixmap(QStringLiteral(":/style/pix/mainmenu/profile_user_icon.png")));
    const int height = screen.px(64);
    const QPixmap logo(QStringLiteral(":/style/pix/mainmenu/logo.png"));
    line->setLogotype(logo.scaledToHeight(height - screen.px(16), Qt::SmoothTransformation));
    line->setUserName(name);
    line->setUserVisible(userVisible);
    line->setTemperature(temperature);
    // Inside the safe area, as the home screen places its status line.
    const QRect safe = safeAreaRect(page->size());
    line->setGeometry(safe.left(), safe.top() + row * (height + screen.px(40)), safe.width(), height);
    line->show();
    return line;
}

void tvHomeStatusLinePage(QWidget *page, const Screen &screen)
{
    tvHomeStatusLine(page, screen, 0, QStringLiteral("Основной"), true, QStringLiteral("-3 °C"));
    tvHomeStatusLine(page, screen, 1,
                     QStringLiteral("Профиль для вечерних семейных просмотров с бабушкой и дедушкой по выходным"), true,
                     QStringLiteral("+25 °C"));
    tvHomeStatusLine(page, screen, 2, QStringLiteral("Вечернее кино для бабушки и дедушки"), true, QStringLiteral("0 °C"))
        ->setUserHAlignment(Qt::AlignLeft);
    // One profile on the account: no name, and no weather service.
    tvHomeStatusLine(page, screen, 3, QStringLiteral("Основной"), false, QString());
}

// The program's status line in the home screen, fed as the home screen's
// module feeds it.
class TvHomeStatusParts : public Zu::HomeScreenParts
{
public:
    TvHomeStatusParts() { setInstance(this); }
    ~TvHomeStatusParts() override { setInstance(nullptr); }
    Zu::MainMenuWindowView *createMenuAndPromoWidget(QWidget *) override { return nullptr; }
    QWidget *createStatusLine(QWidget *parent) override
    {
        auto *line = new OrvZuStatusLine(parent);
        line->setUserAvatar(QPixmap(QStringLiteral(":/style/pix/mainmenu/profile_user_icon.png")));
        return line;
    }
    Zu::HomeShelfSource *shelfSource() override { return nullptr; }
    OrvRender *createShelfItemRender(QObject *) override { return nullptr; }
    QWidget *createUserProfileWindow(QWidget *parent) override { return new OrvZuUserProfileWindow(parent); }
};

void tvHomeScreenPage(QWidget *page, const Screen &)
{
    OrvZuMainWindow *window = nullptr;
    {
        TvHomeStatusParts parts;
        window = new OrvZuMainWindow(page);
    }
    window->setGeometry(page->rect());
    window->setLogotype(QPixmap(QStringLiteral(":/style/pix/mainmenu/logo.png")));
    window->setProfileName(QStringLiteral("Гости и друзья семьи"));
    window->setProfileNameVisible(true);
    window->setWeatherString(QStringLiteral("%1 °C").arg(-3));
    window->show();
}

void tvHomeProfileWindowPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *profiles = new QStandardItemModel(page);
    for (const QString &name : {QStringLiteral("Основной"), QStringLiteral("Дети"),
                                QStringLiteral("Вечернее кино для бабушки и дедушки"), QStringLiteral("Гости и друзья семьи")}) {
        auto *item = new QStandardItem(name);
        item->setData(QStringLiteral(":/style/pix/mainmenu/profile_small.png"), Qt::DecorationRole);
        item->setData(QStringLiteral(":/style/pix/mainmenu/profile_small_selected.png"), 540);
        profiles->appendRow(item);
    }
    auto *window = new OrvZuUserProfileWindow(page);
    window->setProfileModel(profiles);
    window->setGeometry(QRect(QPoint(0, 0), window->sizeHint()));
    window->show();
    Gallery::afterStyles([window, profiles] {
        window->resize(window->sizeHint());
        window->setCurrentProfileIndex(profiles->index(1, 0));
        window->setFocus();
    });
}

void tvHomeKeyboardPage(QWidget *page, OrvZuKeyboardController::KeyboardLayout layout, const QString &text, bool buttons)
{
    Gallery::inRussian(page);
    auto *panel = new OrvZuKeyboardPanel(page);
    panel->setText(text);
    if (buttons) {
        // The buttons stay with the page: the box does not own them.
        static OrvButton clear(1, QStringLiteral("Очистить"));
        static OrvButton search(2, QStringLiteral("Найти"));
        panel->addControlButton(&clear);
        panel->addControlButton(&search);
    }
    panel->show();
    Gallery::afterStyles([page, panel, layout] {
        panel->setCurrentLayout(layout);
        // Where the search screens put it: in the safe area's top left corner.
        panel->setGeometry(QRect(safeAreaRect(page->size()).topLeft(), panel->sizeHint()));
        panel->keyboard()->setCurrentButton(1, 2);
        panel->setFocus();
    });
}

void tvHomeKeyboardRussianPage(QWidget *page, const Screen &)
{
    tvHomeKeyboardPage(page, OrvZuKeyboardController::Russian, QStringLiteral("Москва сл"), true);
}

void tvHomeKeyboardEnglishPage(QWidget *page, const Screen &)
{
    tvHomeKeyboardPage(page, OrvZuKeyboardController::English, QStringLiteral("Star Wars: Episode"), false);
}

void tvHomeKeyboardMultiTapPage(QWidget *page, const Screen &)
{
    tvHomeKeyboardPage(page, OrvZuKeyboardController::RussianMultiTap, QString(), true);
}

Gallery::GroupPages tvHomeStatusPages()
{
    return {
        {QStringLiteral("tv-home-screen-status-line"), tvHomeScreenPage},
        {QStringLiteral("tv-home-status-line"), tvHomeStatusLinePage},
        {QStringLiteral("tv-home-profile-window"), tvHomeProfileWindowPage},
        {QStringLiteral("tv-home-keyboard-russian"), tvHomeKeyboardRussianPage},
        {QStringLiteral("tv-home-keyboard-english"), tvHomeKeyboardEnglishPage},
        {QStringLiteral("tv-home-keyboard-multitap"), tvHomeKeyboardMultiTapPage},
    };
}

const bool tvHomeStatusPagesRegistered = Gallery::registerPageGroup("tv-home", tvHomeStatusPages);

} // namespace
