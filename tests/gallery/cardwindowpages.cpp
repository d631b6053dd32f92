// Pages of the top-up window, the bank card sides, the device group view
// with its pages, and the older video account's windows, in the "windows"
// group. The program's Russian translation supplies their own texts.

#include "gallery.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/cardnumbervalidator.h"
#include "widgets/windows/cardpaymentwindow.h"
#include "widgets/windows/frontbankcardwidget.h"
#include "widgets/windows/multiscreendevicesettingswidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"
#include "widgets/windows/multiscreenlistwidget.h"
#include "widgets/windows/multiscreenview.h"
#include "widgets/windows/murlalogoutwindow.h"
#include "widgets/windows/murlawindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

Zu::CardPaymentWindow *cardPaymentWindowOn(QWidget *page)
{
    Gallery::inRussian(page);
    Zu::CardPaymentWindow *window = createCardPaymentWindow(page);
    window->setAutoFillBackground(true);
    window->setHeaderText(QStringLiteral("ПОПОЛНЕНИЕ СЧЁТА"));
    window->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CLOSE});
    return window;
}

void cardPaymentAmountPage(QWidget *page, const Screen &)
{
    Zu::CardPaymentWindow *window = cardPaymentWindowOn(page);
    window->setInfoText(QStringLiteral("Введите сумму пополнения лицевого счёта 123456789012 в рублях, от 5 до 10000"));
    window->setMode(Zu::CardPaymentWindow::AmountInputMode);
    window->lineEdit()->setText(QStringLiteral("1500"));
    window->setCurrentButton(OrvZuStandardButtons::CONTINUE);
    window->show();
    Gallery::afterStyles([window] { window->lineEdit()->setFocus(); });
}

void cardPaymentInformationPage(QWidget *page, const Screen &)
{
    Zu::CardPaymentWindow *window = cardPaymentWindowOn(page);
    window->setInfoText(QStringLiteral(
        "Платёж на 1500 руб. не прошёл: банк отклонил операцию. Проверьте баланс карты и попробуйте ещё раз "
        "или обратитесь в банк, выпустивший карту (код 05)."));
    window->setButtons({OrvZuStandardButtons::CLOSE});
    window->setMode(Zu::CardPaymentWindow::InformationMode);
    window->show();
    Gallery::afterStyles([window] { window->buttonBox()->setFocus(); });
}

void bankCardPage(QWidget *page, const Screen &screen)
{
    auto *panel = new QWidget(page);
    // The payment screen's own window is no part of this library: a dark
    // panel stands for it.
    QPalette dark = panel->palette();
    dark.setColor(QPalette::Window, QColor(0x1b, 0x21, 0x29));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xf1, 0xf4));
    panel->setPalette(dark);
    panel->setAutoFillBackground(true);
    auto *front = new Zu::FrontBankCardWidget(panel);
    auto *back = new Zu::BackBankCardWidget(panel);
    auto *validator = new Zu::CardNumberValidator(panel);
    front->cardNumberLineEdit()->setValidator(validator);
    front->setCardNumberText(QStringLiteral("Номер карты"));
    front->setExpirationDateText(QStringLiteral("Срок действия"));
    back->setCvcText(QStringLiteral("CVC2/CVV2"));
    back->setCvcDescriptionText(QStringLiteral("Три последние цифры на обороте карты, на полосе для подписи"));
    front->cardNumberLineEdit()->setText(QStringLiteral("5536913812345678"));
    front->expirationMonthLineEdit()->setText(QStringLiteral("08"));
    front->expirationYearLineEdit()->setText(QStringLiteral("29"));
    back->cvcLineEdit()->setText(QStringLiteral("042"));
    auto *header = new QLabel(QStringLiteral("ОПЛАТА БАНКОВСКОЙ КАРТОЙ"), panel);
    header->setObjectName(QStringLiteral("CardPaymentWindow_HeaderLabel"));
    header->setAlignment(Qt::AlignCenter);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(screen.px(24));
    cards->addWidget(front, 1);
    cards->addWidget(back, 1);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(screen.px(16), screen.px(24), screen.px(16), screen.px(24));
    layout->addWidget(header);
    layout->addLayout(cards);
    // Like the program's windows, no wider than the safe area.
    panel->setMaximumWidth(safeAreaRect(page->size()).width());
    panel->show();
    Gallery::afterStyles([panel, page, front, back, cards] {
        // Styled while hidden: the layouts learn the cards' new sizes here,
        // the cards' own layouts first.
        for (QWidget *card : {static_cast<QWidget *>(front), static_cast<QWidget *>(back)}) {
            card->layout()->invalidate();
            card->layout()->activate();
        }
        cards->invalidate();
        panel->layout()->invalidate();
        const int width = qMin(panel->sizeHint().width(), panel->maximumWidth());
        const int height = panel->hasHeightForWidth() ? panel->heightForWidth(width) : panel->sizeHint().height();
        panel->resize(width, height);
        panel->move((page->width() - panel->width()) / 2, (page->height() - panel->height()) / 2);
        front->expirationYearLineEdit()->setFocus();
    });
}

