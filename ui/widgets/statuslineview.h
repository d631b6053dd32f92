#ifndef STATUSLINEVIEW_H
#define STATUSLINEVIEW_H

#include <QtWidgets/QWidget>

class QPixmap;

namespace Zu {

// The home screen's status line as the home screen feeds it: the
// operator's logo, the current profile's name and whether it shows, and
// the temperature text. A status line the installed parts give that is
// one of these carries the whole top line of the home screen.
class StatusLineView : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void setUserName(const QString &name) = 0;
    virtual void setUserVisible(bool visible) = 0;
    virtual void setTemperature(const QString &text) = 0;
    virtual void setLogotype(const QPixmap &logo) = 0;
};

} // namespace Zu

#endif // STATUSLINEVIEW_H
