#ifndef ZU_MOODLISTMODULE_H
#define ZU_MOODLISTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <functional>
#include <memory>

namespace Sdp {
namespace Vod {
class RouletteMoods;
}
} // namespace Sdp

namespace Zu {

class MoodListModel;
class MoodListModulePrivate;
class MoodListWidget;

// The roulette's moods: choosing one opens the roulette on the mood's
// genres, the last row on serial episodes. The moods reload when
// outdated. GUI thread only.
class MoodListModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // Opens a module with instructions, as the shell's switchToModule does.
    using SwitchToModule = std::function<void(const QString &name, const QString &instructions)>;

    // The moods are not owned (null lists the serial row alone); without a
    // switch nothing opens.
    MoodListModule(Sdp::Vod::RouletteMoods *moods, SwitchToModule switchToModule, QObject *parent = nullptr);
    ~MoodListModule() override;

    MoodListModel *model() const;
    // Null before the view is made.
    MoodListWidget *widget() const;

public Q_SLOTS:
    void onItemActivated(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void updateTranslatedText() override;

private:
    void fitWidget();

    std::unique_ptr<MoodListModulePrivate> d;
};

} // namespace Zu

#endif // ZU_MOODLISTMODULE_H
