#include "vodscreens/moodlistmodule.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "platform/typed/sdpvodmood.h"
#include "toolkit/orvsubwindowmanager.h"
#include "vodscreens/moodlistmodel.h"
#include "widgets/windows/moodlistwidget.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

namespace Zu {

class MoodListModulePrivate
{
public:
    MoodListModel *model = nullptr;
    QPointer<MoodListWidget> widget;
    MoodListModule::SwitchToModule switchToModule;
};

MoodListModule::MoodListModule(Sdp::Vod::RouletteMoods *moods, SwitchToModule switchToModule, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<MoodListModulePrivate>())
{
    setAppearanceAnimationEnabled(true);
    d->model = new MoodListModel(moods, this);
    d->switchToModule = std::move(switchToModule);
}

MoodListModule::~MoodListModule() = default;

MoodListModel *MoodListModule::model() const
{
    return d->model;
}

MoodListWidget *MoodListModule::widget() const
{
    return d->widget;
}

void MoodListModule::onInitView(QWidget *parent)
{
    auto *widget = new MoodListWidget(parent);
    connect(widget, &MoodListWidget::activated, this, &MoodListModule::onItemActivated);
    widget->setModel(d->model);
    setFocusInSubWindow(widget);
    d->widget = widget;
    setView(widget);
    // Moods that come while the list shows make it grow to hold them.
    connect(d->model, &QAbstractItemModel::modelReset, this, &MoodListModule::fitWidget);
    connect(d->model, &QAbstractItemModel::rowsInserted, this, &MoodListModule::fitWidget);
    connect(d->model, &QAbstractItemModel::rowsRemoved, this, &MoodListModule::fitWidget);
}

void MoodListModule::fitWidget()
{
    if (!d->widget || state() != Active)
        return;
    resizeToSizeHint(d->widget);
    alignWidget(d->widget, Qt::AlignHCenter | Qt::AlignVCenter);
}

void MoodListModule::onActivate()
{
    OrvApplicationModule::onActivate();
    d->model->reloadIfOutdated();
    fitWidget();
}

void MoodListModule::updateTranslatedText()
{
    if (d->widget)
        d->widget->setHeaderText(tr("I_WANT"));
}

void MoodListModule::onItemActivated(const QModelIndex &index)
{
    QString instruction;
    if (d->model->isSerialItem(index)) {
        instruction = QStringLiteral("OpenOnlyEpisodes");
    } else if (const Sdp::Vod::Mood *mood = d->model->itemFromIndex(index)) {
        QStringList ids;
        for (int genre : mood->genres)
            ids << QString::number(genre);
        instruction = QStringLiteral("OpenByGenres?genreIds=") + ids.join(QLatin1Char(','));
    }
    if (d->switchToModule)
        d->switchToModule(QStringLiteral("MovieRoulette"), instruction);
}

} // namespace Zu

#include "moc_moodlistmodule.cpp"