// A device's picture as the devices' model names it: by the platform's
// device type, under the platform's picture folder of the screen.
QString galleryDevicePicture(const char *type)
{
    return QStringLiteral("images/") + imageTypeName() + QStringLiteral("/groupDevices/") + QLatin1String(type)
        + QStringLiteral(".png");
}

QStandardItemModel *galleryDeviceRows(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const QList<QPair<const char *, const char *>> devices = {{"Гостиная *", "ottstb"},
                                                              {"iPad Маши", "ipad"},
                                                              {"Samsung Smart TV UE55 на кухне, второй этаж", "smarttv"},
                                                              {"Android TV", "android"}};
    for (const auto &device : devices) {
        auto *item = new QStandardItem(QString::fromUtf8(device.first));
        item->setData(galleryDevicePicture(device.second), 1);
        item->setData(galleryDevicePicture(device.second), 540);
        model->appendRow(item);
    }
    return model;
}

Zu::MultiScreenView *multiScreenViewOn(QWidget *page)
{
    Gallery::inRussian(page);
    auto *view = new Zu::MultiScreenView(page);
    view->setAutoFillBackground(true);
    view->setProperty("custom_alignment", 132);
    view->setHeaderText(QCoreApplication::translate("QObject", "MULTISCREEN"));
    return view;
}

void enterMultiScreenPage(Zu::MultiScreenView *view, QWidget *current)
{
    view->show();
    Gallery::afterStyles([view, current] {
        view->hideCurrentWidget();
        view->setCurrentWidget(current);
        view->showCurrentWidget();
    });
}

void multiScreenListPage(QWidget *page, const Screen &)
{
    Zu::MultiScreenView *view = multiScreenViewOn(page);
    view->setSubHeaderText(QStringLiteral("Мои устройства"));
    Zu::MultiScreenListWidget *list = view->listDeviceWidget();
    list->setMode(Zu::MultiScreenListWidget::GroupListMode);
    // The pictures come from the simulator, as the program's from its platform.
    Gallery::programClientOnSimulator(view);
    list->setModel(galleryDeviceRows(view));
    list->setDescription(QStringLiteral(
        "Чтобы подключить планшет или телевизор, введите на нём номер активации 770012345678 и код 5150"));
    enterMultiScreenPage(view, list);
    Gallery::afterStyles([page] {
        Gallery::loadListPictures(page);
        Gallery::loadListPictures(page);
    });
}

