#ifndef ZU_RECOMMENDEDSERVICESMODULE_H
#define ZU_RECOMMENDEDSERVICESMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvSdpServiceControl;

namespace Zu {

class RecommendedServicesModulePrivate;

// Services recommended on subscribing to (or leaving) a service
// ("RecommendedServices"), opened for a result with
// "?serviceId=<id>&text=<text>&mode=<subscription|...>&servicePriceDurationText=<text>".
// Choosing a row reports its service ("Orv::SdpService") through the result
// callback; the screen stays open for the operation to close. The service
// controller is the program client's unless given (not owned).
class RecommendedServicesModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit RecommendedServicesModule(QObject *parent = nullptr);
    explicit RecommendedServicesModule(OrvSdpServiceControl *services, QObject *parent = nullptr);
    ~RecommendedServicesModule() override;

public Q_SLOTS:
    void onActivated(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;
    bool onInstructionReceived(const QString &instructions) override;
    // The header; the list and the information text come with the instruction.
    void updateTranslatedText() override;

private:
    std::unique_ptr<RecommendedServicesModulePrivate> d;
};

} // namespace Zu

#endif // ZU_RECOMMENDEDSERVICESMODULE_H
