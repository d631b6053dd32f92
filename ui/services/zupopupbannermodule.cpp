#include "services/zupopupbannermodule.h"

#include "app/core/linktoaction.h"
#include "catalogue/views/accountviewfactory.h"
#include "services/bannerwindowsize.h"
#include "commerce/orvsdppromomodule.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "platform/typed/orvsdpbanner.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char s_popupTag[] = "POPUP_BANNER";
const int s_defaultAutohideSeconds = 5;

} // namespace

class ZuPopupBannerModulePrivate
{
public:
    explicit ZuPopupBannerModulePrivate(ZuPopupBannerModule *module, OrvSDPPromoModule *promoModule)
        : q(module), promo(promoModule)
    { }

    void openBanner()
    {
        banner = promo ? promo->popupBanner(interfaceId) : OrvSdpBanner();
        QList<OrvZuStandardButtons::StandardButton> buttons{OrvZuStandardButtons::CLOSE};
        if (!banner.linkToContent().isEmpty() && banner.linkedObjectId() != -1)
            buttons << OrvZuStandardButtons::GOTO;
        insertBannerIntoModel(&banner, &model);
        if (!window)
            return;
        fitBannerWindow(window);
        window->setStandardButtons(buttons, 0);
        window->setContentIndex(model.index(0, 0));
        // The buttons are new: the focus goes to them.
        setFocusInSubWindow(window);
    }

    ZuPopupBannerModule *q;
    QPointer<OrvSDPPromoModule> promo;
    OrvTextBrowserWindow *window = nullptr;
    QTimer timer;
    OrvStandardItemModel model;
    OrvSdpBanner banner;
    QString interfaceId;
};

ZuPopupBannerModule::ZuPopupBannerModule(OrvSDPPromoModule *promo, QObject *parent)
    : OrvApplicationModule(parent), d(new ZuPopupBannerModulePrivate(this, promo))
{
    setLogTag(s_popupTag);
    setBlackoutEnabled(true);
    d->timer.setSingleShot(true);
    d->timer.setInterval(s_defaultAutohideSeconds * 1000);
    connect(&d->timer, &QTimer::timeout, this, &ZuPopupBannerModule::autohide);
}

ZuPopupBannerModule::~ZuPopupBannerModule() = default;

int ZuPopupBannerModule::autohideTimeout() const
{
    return d->timer.interval();
}

void ZuPopupBannerModule::setAutohideTimeout(int milliseconds)
{
    d->timer.setInterval(qMax(0, milliseconds));
}

bool ZuPopupBannerModule::isAutohidePending() const
{
    return d->timer.isActive();
}

OrvTextBrowserWindow *ZuPopupBannerModule::window() const
{
    return d->window;
}

OrvStandardItemModel *ZuPopupBannerModule::bannerModel() const
{
    return &d->model;
}

QString ZuPopupBannerModule::interfaceId() const
{
    return d->interfaceId;
}

void ZuPopupBannerModule::onInitView(QWidget *parent)
{
    d->window = createPopupBannerWindow(parent, QStringLiteral("PopupBannerRender"));
    d->window->setObjectName(QStringLiteral("PopupBannerWindow"));
    d->window->connectToModel(&d->model);
    d->window->installEventFilterToButtons(this);
    setFocusInSubWindow(d->window);
    connect(d->window, qOverload<int>(&OrvTextBrowserWindow::buttonClicked), this, &ZuPopupBannerModule::onButtonPressed);
    setView(d->window);
}

void ZuPopupBannerModule::onActivate()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "virtual void ZuPopupBannerModule::onActivate()"
                                               << "Waiting for Instruction...";
}

void ZuPopupBannerModule::onDeactivate()
{
    d->timer.stop();
}

bool ZuPopupBannerModule::onInstructionReceived(const QString &instructions)
{
    d->interfaceId = QUrlQuery(QUrl(instructions)).queryItemValue(QStringLiteral("interfaceId"), QUrl::FullyDecoded);
    d->openBanner();
    d->timer.start();
    return true;
}

void ZuPopupBannerModule::onReadConfig(OrvConfig *config)
{
    bool ok = false;
    const int seconds = config ? config->value(QStringLiteral("UI"), QStringLiteral("popupBannerAutohideTimeout"), s_defaultAutohideSeconds)
                                     .toInt(&ok)
                               : s_defaultAutohideSeconds;
    // A value that is no number, or below zero, keeps the default.
    setAutohideTimeout((ok && seconds >= 0 ? seconds : s_defaultAutohideSeconds) * 1000);
}

bool ZuPopupBannerModule::eventFilter(QObject *watched, QEvent *event)
{
    // The first key the user presses keeps the banner up; the key still
    // reaches the button.
    if (event->type() == QEvent::KeyPress)
        d->timer.stop();
    return OrvApplicationModule::eventFilter(watched, event);
}

void ZuPopupBannerModule::onButtonPressed(int id)
{
    d->timer.stop();
    if (id == OrvZuStandardButtons::CLOSE) {
        if (d->promo)
            d->promo->markBannerAsRead(d->banner.id());
        emitExit();
    } else if (id == OrvZuStandardButtons::GOTO) {
        if (d->promo)
            d->promo->markBannerAsRead(d->banner.id());
        emitExit();
        const QString link = d->banner.linkToContent();
        if (Zu::isBannerLinkAction(link))
            Q_EMIT requestAction(link);
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_popupTag << "banner" << d->banner.id() << "has no content link: not followed";
    }
}

void ZuPopupBannerModule::autohide()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_popupTag << "Timeout" << d->timer.interval() / 1000 << "secs expired. Autohide.";
    emitExit();
}

#include "moc_zupopupbannermodule.cpp"
