#include "widgets/composites/episodeinfowidget.h"
#include "tvscreens/widgets/listinfowidget_p.h"

#include "catalogue/episodelayouts.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/renders.h"
#include "widgets/orvzubuttonsetup.h"
#include "widgets/moviecardmodelaccess.h"

#include <QtCore/QPointer>

namespace {

enum EpisodeInfoRole {
    EpisodeInfoRoleDescription = 44,
    EpisodeInfoRolePlayedShare = 88
};

} // namespace

namespace Zu {

class EpisodeInfoWidgetPrivate : public ListInfoWidgetPrivate
{
public:
    void onSetupButtons(const QModelIndex &index) override;

    QPointer<MovieCardModelAccess> model;
    QMetaObject::Connection buttonsUpdated;
};

void EpisodeInfoWidgetPrivate::onSetupButtons(const QModelIndex &index)
{
    if (index.isValid())
        setupMainVODButtons(buttonBox, model.data());
}

EpisodeInfoWidget::EpisodeInfoWidget(QWidget *parent) : ListInfoWidget(*new EpisodeInfoWidgetPrivate, parent)
{
    Q_D(EpisodeInfoWidget);
    d->listView->setItemRender(Renders::createRender(d->listView, initEpisodeListRender, QStringLiteral("EpisodeListRender")));
    d->infoWidget->setRender(
        Renders::createRender(this, initEpisodeDescriptionRender, QStringLiteral("EpisodeDescriptionRender")));
}

EpisodeInfoWidget::~EpisodeInfoWidget() = default;

void EpisodeInfoWidget::setPresentationModel(MovieCardModelAccess *model)
{
    Q_D(EpisodeInfoWidget);
    disconnect(d->buttonsUpdated);
    d->model = model;
    if (model)
        d->buttonsUpdated = connect(model, &MovieCardModelAccess::buttonsUpdated, this, &EpisodeInfoWidget::refreshButtons);
    refreshButtons();
}

MovieCardModelAccess *EpisodeInfoWidget::presentationModel() const
{
    return d_func()->model;
}

void EpisodeInfoWidget::refreshButtons()
{
    Q_D(EpisodeInfoWidget);
    setupButtons(d->infoWidget->contentIndex());
}

void EpisodeInfoWidget::onDataFieldChanged(const QModelIndex &index, int role)
{
    Q_D(EpisodeInfoWidget);
    // Another episode's change must not touch the shown one's panel.
    if (!index.isValid() || index != d->infoWidget->contentIndex())
        return;
    if (role == EpisodeInfoRoleDescription) {
        d->infoWidget->setContentIndex(index);
        return;
    }
    // The strip draws the share played itself.
    if (role == EpisodeInfoRolePlayedShare)
        return;
    setupButtons(index);
}

} // namespace Zu

#include "moc_episodeinfowidget.cpp"
