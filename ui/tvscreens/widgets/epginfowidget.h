#ifndef EPGINFOWIDGET_H
#define EPGINFOWIDGET_H

#include "tvscreens/widgets/listinfowidget.h"

namespace Zu {

class EpgInfoWidgetPrivate;

// The strip of the current channel's programmes at the bottom of the live
// TV window, with the programme's description and its watching, recording
// and reminder buttons, and SETTINGS last (disabled unless allowed).
// Programmes loaded in front of the current one keep it in view.
class EpgInfoWidget : public ListInfoWidget
{
    Q_OBJECT
public:
    explicit EpgInfoWidget(QWidget *parent = nullptr);
    ~EpgInfoWidget() override;

    // Kept across every later rebuild of the buttons.
    void setSettingsEnabled(bool enabled);
    bool isSettingsEnabled() const;

protected Q_SLOTS:
    void onDataFieldChanged(const QModelIndex &index, int role) override;
    void onProgramsInserted(const QModelIndex &parent, int first, int last);

private:
    Q_DECLARE_PRIVATE(EpgInfoWidget)
};

} // namespace Zu

#endif // EPGINFOWIDGET_H
