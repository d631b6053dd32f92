#ifndef ORVZUUILOADINGMODULE_H
#define ORVZUUILOADINGMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QPointer>

class OrvZuUILoadingScreen;

namespace Zu {
namespace B2B {
class ProviderLogoDownloader;
}
} // namespace Zu

// The "loadingScreen" module: the screen from the start of the program to
// the first real screen. It shows the provider's loading picture once it is
// on disk, else the built-in one, and switches as soon as the provider's
// picture arrives.
class OrvZuUILoadingModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // The downloader is not owned and may be null.
    OrvZuUILoadingModule(Zu::B2B::ProviderLogoDownloader *logoDownloader, QObject *parent = nullptr);
    ~OrvZuUILoadingModule() override;

    OrvZuUILoadingScreen *loadingScreen() const;
    // The built-in picture of the current screen resolution.
    static QString builtInPicture();

public Q_SLOTS:
    void updateLoadingScreen();

protected:
    void onInitView(QWidget *parent) override;

private:
    QPointer<OrvZuUILoadingScreen> m_loadingScreen;
    QPointer<Zu::B2B::ProviderLogoDownloader> m_logoDownloader;
};

#endif // ORVZUUILOADINGMODULE_H
