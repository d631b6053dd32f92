#ifndef ZU_ASSETQUALITYMODULE_H
#define ZU_ASSETQUALITYMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvSDPVodModule;
class ZuSelectorWidget;

namespace Sdp {
class BackendGateway;
}

namespace Zu {

class AssetQualityModel;
class AssetQualityModulePrivate;
class DataModules;

// The overlay on which the user grades the picture of a movie: the
// platform's quality grades in a list; OK sends the highlighted grade for
// the movie's first content asset and closes the screen. The confirmation
// comes once the platform accepted the grade; a grade that could not be
// sent, or that the platform refused, gets a notice saying so. Opened with
// "?movieId=" and the movie id. GUI thread only.
class AssetQualityModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // None is owned; a null one leaves out what needs it.
    struct Parts {
        OrvSDPVodModule *vodModule = nullptr;
        DataModules *dataModules = nullptr;
        Sdp::BackendGateway *gateway = nullptr;
    };
    static Parts programParts();

    explicit AssetQualityModule(QObject *parent = nullptr);
    AssetQualityModule(const Parts &parts, QObject *parent);
    ~AssetQualityModule() override;

    int movieId() const;
    AssetQualityModel *model() const;
    // Null before the view is made.
    ZuSelectorWidget *selector() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void onInitView(QWidget *parent) override;
    bool onInstructionReceived(const QString &instructions) override;
    void updateTranslatedText() override;

private:
    friend class AssetQualityModulePrivate;
    std::unique_ptr<AssetQualityModulePrivate> d;
};

} // namespace Zu

#endif // ZU_ASSETQUALITYMODULE_H
