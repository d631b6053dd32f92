#ifndef MOVIEROULETTEFRAME_H
#define MOVIEROULETTEFRAME_H

#include "widgets/orvzucontentinfoframe.h"

namespace Zu {

// The movie roulette's frame: a content info frame whose list shows the
// roulette's covers with the information panel beside them. The item
// render and the auto-scroll margin are the frame's own setters.
class MovieRouletteFrame : public OrvZuContentInfoFrame
{
    Q_OBJECT
public:
    explicit MovieRouletteFrame(QWidget *parent = nullptr);
    ~MovieRouletteFrame() override;
};

} // namespace Zu

#endif // MOVIEROULETTEFRAME_H
