#ifndef MULTICASTQUALITYSELECTOR_H
#define MULTICASTQUALITYSELECTOR_H

namespace Zu {

// Switches the playing channel between its stream qualities; the TV quality
// controller does it for the player settings.
class MulticastQualitySelector
{
public:
    virtual ~MulticastQualitySelector() = default;

    // True when the channel now plays (or will play) the quality.
    virtual bool setMulticastQuality(int quality, int reason) = 0;
};

} // namespace Zu

#endif // MULTICASTQUALITYSELECTOR_H
