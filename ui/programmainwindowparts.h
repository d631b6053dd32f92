#ifndef PROGRAMMAINWINDOWPARTS_H
#define PROGRAMMAINWINDOWPARTS_H

#include "app/mainwindowparts.h"

#include <QtCore/QStringList>

namespace Zu {

// The home screen's parts as the program has them: the home screen view,
// the main menu over the configuration, the promo band over the VOD
// catalogue's recommendations mixer with the banners of its promotion
// places, and the shared PIN prompt.
class ProgramMainWindowParts : public MainWindowParts
{
public:
    MainWindowView *createView(QWidget *parent) override;
    MainMenuModel *createMainMenuModel(QObject *parent) override;
    PromoBandModel *createPromoModel(QObject *parent) override;
    bool confirmCurrentProfilePin() override;
};

// A promo band over the program's mixer (the installed one; none: no
// movies) and the banners of the places, which the band's owner asks for
// with insertBanner(); the band follows each change of a place's banner.
PromoBandModel *createProgramPromoBand(const QStringList &places, QObject *parent);

} // namespace Zu

#endif // PROGRAMMAINWINDOWPARTS_H
