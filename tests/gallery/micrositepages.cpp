// The microsite group: the phone entry with a message, the confirmation
// with the terms open, the code entry with its countdown, and an info
// screen. The offer's pictures are drawn here and read through the image
// storage from a temporary folder, as if the service had sent them.

#include "gallery.h"

#include "services/tvcommerce/formattednumberedit.h"
#include "services/tvcommerce/gstvrecords.h"
#include "services/tvcommerce/micrositewidget.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <functional>

namespace {

using Gallery::Screen;

QTemporaryDir &micrositePictureDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Saves a picture and loads it into the storage; returns its address. The
// address names the size: the storage keeps what it loaded under it, and a
// page at the other screen size draws its own.
QString micrositePicture(const QString &name, const QImage &image)
{
    const QString path = micrositePictureDir().filePath(
        QStringLiteral("%1_%2x%3.png").arg(name).arg(image.width()).arg(image.height()));
    image.save(path);
    // Room for every picture of a page: two full-screen backgrounds alone
    // outgrow the default loaded cache.
    OrvImageStorage::instance()->setLoadedImageCacheSize(64 * 1024 * 1024);
    // Read now, not on the storage's next turn: the widget draws what the
    // storage holds at its first paint and asks no file for the rest.
    OrvImageStorage::instance()->getImageFromFile(path, OrvImageRequest::Builder().url(path).needAsyncRead(false).build());
    return path;
}

QString micrositeBackground(const QString &name, const QSize &size, const QString &title, const QColor &tone)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, tone.darker(220));
    shade.setColorAt(1, tone.darker(400));
    p.fillRect(image.rect(), shade);
    p.setPen(QColor(255, 255, 255, 230));
    QFont font;
    font.setPixelSize(size.height() / 14);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(size.width() / 16, size.height() / 20, size.width(), size.height() / 8),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    return micrositePicture(name, image);
}

QString micrositeButtonPicture(const QString &name, const QSize &size, const QString &text, bool focused)
{
    const QImage image = Gallery::buttonPicture(size, text, focused);
    return micrositePicture(name + (focused ? QStringLiteral("_focus") : QStringLiteral("_blur")), image);
}

gstv::ScreenButton micrositeButton(const Screen &screen, const QString &id, const QString &target, const QString &text,
                                   int left, int top)
{
    gstv::ScreenButton button;
    button.id = id;
    button.target = target;
    button.geometry = QRect(screen.px(left), screen.px(top), screen.px(260), screen.px(64));
    button.blurImage = micrositeButtonPicture(id, button.geometry.size(), text, false);
    button.focusImage = micrositeButtonPicture(id, button.geometry.size(), text, true);
    return button;
}

gstv::Microsite micrositeRecord(const Screen &screen)
{
    gstv::Microsite record;
    record.layoutType = gstv::Microsite::Fullscreen;
    record.fontSize = screen.px(30);
    gstv::MicrositeScreen info;
    info.id = QStringLiteral("offer");
    info.type = gstv::MicrositeScreen::InfoScreen;
    info.background = micrositeBackground(QStringLiteral("offer"), screen.size,
                                          QString::fromUtf8("Пылесос-робот за 9 990 ₽"), QColor(40, 110, 200));
    info.buttons << micrositeButton(screen, QStringLiteral("buy"), QStringLiteral("phone"),
                                    QString::fromUtf8("Заказать"), 80, 560)
                 << micrositeButton(screen, QStringLiteral("close"), QStringLiteral("$close"),
                                    QString::fromUtf8("Закрыть"), 380, 560);
    gstv::MicrositeScreen phone;
    phone.id = QStringLiteral("phone");
    phone.type = gstv::MicrositeScreen::PhoneScreen;
    phone.background = micrositeBackground(QStringLiteral("phone"), screen.size, QString(), QColor(40, 110, 200));
    phone.buttons << micrositeButton(screen, QStringLiteral("order"), QStringLiteral("done"),
                                     QString::fromUtf8("Подтвердить"), 80, 580);
    record.screens << info << phone;

    gstv::MicrositePhoneLayout &layout = record.phoneLayout;
    layout.phoneInput.mask = QStringLiteral("+7 (___) ___-__-__");
    layout.phoneInput.geometry = QRect(screen.px(200), screen.px(220), screen.px(480), screen.px(56));
    layout.codeInput.mask = QStringLiteral("____");
    layout.codeInput.geometry = QRect(screen.px(200), screen.px(220), screen.px(200), screen.px(56));
    layout.newScreen.captionText = QString::fromUtf8("Введите номер телефона для заказа");
    layout.newScreen.captionPosition = QPoint(screen.px(80), screen.px(120));
    layout.newScreen.buttons << micrositeButton(screen, QStringLiteral("next"), QStringLiteral("$confirm_phone"),
                                                QString::fromUtf8("Далее"), 80, 580);
    layout.confirmScreen.captionText = QString::fromUtf8("Проверьте номер телефона");
    layout.confirmScreen.captionPosition = layout.newScreen.captionPosition;
    layout.confirmScreen.buttons << micrositeButton(screen, QStringLiteral("terms"), QStringLiteral("terms"),
                                                    QString::fromUtf8("Условия"), 380, 580)
                                 << micrositeButton(screen, QStringLiteral("change"), QStringLiteral("select"),
                                                    QString::fromUtf8("Другой номер"), 680, 580);
    layout.codeScreen.captionText = QString::fromUtf8("Код отправлен в SMS");
    layout.codeScreen.captionPosition = layout.newScreen.captionPosition;
    gstv::ScreenButton newCode = micrositeButton(screen, QStringLiteral("newcode"), QStringLiteral("$newcode"),
                                                 QString::fromUtf8("Новый код"), 80, 580);
    newCode.hasTimer = true;
    newCode.timerPosition = QPoint(screen.px(270), screen.px(18));
    layout.codeScreen.buttons << newCode
                              << micrositeButton(screen, QStringLiteral("apply"), QStringLiteral("$apply"),
                                                 QString::fromUtf8("Готово"), 680, 580);
    return record;
}

