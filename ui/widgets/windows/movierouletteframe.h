#ifndef MOVIEROULETTEFRAME_H
#define MOVIEROULETTEFRAME_H

#include "widgets/orvzucontentinfoframe.h"

namespace Zu {

// The movie roulette's frame: a content info frame whose list shows the
// roulette's covers with the information panel beside them. The item
// render and the auto-scroll margin are the frame's own setters. Right and
// Left on the list do not move it: they are told as the next and previous
// keys, so the roulette can wrap around its candidates.
class MovieRouletteFrame : public OrvZuContentInfoFrame
{
    Q_OBJECT
public:
    explicit MovieRouletteFrame(QWidget *parent = nullptr);
    ~MovieRouletteFrame() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void nextKeyPressed();
    void previousKeyPressed();
};

} // namespace Zu

#endif // MOVIEROULETTEFRAME_H
