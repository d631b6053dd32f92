#ifndef ZU_PREORDEROPTIONSMODULE_H
#define ZU_PREORDEROPTIONSMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "app/core/preorderoptionsmoduleaccess.h"

#include <QtCore/QModelIndex>

#include <memory>

class ZuSelectorWidget;

namespace Zu {
namespace Vod {
namespace Presentation {

class PreorderOptionsModel;
class PreorderOptionsModulePrivate;

// The "PreorderOptions" screen: a selector of a coming movie's preorder
// price lists. Opened for a result; the activated row closes it first and
// then goes to the result callback as a value of the type "Sdp::PriceList"
// (an empty one for a row no longer there). Left otherwise, it calls nothing.
class PreorderOptionsModule : public OrvApplicationModule, public PreorderOptionsModuleAccess
{
    Q_OBJECT
public:
    explicit PreorderOptionsModule(QObject *parent = nullptr);
    ~PreorderOptionsModule() override;

    void setOptions(const QList<Sdp::PriceList> &priceLists) override;
    void setStartTime(const QDateTime &startTime) override;

    PreorderOptionsModel *model() const;
    // Null before the view is built.
    ZuSelectorWidget *window() const;

public Q_SLOTS:
    void onOptionActivated(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void updateTranslatedText() override;

private:
    std::unique_ptr<PreorderOptionsModulePrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PREORDEROPTIONSMODULE_H
