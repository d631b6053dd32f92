#ifndef ZU_TUTORIALBANNERMODULE_H
#define ZU_TUTORIALBANNERMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "app/core/tutorialbanneraccess.h"

#include <memory>

class OrvStandardItemModel;
class OrvTextBrowserWindow;

namespace Zu {

class TutorialBannerModulePrivate;

// The one-time offer of the tutorial video ("TutorialBanner"), shown once
// the first screen is up after start. "VIEW" leaves and follows the
// banner's link, when it only opens content; "NOT_SHOW_AGAIN" stores
// "tutorialDisabled_v2" in the persistent registry, so the offer never
// comes again.
class TutorialBannerModule : public OrvApplicationModule, public TutorialBannerAccess
{
    Q_OBJECT

public:
    explicit TutorialBannerModule(QObject *parent = nullptr);
    ~TutorialBannerModule() override;

    void setBanner(const OrvSdpBanner &banner) override;
    bool tutorialOfferRequired() const override;
    // Null until the view is built.
    OrvTextBrowserWindow *window() const;
    OrvStandardItemModel *bannerModel() const;

public Q_SLOTS:
    void onButtonPressed(int id);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;

private:
    std::unique_ptr<TutorialBannerModulePrivate> d;
};

} // namespace Zu

#endif // ZU_TUTORIALBANNERMODULE_H
