#ifndef EPISODEINFOWIDGET_H
#define EPISODEINFOWIDGET_H

#include "tvscreens/widgets/listinfowidget.h"

namespace Zu {

class EpisodeInfoWidgetPrivate;
class MovieCardModelAccess;

// The strip of a serial's episodes beside the player, with the current
// episode's description and its watching and purchase buttons. The
// buttons come from the card model of the current episode; without one
// the strip has no buttons; its buttonsUpdated() has them rebuilt.
class EpisodeInfoWidget : public ListInfoWidget
{
    Q_OBJECT
public:
    explicit EpisodeInfoWidget(QWidget *parent = nullptr);
    ~EpisodeInfoWidget() override;

    // Not owned; a model that is destroyed is forgotten.
    void setPresentationModel(MovieCardModelAccess *model);
    MovieCardModelAccess *presentationModel() const;

public Q_SLOTS:
    // Rebuilds the buttons of the shown episode.
    void refreshButtons();

protected Q_SLOTS:
    void onDataFieldChanged(const QModelIndex &index, int role) override;

private:
    Q_DECLARE_PRIVATE(EpisodeInfoWidget)
};

} // namespace Zu

#endif // EPISODEINFOWIDGET_H
