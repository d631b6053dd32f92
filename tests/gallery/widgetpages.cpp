// Pages of the shared dialogs and the on-screen keyboard, each shown as it
// sits over the screen, with realistic texts.

#include "gallery.h"

#include "demomedia.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzucountdowndialog.h"
#include "toolkit/orvsimplescrollarea.h"
#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzutooltip.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QtCore/QCoreApplication>

#include <QtWidgets/QDialog>

namespace {

using Gallery::Screen;

// A dialog drawn as a child of the page, centred, as it shows over a screen.
template<typename Dialog> Dialog *embedded(Dialog *dialog, QWidget *page, const Screen &screen, int width)
{
    dialog->setWindowFlags(Qt::Widget);
    dialog->setAutoFillBackground(true);
    Gallery::afterStyles([dialog, page, screen, width] {
        const int w = screen.px(width);
        const int h = qMax(dialog->sizeHint().height(), dialog->heightForWidth(w));
        dialog->setGeometry((page->width() - w) / 2, (page->height() - h) / 2, w, h);
    });
    dialog->show();
    return dialog;
}

void pinDialogPage(QWidget *page, const Screen &screen)
{
    auto *dialog = embedded(new OrvZuPinDialog(page), page, screen, 560);
    // The second prompt after a wrong entry, two digits typed.
    dialog->preparePrompt(
        QStringLiteral("Введите PIN-код профиля «Дети»\n") + QCoreApplication::translate("OrvZuUIDialogs", "DEFAULT_PIN"), true);
    dialog->lineEdit()->setText(QStringLiteral("12"));
}

void loginDialogPage(QWidget *page, const Screen &screen)
{
    auto *dialog = embedded(new OrvZuLoginDialog(page), page, screen, 640);
    // As the video service's account asks for it: an e-mail address.
    dialog->setHeaderText(QCoreApplication::translate("Zu::MurlaAuthorization", "HEADER"));
    dialog->setLoginLabelText(QCoreApplication::translate("Zu::MurlaAuthorization", "LOGIN_EMAIL"));
    dialog->loginEdit()->setText(QStringLiteral("anna.koroleva@example.org"));
    dialog->passwordEdit()->setText(QStringLiteral("secret-words"));
    dialog->passwordEdit()->setFocus();
}

void countdownDialogPage(QWidget *page, const Screen &screen)
{
    // The restart offer of a closed account, as the program makes it.
    auto *dialog = embedded(new OrvZuCountdownDialog(30, 0, "REBOOT", page), page, screen, 640);
    dialog->setHeaderText(QCoreApplication::translate("Zu::ApplicationController", "ACCOUNT_CLOSED_HEADER"));
    dialog->setText(QCoreApplication::translate("Zu::ApplicationController", "ACCOUNT_CLOSED_MESSAGE"));
    dialog->restartCount();
    dialog->buttonBox()->setFocus();
}

void messageDialogPage(QWidget *page, const Screen &screen)
{
    auto *dialog = embedded(new OrvZuMessageDialog(page), page, screen, 760);
    dialog->setHeaderText(QStringLiteral("Недостаточно средств"));
    dialog->setMessageText(Gallery::sampleArticle().section(QLatin1Char('.'), 0, 1) + QLatin1Char('.'));
    dialog->addButton(1, QStringLiteral("Пополнить счёт"));
    dialog->addButton(2, QStringLiteral("Отмена"));
    dialog->setCurrentButton(1);
}

void facebookDialogPage(QWidget *page, const Screen &screen)
{
    auto *dialog = embedded(new FacebookDialog(page), page, screen, 560);
    dialog->setUserCode(QStringLiteral("QX7-4KD-91P"));
}

void keyboardPanel(QWidget *page, OrvZuKeyboardController::KeyboardLayout layout, const QString &text)
{
    auto *panel = new OrvZuAlphaNumericKeyboardPanel(page);
    panel->setTitleText(QStringLiteral("Поиск по названию"));
    panel->setCurrentLayout(layout);
    panel->setText(text);
    Gallery::afterStyles([panel] { panel->open(); });
    panel->open();
}

void keyboardPanelPage(QWidget *page, const Screen &)
{
    keyboardPanel(page, OrvZuKeyboardController::Russian, QStringLiteral("Мельница на Волге"));
}

void keyboardPanelMultiTapPage(QWidget *page, const Screen &)
{
    keyboardPanel(page, OrvZuKeyboardController::EnglishMultiTap, QStringLiteral("mill on the vol"));
}

void toolTipPage(QWidget *page, const Screen &)
{
    auto *tip = new OrvZuToolTip(page, 0);
    tip->addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("OK — смотреть"), QString());
    tip->addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("BACK — назад к списку каналов"), QString());
    tip->addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("INFO — программа передач"), QString());
    tip->addToolTipItem(OrvZuToolTipItem::Empty, QString(), QString());
    tip->addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("0-9 — номер канала"), QString());
    tip->addToolTipItem(OrvZuToolTipItem::Text, QStringLiteral("MENU — настройки"), QString());
    Gallery::afterStyles([tip] { tip->orvShow(); });
}

void detailsWindowPage(QWidget *page, const Screen &screen)
{
    auto *model = new QStandardItemModel(page);
    model->appendRow(new QStandardItem(Gallery::sampleTitles().at(4)));
    auto *window = new OrvZuDetailsWindow(page);
    // A screen's window keeps to the safe area, its frame included.
    window->setGeometry(safeContentsRect(page));
    window->setContentIndex(model->index(0, 0));
    window->setLocked(true, QStringLiteral("18+"));
    // The demo operator's poster, as a movie's card shows it.
    window->setImageUrl(
        Gallery::servedFile(QStringLiteral("/vod/posters/m1005.png"), Gallery::demoPictureBytes(DemoMedia::Poster, 1005)));
    setStandardButtons(window->mainButtonBox(), {OrvZuStandardButtons::VIEW, OrvZuStandardButtons::VIEW_TRAILER});
    setStandardButtons(window->detailButtonBox(),
                       {OrvZuStandardButtons::LIKE, OrvZuStandardButtons::DISLIKE, OrvZuStandardButtons::ABOUT_MOVIE});
    window->setButtonForScrollMode(OrvZuStandardButtons::ABOUT_MOVIE);
    auto *info = new QLabel(Gallery::sampleArticle());
    info->setWordWrap(true);
    info->setTextFormat(Qt::PlainText);
    info->setObjectName(QStringLiteral("OrvZuMessageDialog_MessageLabel"));
    // Padded inside the darker box as the screens pad their own contents.
    info->setContentsMargins(screen.px(16), screen.px(8), screen.px(16), screen.px(8));
    window->setWidgetToScrollArea(info);
    Gallery::afterStyles([window, info] {
        info->setFixedWidth(window->scrollArea()->width() - 24);
        info->adjustSize();
        window->open();
    });
    window->open();
}

} // namespace

ORV_GALLERY_PAGE("tool-tip", toolTipPage);
ORV_GALLERY_PAGE("details-window", detailsWindowPage);
ORV_GALLERY_PAGE("pin-dialog", pinDialogPage);
ORV_GALLERY_PAGE("login-dialog", loginDialogPage);
ORV_GALLERY_PAGE("countdown-dialog", countdownDialogPage);
ORV_GALLERY_PAGE("message-dialog", messageDialogPage);
ORV_GALLERY_PAGE("facebook-dialog", facebookDialogPage);
ORV_GALLERY_PAGE("keyboard-panel", keyboardPanelPage);
ORV_GALLERY_PAGE("keyboard-panel-multitap", keyboardPanelMultiTapPage);
