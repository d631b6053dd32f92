#include "catalogue/views/moviegroupframecontroller.h"

#include "app/core/vodcatalogaccess.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvvodlistmodel.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpmoviefolders.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace Zu {

namespace {

// Roles of the VOD list model.
const int GroupRowIdRole = 32;
const int GroupSizeRole = 93;
// The filter type that lists the movies of the catalogue's opened folder.
const int GroupFolderFilter = 9;

const int GroupOkKey = 0x01000004;
const int GroupLeftKey = 0x01000012;
const int GroupHomeKey = 0x01000010;
const int GroupBackKey = 0x0101000C;

// The first row whose id is the folder id; ids come as numbers or text.
QModelIndex movieGroupRow(const QAbstractItemModel *model, int folderId)
{
    if (!model)
        return QModelIndex();
    for (int row = 0, rows = model->rowCount(); row < rows; ++row) {
        const QModelIndex index = model->index(row, 0);
        bool ok = false;
        const int id = index.data(GroupRowIdRole).toInt(&ok);
        if (ok && id == folderId)
            return index;
    }
    return QModelIndex();
}

} // namespace

class MovieGroupFrameControllerPrivate
{
public:
    explicit MovieGroupFrameControllerPrivate(MovieGroupFrameController *q) : q(q) { }

    int inputForController(int state, int key) const;
    bool feed(int key) { return machine.processKey(inputForController(machine.currentState(), key)); }
    OrvVodListModel *vodModel() const { return qobject_cast<OrvVodListModel *>(model.data()); }
    void openGroup();
    void leaveGroup();

    MovieGroupFrameController *q;
    OrvMealyMachine machine;
    QPointer<OrvZuHeaderWidget> header;
    QPointer<OrvZuContentFrame> frame;
    QPointer<QAbstractItemModel> model;
    VodCatalogAccess *catalog = nullptr;
    int savedSubHeaderMode = OrvZuHeaderWidget::CounterSubHeader;
    int savedFilterType = -1;
};

int MovieGroupFrameControllerPrivate::inputForController(int state, int key) const
{
    using C = MovieGroupFrameController;
    if (state == C::ListState) {
        if (key == GroupOkKey && frame && frame->currentIndex().data(GroupSizeRole).toInt() > 0)
            return C::OpenGroupInput;
        return key;
    }
    if (state == C::InGroupState) {
        if (key == GroupLeftKey || key == GroupHomeKey || key == GroupBackKey)
            return C::LeaveGroupInput;
        if (key == C::ModelEmptiedInput && catalog && catalog->inOpenedFolder())
            return C::GroupEmptiedInput;
    }
    return key;
}

void MovieGroupFrameControllerPrivate::openGroup()
{
    if (!frame)
        return;
    const QModelIndex current = frame->currentIndex();
    auto *items = qobject_cast<OrvDataItemListModel *>(model.data());
    const OrvDataStorageItem group = items ? items->itemFromIndex(current) : OrvDataStorageItem();
    if (header) {
        savedSubHeaderMode = header->subHeaderTextMode();
        header->setSubHeaderTextMode(OrvZuHeaderWidget::NoSubHeader);
        const QString name = group.isEmpty() ? current.data(Qt::DisplayRole).toString() : OrvSdpMovieHelper::name(group);
        header->setSubheaderPrefix(name);
        // The fixed sub-header is the group's name.
        header->setSubHeaderText(name);
    }
    if (catalog)
        catalog->openFolder(group);
    if (OrvVodListModel *vod = vodModel()) {
        savedFilterType = vod->filterType();
        vod->setFilterType(GroupFolderFilter);
    }
}

