#ifndef ZU_BARKERPANELHOST_H
#define ZU_BARKERPANELHOST_H

namespace Zu {

// The screen that shows the barker panel over live TV. The barker panel
// controller fills the panel and asks the host to show or hide it; hiding
// also lets the host give the keys back to its own navigation.
class BarkerPanelHost
{
public:
    virtual ~BarkerPanelHost() = default;

    virtual void setBarkerPanelVisible(bool visible) = 0;
};

} // namespace Zu

#endif // ZU_BARKERPANELHOST_H
