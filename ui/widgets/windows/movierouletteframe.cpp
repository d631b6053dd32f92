#include "widgets/windows/movierouletteframe.h"

namespace Zu {

MovieRouletteFrame::MovieRouletteFrame(QWidget *parent) : OrvZuContentInfoFrame(parent)
{
    setObjectName(QStringLiteral("MovieRouletteFrame"));
}

MovieRouletteFrame::~MovieRouletteFrame() = default;

} // namespace Zu

#include "moc_movierouletteframe.cpp"
