#ifndef ZU_DEVICESMENUMODULE_H
#define ZU_DEVICESMENUMODULE_H

#include "app/modules/orvzumenumodule.h"

namespace Zu {

// The devices menu ("Devices"): where to browse media, the files of USB
// storage and, when DLNA browsing is on, the media servers of the home
// network. Each entry opens its browser's screen; the entries are decided
// when the view is first built.
class DevicesMenuModule : public OrvZuMenuModule
{
    Q_OBJECT
public:
    explicit DevicesMenuModule(QObject *parent = nullptr);
    ~DevicesMenuModule() override;

protected:
    void initMenuModel() override;
    void updateTranslatedText() override;
};

} // namespace Zu

#endif // ZU_DEVICESMENUMODULE_H
