#ifndef ZUPOPUPBANNERMODULE_H
#define ZUPOPUPBANNERMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPPromoModule;
class OrvStandardItemModel;
class OrvTextBrowserWindow;
class ZuPopupBannerModulePrivate;

// The unread promotion banner of a screen ("PopupBanner"), shown over it
// with the instruction "instructions?interfaceId=<id>". It hides itself
// after the configured time (section "UI", "popupBannerAutohideTimeout",
// seconds, 5 by default) unless a key is pressed; hiding by time leaves
// the banner unread. "CLOSE" marks it read; "GOTO" marks it read and
// follows its link, when that link only opens content.
class ZuPopupBannerModule : public OrvApplicationModule
{
    Q_OBJECT

public:
    // The promotion module is not owned and must outlive the screen.
    explicit ZuPopupBannerModule(OrvSDPPromoModule *promo, QObject *parent = nullptr);
    ~ZuPopupBannerModule() override;

    // Milliseconds.
    int autohideTimeout() const;
    void setAutohideTimeout(int milliseconds);
    bool isAutohidePending() const;
    // Null until the view is built.
    OrvTextBrowserWindow *window() const;
    OrvStandardItemModel *bannerModel() const;
    QString interfaceId() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void onButtonPressed(int id);
    void autohide();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void onReadConfig(OrvConfig *config) override;

private:
    std::unique_ptr<ZuPopupBannerModulePrivate> d;
};

#endif // ZUPOPUPBANNERMODULE_H
