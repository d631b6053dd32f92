#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/listinfowidget_p.h"

#include "catalogue/programlayouts.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/renders.h"
#include "widgets/orvzubuttonsetup.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QAbstractItemModel>

namespace {

enum EpgInfoRole {
    EpgInfoRoleProgress = 36,
    EpgInfoRoleDescription = 37
};

} // namespace

namespace Zu {

class EpgInfoWidgetPrivate : public ListInfoWidgetPrivate
{
public:
    void onSetModel(QAbstractItemModel *model) override;
    void onSetupButtons(const QModelIndex &index) override;

    EpgInfoWidget *widget() const { return static_cast<EpgInfoWidget *>(q_ptr); }

    bool settingsEnabled = false;
};

void EpgInfoWidgetPrivate::onSetModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = listView->model())
        QObject::disconnect(old, &QAbstractItemModel::rowsInserted, widget(), &EpgInfoWidget::onProgramsInserted);
    if (model)
        QObject::connect(model, &QAbstractItemModel::rowsInserted, widget(), &EpgInfoWidget::onProgramsInserted);
}

void EpgInfoWidgetPrivate::onSetupButtons(const QModelIndex &index)
{
    setupMainEPGButtons(buttonBox, index);
    setupDetailEPGButtons(buttonBox, index);
    addStandardButton(buttonBox, OrvZuStandardButtons::SETTINGS);
    buttonBox->setButtonEnabled(OrvZuStandardButtons::SETTINGS, settingsEnabled);
}

EpgInfoWidget::EpgInfoWidget(QWidget *parent) : ListInfoWidget(*new EpgInfoWidgetPrivate, parent)
{
    Q_D(EpgInfoWidget);
    d->listView->setFetchMoreEnabled(true);
    d->listView->setAutoCorrectionCurrentEnabled(false);
    d->listView->setItemRender(Renders::createRender(d->listView, initProgramInfoRender, QStringLiteral("ProgramInfoRender")));
    d->infoWidget->setRender(
        Renders::createRender(this, initProgramDescriptionRender, QStringLiteral("ProgramDescriptionRender")));
}

EpgInfoWidget::~EpgInfoWidget() = default;

void EpgInfoWidget::setSettingsEnabled(bool enabled)
{
    Q_D(EpgInfoWidget);
    d->settingsEnabled = enabled;
    d->buttonBox->setButtonEnabled(OrvZuStandardButtons::SETTINGS, enabled);
}

bool EpgInfoWidget::isSettingsEnabled() const
{
    return d_func()->settingsEnabled;
}

void EpgInfoWidget::onDataFieldChanged(const QModelIndex &index, int role)
{
    Q_D(EpgInfoWidget);
    // Only the programme shown is refreshed: a change to another row must
    // not put its description or buttons under the current programme.
    if (!index.isValid() || index != d->infoWidget->contentIndex())
        return;
    if (role == EpgInfoRoleDescription) {
        d->infoWidget->setContentIndex(index);
        return;
    }
    if (role == EpgInfoRoleProgress)
        return;
    setupButtons(index);
    d->buttonBox->setCurrentButton(currentDetailEPGButton(index, role));
}

void EpgInfoWidget::onProgramsInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    Q_D(EpgInfoWidget);
    const QModelIndex current = d->listView->currentIndex();
    if (!current.isValid() || !d->listView->model())
        return;
    const QModelIndex inserted = d->listView->model()->index(first, current.column(), parent);
    const QRect insertedRect = d->listView->visualRect(inserted);
    const QRect currentRect = d->listView->visualRect(current);
    if (insertedRect.isValid() && currentRect.isValid() && insertedRect.left() < currentRect.left())
        d->listView->scrollTo(current);
}

} // namespace Zu

#include "moc_epginfowidget.cpp"