gstv::MaskedClientInfo micrositeStoredPhone()
{
    gstv::MaskedClientInfo client;
    gstv::MaskedPhoneInfo phone;
    phone.phone = QStringLiteral("79161234567");
    phone.id = QStringLiteral("p1");
    client.phones << phone;
    return client;
}

// The data comes after the styles, as the service's answer reaches the
// styled widget in the program; the steps follow it.
void micrositeOnPage(QWidget *page, const Screen &screen, const gstv::MaskedClientInfo &client,
                     const std::function<void(MicrositeWidget *)> &steps = {})
{
    auto *widget = new MicrositeWidget(page);
    widget->setGeometry(QRect(QPoint(0, 0), screen.size));
    const gstv::Microsite record = micrositeRecord(screen);
    Gallery::afterStyles([widget, record, client, steps] {
        widget->setMicrositeData(record, client);
        if (steps)
            steps(widget);
    });
}

void micrositeInfoPage(QWidget *page, const Screen &screen)
{
    micrositeOnPage(page, screen, {});
}

void micrositeAddPage(QWidget *page, const Screen &screen)
{
    micrositeOnPage(page, screen, {}, [](MicrositeWidget *widget) {
        widget->processTarget(QStringLiteral("phone"));
        widget->findChild<FormattedNumberEdit *>(QStringLiteral("phoneInput"))->enterDigits({9, 1, 6, 5});
        widget->processTarget(QStringLiteral("$confirm_phone"));
    });
}

void micrositeConfirmTermsPage(QWidget *page, const Screen &screen)
{
    micrositeOnPage(page, screen, micrositeStoredPhone(), [](MicrositeWidget *widget) {
        widget->processTarget(QStringLiteral("phone"));
        widget->processTarget(QStringLiteral("terms"));
        widget->setTermsText(Gallery::sampleArticle());
    });
}

void micrositeCodePage(QWidget *page, const Screen &screen)
{
    micrositeOnPage(page, screen, micrositeStoredPhone(), [](MicrositeWidget *widget) {
        widget->processTarget(QStringLiteral("phone"));
        QKeyEvent ok(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(widget, &ok);
        widget->findChild<FormattedNumberEdit *>(QStringLiteral("codeInput"))->enterDigits({4, 2});
        widget->processTarget(QStringLiteral("$newcode"));
    });
}

Gallery::GroupPages micrositePages()
{
    return {
        {QStringLiteral("microsite-info"), micrositeInfoPage},
        {QStringLiteral("microsite-add"), micrositeAddPage},
        {QStringLiteral("microsite-confirm-terms"), micrositeConfirmTermsPage},
        {QStringLiteral("microsite-code"), micrositeCodePage},
    };
}

const bool micrositePagesRegistered = Gallery::registerPageGroup("microsite", micrositePages);

} // namespace
