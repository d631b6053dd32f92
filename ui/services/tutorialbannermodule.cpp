#include "services/tutorialbannermodule.h"

#include "app/core/linktoaction.h"
#include "catalogue/views/accountviewfactory.h"
#include "services/bannerwindowsize.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "platform/typed/orvsdpbanner.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

namespace {

const char s_tutorialTag[] = "TUTORIAL_BANNER";
const char s_disabledKey[] = "tutorialDisabled_v2";

} // namespace

namespace Zu {

class TutorialBannerModulePrivate
{
public:
    explicit TutorialBannerModulePrivate(TutorialBannerModule *module) : q(module) { }

    TutorialBannerModule *q;
    OrvTextBrowserWindow *window = nullptr;
    OrvStandardItemModel model;
    OrvSdpBanner banner;
};

TutorialBannerModule::TutorialBannerModule(QObject *parent) : OrvApplicationModule(parent), d(new TutorialBannerModulePrivate(this))
{
    setLogTag(s_tutorialTag);
    setBlackoutEnabled(true);
}

TutorialBannerModule::~TutorialBannerModule() = default;

void TutorialBannerModule::setBanner(const OrvSdpBanner &banner)
{
    d->banner = banner;
}

bool TutorialBannerModule::tutorialOfferRequired() const
{
    const OrvRegistry *registry = OrvRegistry::instance();
    return !(registry && registry->value(QLatin1String(s_disabledKey), false).toBool());
}

OrvTextBrowserWindow *TutorialBannerModule::window() const
{
    return d->window;
}

OrvStandardItemModel *TutorialBannerModule::bannerModel() const
{
    return &d->model;
}

void TutorialBannerModule::onInitView(QWidget *parent)
{
    d->window = createPopupBannerWindow(parent, QStringLiteral("PopupBannerRender"));
    d->window->setObjectName(QStringLiteral("TutorialBannerWindow"));
    d->window->setButtonMode(OrvButtonBox::Mode_TextOnly);
    // Its three captions have a style of their own, to share one row.
    d->window->buttonBox(0)->setObjectName(QStringLiteral("TutorialBannerWindow_ButtonBox"));
    d->window->connectToModel(&d->model);
    setFocusInSubWindow(d->window);
    connect(d->window, qOverload<int>(&OrvTextBrowserWindow::buttonClicked), this, &TutorialBannerModule::onButtonPressed);
    setView(d->window);
}

void TutorialBannerModule::onActivate()
{
    insertBannerIntoModel(&d->banner, &d->model);
    d->window->setStandardButtons({OrvZuStandardButtons::VIEW, OrvZuStandardButtons::CLOSE, OrvZuStandardButtons::NOT_SHOW_AGAIN}, 0);
    // The three captions whole on one row.
    const QMargins margins = d->window->contentsMargins();
    fitBannerWindow(d->window, d->window->buttonBox(0)->sizeHint().width() + margins.left() + margins.right());
    d->window->setContentIndex(d->model.index(0, 0));
    setFocusInSubWindow(d->window);
}

void TutorialBannerModule::onButtonPressed(int id)
{
    if (id == OrvZuStandardButtons::VIEW) {
        emitExit();
        const QString link = d->banner.linkToContent();
        if (isBannerLinkAction(link))
            Q_EMIT requestAction(link);
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_tutorialTag << "tutorial banner" << d->banner.id() << "has no content link: not followed";
    } else if (id == OrvZuStandardButtons::CLOSE) {
        emitExit();
    } else if (id == OrvZuStandardButtons::NOT_SHOW_AGAIN) {
        if (OrvRegistry *registry = OrvRegistry::instance()) {
            registry->setValue(QLatin1String(s_disabledKey), true, OrvRegistry::Persistent);
            registry->flush();
        }
        emitExit();
    }
}

} // namespace Zu

#include "moc_tutorialbannermodule.cpp"
