#ifndef ZU_DOLBYLABELCONTROLLER_H
#define ZU_DOLBYLABELCONTROLLER_H

#include <QtCore/QObject>

#include <memory>

class QWidget;
class OrvPlayer;

namespace Zu {

class DolbyLabelControllerPrivate;

// Shows the Dolby label over the video for a while when the player reports
// a Dolby Digital or Dolby Digital Plus audio track, then fades it out.
// The label and its fade are children of the widget given, which is also
// the controller's parent. Both times follow the fast-time multiplier.
// GUI thread only.
class DolbyLabelController : public QObject
{
    Q_OBJECT
public:
    // How long the label stays and how long it fades, in milliseconds.
    static const int DisplayMs = 10000;
    static const int FadeMs = 2000;

    // The player is not owned and must outlive the controller.
    DolbyLabelController(OrvPlayer *player, QWidget *parent);
    ~DolbyLabelController() override;

    // Follows the player's track reports until onDeactivate().
    void onActivate();
    // Hides the label at once and stops following the player.
    void onDeactivate();

    QWidget *label() const;
    // Hides a label on show at once (before a panel covers the video).
    void forceHideIfItNeed();

private Q_SLOTS:
    void onTracksUpdated();
    void hideDolbyLabel();

private:
    void showDolbyLabel();

    std::unique_ptr<DolbyLabelControllerPrivate> d;
};

} // namespace Zu

#endif // ZU_DOLBYLABELCONTROLLER_H
