#ifndef ZU_OFFERBROWSERMODULE_H
#define ZU_OFFERBROWSERMODULE_H

#include "app/core/offerbrowsermoduleaccess.h"
#include "app/core/orvapplicationmodule.h"

#include <QtCore/QString>

#include <memory>

class OrvTextBrowserWindow;

namespace Zu {

class OfferBrowserModulePrivate;

// The screen "OfferBrowser": shows the text of a public offer and asks the
// user to accept or decline it. The shell activates it for a result and
// then asks it to load the offer (openOfferBrowser). Each use reports once,
// a bool, to the result callback and leaves: true only for ACCEPT pressed
// while the loaded text is shown; CANCEL, Back and Home give false.
//
// Only the latest load counts: the answer of an earlier offer, or one that
// arrives after the use ended, is dropped. The text is shown as plain text.
class OfferBrowserModule : public OrvApplicationModule, public OfferBrowserModuleAccess
{
    Q_OBJECT
public:
    explicit OfferBrowserModule(QObject *parent = nullptr);
    ~OfferBrowserModule() override;

    void loadTextForOfferId(const QString &offerId) override;
    // The view; null until it is made.
    OrvTextBrowserWindow *window() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void onButtonPressed(int buttonId);

protected:
    void onInitView(QWidget *parent) override;
    void onDeactivate() override;

private:
    Q_DISABLE_COPY(OfferBrowserModule)
    std::unique_ptr<OfferBrowserModulePrivate> d;
    friend class OfferBrowserModulePrivate;
};

} // namespace Zu

#endif // ZU_OFFERBROWSERMODULE_H
