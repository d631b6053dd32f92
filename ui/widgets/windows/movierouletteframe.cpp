#include "widgets/windows/movierouletteframe.h"

#include "toolkit/orvlistview.h"

#include <QtGui/QKeyEvent>

namespace Zu {

MovieRouletteFrame::MovieRouletteFrame(QWidget *parent) : OrvZuContentInfoFrame(parent)
{
    setObjectName(QStringLiteral("MovieRouletteFrame"));
    if (OrvListView *list = listView())
        list->installEventFilter(this);
}

MovieRouletteFrame::~MovieRouletteFrame() = default;

bool MovieRouletteFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listView() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Right) {
            Q_EMIT nextKeyPressed();
            return true;
        }
        if (key == Qt::Key_Left) {
            Q_EMIT previousKeyPressed();
            return true;
        }
    }
    return OrvZuContentInfoFrame::eventFilter(watched, event);
}

} // namespace Zu

#include "moc_movierouletteframe.cpp"
