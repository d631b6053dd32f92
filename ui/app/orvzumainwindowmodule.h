#ifndef ORVZUMAINWINDOWMODULE_H
#define ORVZUMAINWINDOWMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvZuMainWindowModulePrivate;

namespace Zu {
namespace B2B {
class ProviderLogoDownloader;
}
} // namespace Zu

// The home screen: main menu row, promo band, VOD shelves and the profile
// selection, with a key-driven focus machine. A chosen item becomes an
// action string for the shell; the instruction "forceToSelectProfile" makes
// the user confirm a profile before anything else.
class OrvZuMainWindowModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    enum State {
        MenuState = 0,
        PromoState = 1,
        ProfileSelectionState = 2,
        ProfileActivationState = 4,
        HiddenState = 5,
        ShelvesState = 6
    };
    enum Input {
        ProfileSelectionInput = 0,
        AuthorizationCompletedInput = 1,
        AuthorizationFailedInput = 2
    };

    static const char ForceToSelectProfile[];
    static const char MainMenu_IconPath[];

    OrvZuMainWindowModule(Zu::B2B::ProviderLogoDownloader *logoDownloader, QObject *parent = nullptr);
    ~OrvZuMainWindowModule() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    QList<QPair<int, QString>> tooltip() const override;

    // The focus machine's state.
    int currentState() const;
    // The logo path for the configuration, today's date and the downloader.
    QString logoPath(OrvConfig *config) const;

public Q_SLOTS:
    void enterInState(int state);
    void exitFromState(int state);
    void onAuthorizationCompleted();
    void onAuthorizationFailed();
    void setCurrentIndexToCenterPromo();
    void updateLogo();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void onSuspend() override;
    void onResume() override;
    bool onInstructionReceived(const QString &instructions) override;
    void onReadConfig(OrvConfig *config) override;
    void updateTranslatedText() override;
    int inputForController(int state, int key) override;

private:
    std::unique_ptr<OrvZuMainWindowModulePrivate> d;
};

#endif // ORVZUMAINWINDOWMODULE_H
