#ifndef ZU_MURLALOGOUTMODULE_H
#define ZU_MURLALOGOUTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

namespace Zu {

class MurlaLogoutModulePrivate;

// The menu of an account bound to the older video service ("MurlaLogout"):
// view the account's devices, view the purchases, or unbind the account.
// OK on an entry asks the shell for its action; the screen stays open.
class MurlaLogoutModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    // The user data of the menu's entries.
    enum MenuAction {
        ViewDevices = 0,
        ViewPurchases = 1,
        MurlaLogout = 2
    };

    explicit MurlaLogoutModule(QObject *parent = nullptr);
    ~MurlaLogoutModule() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onInitView(QWidget *parent) override;

private:
    std::unique_ptr<MurlaLogoutModulePrivate> d;
};

} // namespace Zu

#endif // ZU_MURLALOGOUTMODULE_H
