// The notification presenter over an empty screen: the error text of a
// refused profile deletion as a dialog, with a tool tip that came later
// waiting for it to close, and the same dialog switched to its extended
// text. The program's Russian translation supplies the texts.

#include "gallery.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "operations/notificationcontroller.h"
#include "operations/notificationscollection.h"
#include "operations/orverrornotificationengine.h"
#include "sdpsimulator.h"
#include "widgets/orvzumessagedialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtWidgets/QWidget>

namespace {

// The engine, the presenter and the translator live with the page.
Zu::NotificationController *notificationPresenterOn(QWidget *page)
{
    Gallery::inRussian(page);
    auto *engine = new OrvNotificationEngine(page);
    OrvNotificationEngine::setInstance(engine);
    engine->enableNotifications();
    auto *presenter = new Zu::NotificationController(page);
    presenter->init(page);

    // The platform's refusal of a profile deletion, with its diagnostic
    // headers; the account is the simulator's sample account.
    OrvSdpAnswer answer;
    answer.code = 7;
    answer.message = QStringLiteral("Профиль «Дети» нельзя удалить, пока он выбран на другой приставке");
    const QByteArray account = SdpSimulator::sampleAccountRow().value(QStringLiteral("serviceAccountNumber")).toUtf8();
    answer.headers = {{"X-Trb-Request-Id", "7f3c-" + account}, {"X-Trb-Node", "sdp-node-2"}};
    OrvErrorNotificationEngine::instance()->addSdpErrorNotification(OrvErrorNotificationEngine::DeleteProfile, answer);
    // The extended text comes from the client's last answer, which the
    // gallery has not got: it is put on the record the presenter shows.
    for (const OrvNotificationPtr &queued : engine->notifications())
        queued->setExtText(OrvErrorNotificationEngine::sdpAnswerExtInfo(answer));
    // The presenter's dialog is a window of its own; the page draws it in
    // place, where the presenter put it over the page.
    OrvZuMessageDialog *dialog = presenter->dialog();
    dialog->setWindowFlags(Qt::Widget);
    Gallery::afterStyles([dialog, page] {
        const int width = qMin(dialog->sizeHint().width(), page->width() * 3 / 4);
        const int height = qMax(dialog->sizeHint().height(), dialog->heightForWidth(width));
        dialog->setGeometry((page->width() - width) / 2, (page->height() - height) / 2, width, height);
        dialog->show();
        dialog->raise();
    });
    dialog->show();
    return presenter;
}

void notificationsPage(QWidget *page, const Gallery::Screen &)
{
    Zu::NotificationController *presenter = notificationPresenterOn(page);
    Zu::NotificationsCollection collection(nullptr);
    collection.notifyTimeToWatchVideoExpired();
    OrvNotificationEngine::instance()->tick();
    Q_UNUSED(presenter)
}

void notificationsExtendedPage(QWidget *page, const Gallery::Screen &)
{
    Zu::NotificationController *presenter = notificationPresenterOn(page);
    Gallery::afterStyles([presenter] { presenter->switchDialogToExtMode(); });
}

} // namespace

ORV_GALLERY_PAGE("notifications", notificationsPage);
ORV_GALLERY_PAGE("notifications-extended", notificationsExtendedPage);
