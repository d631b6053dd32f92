#ifndef ZU_SERIALMODULE_H
#define ZU_SERIALMODULE_H

#include "vodscreens/basemoviemodule.h"

class OrvSerialCategoryModel;

namespace Zu {

class SerialModulePrivate;

// The serials screen: all serials, the new seasons of the week (not for a
// hotel), the new episodes and the expected seasons, then the serial
// genres, beside the serial browser (serials, seasons, episodes) or, for
// the new episodes, a flat list of episodes. "showSerial", "showSeason" and
// "showMovie" (an episode) open the serial's category and the item there.
// GUI thread only.
class SerialModule : public BaseMovieModule
{
    Q_OBJECT
public:
    explicit SerialModule(QObject *parent = nullptr);
    ~SerialModule() override;

    OrvSerialCategoryModel *categoryModel() const;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void updateTranslatedText() override;
    int viewIndexForCategory(const QModelIndex &index) const override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;

private:
    Q_DISABLE_COPY(SerialModule)
    Q_DECLARE_PRIVATE(SerialModule)
};

} // namespace Zu

#endif // ZU_SERIALMODULE_H