void MovieGroupFrameControllerPrivate::leaveGroup()
{
    if (header) {
        header->setSubHeaderTextMode(OrvZuHeaderWidget::SubHeaderMode(savedSubHeaderMode));
        header->setSubheaderPrefix(QString());
    }
    const int folderId = catalog ? catalog->openedFolderId() : -1;
    if (frame)
        frame->setAutoCorrectionCurrentEnabled(false);
    if (catalog)
        catalog->closeOpenedFolder();
    if (OrvVodListModel *vod = vodModel())
        vod->setFilterType(savedFilterType);
    if (!frame)
        return;
    frame->setAutoCorrectionCurrentEnabled(true);
    const QModelIndex row = movieGroupRow(model, folderId);
    if (row.isValid())
        frame->setCurrentAndSelectedIndex(row);
    else
        frame->resetCurrentAndSelectedIndex();
}

MovieGroupFrameController::MovieGroupFrameController(QObject *parent)
    : QObject(parent)
    , d(new MovieGroupFrameControllerPrivate(this))
{
    d->machine.addTransition(ListState, OpenGroupInput, InGroupState, OpenGroupOutput);
    d->machine.addTransition(InGroupState, LeaveGroupInput, ListState, LeaveGroupOutput);
    d->machine.addTransition(InGroupState, GroupEmptiedInput, ListState, LeaveGroupOutput);
    d->machine.setCurrentState(ListState);
    connect(&d->machine, &OrvMealyMachine::output, this, &MovieGroupFrameController::processControllerOutput);
}

MovieGroupFrameController::~MovieGroupFrameController()
{
    if (d->frame) {
        d->frame->removeEventFilter(this);
        if (d->frame->listView())
            d->frame->listView()->removeEventFilter(this);
    }
}

void MovieGroupFrameController::setFrame(OrvZuContentFrame *frame)
{
    if (d->frame) {
        d->frame->removeEventFilter(this);
        if (d->frame->listView())
            d->frame->listView()->removeEventFilter(this);
    }
    if (d->model)
        disconnect(d->model, nullptr, this, nullptr);
    d->frame = frame;
    d->model = frame ? frame->model() : nullptr;
    if (d->model) {
        connect(d->model, &QAbstractItemModel::modelReset, this, &MovieGroupFrameController::onModelReloaded);
        connect(d->model, &QAbstractItemModel::layoutChanged, this, &MovieGroupFrameController::onModelReloaded);
    }
    // The list has the focus and moves on Left itself: its keys are seen
    // first. A key no state takes reaches the frame unchanged.
    if (frame) {
        frame->installEventFilter(this);
        if (frame->listView())
            frame->listView()->installEventFilter(this);
    }
}

void MovieGroupFrameController::setHeaderWidget(OrvZuHeaderWidget *header)
{
    d->header = header;
}

void MovieGroupFrameController::setVodCatalog(VodCatalogAccess *catalog)
{
    d->catalog = catalog;
}

void MovieGroupFrameController::reset()
{
    d->machine.processKey(LeaveGroupInput);
}

void MovieGroupFrameController::openMovieGroupIfNeed(const OrvDataStorageItem &movie)
{
    Sdp::MovieFolders *folders = d->catalog ? d->catalog->movieFolders() : nullptr;
    const int folderId = folders ? folders->folderIdForMovie(movie) : -1;
    if (folderId == -1 || !d->frame)
        return;
    reset();
    // Without the group's row the current row would open instead.
    const QModelIndex row = movieGroupRow(d->model, folderId);
    if (!row.isValid())
        return;
    d->frame->setCurrentIndex(row);
    d->machine.processKey(OpenGroupInput);
}

bool MovieGroupFrameController::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses look at the frame: the frame's own destruction
    // sends events while it is no frame any more.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const bool frameOrList = d->frame && (watched == d->frame || watched == d->frame->listView());
    if (frameOrList)
        return d->feed(static_cast<QKeyEvent *>(event)->key());
    return QObject::eventFilter(watched, event);
}

void MovieGroupFrameController::processControllerOutput(int output)
{
    switch (output) {
    case OpenGroupOutput: d->openGroup(); break;
    case LeaveGroupOutput: d->leaveGroup(); break;
    default: break;
    }
}

void MovieGroupFrameController::onModelReloaded()
{
    if (d->model && d->model->rowCount() == 0)
        d->feed(ModelEmptiedInput);
}

} // namespace Zu

#include "moc_moviegroupframecontroller.cpp"