void multiScreenSettingsPage(QWidget *page, const Screen &)
{
    Zu::MultiScreenView *view = multiScreenViewOn(page);
    view->setSubHeaderText(QStringLiteral("Мои устройства / Samsung Smart TV UE55 на кухне, второй этаж"));
    auto *actions = new QStandardItemModel(view);
    for (const char *name : {"Удалить устройство из группы", "Назад"})
        actions->appendRow(new QStandardItem(QString::fromUtf8(name)));
    Zu::MultiScreenDeviceSettingsWidget *settings = view->deviceSettingsWidget();
    settings->setModel(actions);
    settings->setActivationNumber(QStringLiteral("770012345678"));
    settings->setActivationCode(QStringLiteral("5150"));
    settings->setDescription(QStringLiteral("Устройство «Samsung Smart TV UE55 на кухне, второй этаж», UID 3F2A-99C1"));
    enterMultiScreenPage(view, settings);
}

void multiScreenActivationPage(QWidget *page, const Screen &)
{
    Zu::MultiScreenView *view = multiScreenViewOn(page);
    view->setSubHeaderText(QStringLiteral("Мои устройства / Гостиная / Перенос в другую группу"));
    Zu::MultiScreenInputActivationWidget *entry = view->activationWidget();
    entry->setDescription(QStringLiteral("Номер и код активации показаны на планшете в разделе «Настройки»"));
    entry->setInformationText(QStringLiteral("Введите номер и код активации аккаунта, к которому переходит приставка"));
    entry->setActivationText(QStringLiteral("Номер активации"));
    entry->setPasswordText(QStringLiteral("Код активации"));
    Gallery::programClientOnSimulator(view);
    // The tablet's picture and its activation screen, as the module sets them.
    entry->setDeviceImageUrl(galleryDevicePicture("ipad"));
    entry->setActivationImageUrl(galleryDevicePicture("screenshot_devices_ipad"));
    entry->setArrowImageUrl(QStringLiteral(":/style/pix/multiscreen/device_arrow.png"));
    entry->setButtons({OrvZuStandardButtons::CONNECT, OrvZuStandardButtons::CANCEL});
    enterMultiScreenPage(view, entry);
    Gallery::afterStyles([page, entry] {
        Gallery::loadListPictures(page);
        entry->activationNumberLineEdit()->setText(QStringLiteral("770098765432"));
        entry->activationCodeLineEdit()->setText(QStringLiteral("1234"));
        entry->activationCodeLineEdit()->setFocus();
    });
}

void murlaPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *window = new Zu::MurlaWindow(page);
    window->setAutoFillBackground(true);
    window->setProperty("custom_alignment", 132);
    window->show();
    Gallery::afterStyles([window] { window->setFocus(); });
}

void murlaLogoutPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *window = new Zu::MurlaLogoutWindow(page);
    window->setAutoFillBackground(true);
    window->setProperty("custom_alignment", 132);
    auto *model = new QStandardItemModel(window);
    const char *ids[] = {"VIEW_DEVICES", "VIEW_PURCHASES", "MURLA_LOGOUT"};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QStandardItem(QString::fromLatin1(ids[i]));
        item->setData(i, 32);
        model->appendRow(item);
    }
    window->setModel(model);
    window->show();
    Gallery::afterStyles([window] { window->setFocus(); });
}

Gallery::GroupPages cardWindowPages()
{
    return {
        {QStringLiteral("windows-card-payment"), cardPaymentAmountPage},
        {QStringLiteral("windows-card-payment-information"), cardPaymentInformationPage},
        {QStringLiteral("windows-bank-card"), bankCardPage},
        {QStringLiteral("windows-multiscreen-list"), multiScreenListPage},
        {QStringLiteral("windows-multiscreen-settings"), multiScreenSettingsPage},
        {QStringLiteral("windows-multiscreen-activation"), multiScreenActivationPage},
        {QStringLiteral("windows-murla"), murlaPage},
        {QStringLiteral("windows-murla-logout"), murlaLogoutPage},
    };
}

const bool cardWindowPagesRegistered = Gallery::registerPageGroup("windows", cardWindowPages);

} // namespace
