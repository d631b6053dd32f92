#ifndef STANDBYKEYBOARDFILTER_H
#define STANDBYKEYBOARDFILTER_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;

namespace Zu {

// The application-wide key filter of standby: the main window is hidden
// then, so a press of a key that wakes the device ("power", "standby_leave"
// or "S") is taken here and posted to the window, whose own key routing
// handles it. Keys arrive already translated by the application; every
// other key, and what is addressed to the window itself, passes.
class StandbyKeyboardFilter : public QObject
{
    Q_OBJECT
public:
    explicit StandbyKeyboardFilter(QWidget *target);

    static bool isStandbyKey(int key);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
};

} // namespace Zu

#endif // STANDBYKEYBOARDFILTER_H
