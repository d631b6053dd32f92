#include "catalogue/views/orvzumanualframecontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/messagelayouts.h"
#include "catalogue/views/manualparts.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "models/orvzumanualmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"
#include "widgets/windows/orvzumanualframe.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtNetwork/QNetworkReply>

namespace {
const char kManualSectionParts[] = "simplecache:HelpTitle/list_content?helpTitleId=%1&locationId=%2";
const int kManualSectionIdRole = 32;
const int kManualScrollStep = 25;
} // namespace

class OrvZuManualFrameControllerPrivate
{
public:
    explicit OrvZuManualFrameControllerPrivate(OrvZuManualFrameController *q) : q(q) { }

    void loadSection(const QModelIndex &section);
    void buildPage();

    OrvZuManualFrameController *q;
    OrvZuManualModel sections;
    QPointer<OrvZuManualFrame> view;
    OrvDataStorage parts;
    OrvDataStorageLoader loader{&parts};
    OrvDataStorageItem video;
    // The section chosen while another one's parts were loading.
    QPersistentModelIndex pending;
};

void OrvZuManualFrameControllerPrivate::loadSection(const QModelIndex &section)
{
    parts.clear();
    OrvSDP *client = OrvSDP::instance();
    if (!client || !section.isValid())
        return;
    const QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kManualSectionParts),
                                                   {section.data(kManualSectionIdRole).toString(), client->account().locationId});
    if (QNetworkReply *reply = client->get(client->getUrl(request)))
        loader.loadFromReply(reply);
}

void OrvZuManualFrameControllerPrivate::buildPage()
{
    view->clear();
    const QList<OrvDataStorageItem> list = parts.selectData(QStringLiteral("ORDER BY sortOrder ASC"), QVariant());

    bool videoFound = false;
    for (const OrvDataStorageItem &part : list) {
        if (part.valueAsString("discriminator") != QLatin1String(ManualParts::VideoPart))
            continue;
        video = part.valueAsItem("content").valueAsItem("video");
        // An asset whose address is refused does not count as playable.
        if (ManualParts::videoUrl(ManualParts::playableAsset(video)).isValid()) {
            videoFound = true;
            break;
        }
    }
    view->setVideoAvailable(videoFound);

    const QString prefix = manualImagePrefix();
    const QString separator(QChar(0x2028));
    for (int i = 0, count = int(list.size()); i < count; ++i) {
        const OrvDataStorageItem &part = list.at(i);
        const QString kind = part.valueAsString("discriminator");
        const OrvDataStorageItem content = part.valueAsItem("content");
        bool shown = false;
        if (kind == QLatin1String(ManualParts::TextPart)) {
            view->addText(content.valueAsString("text"));
            shown = true;
        } else if (kind == QLatin1String(ManualParts::PicturePart)) {
            const QString url = ManualParts::pictureUrl(prefix, content.valueAsString("logo"));
            if (!url.isEmpty()) {
                view->addImage(url);
                shown = true;
            }
        } else if (kind != QLatin1String(ManualParts::VideoPart)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MANUAL: part of unknown kind skipped:" << kind;
        }
        // Consecutive parts are set apart; a video, or a part that shows
        // nothing, adds no gap.
        if (shown && i + 1 < count)
            view->addText(separator);
    }
}

OrvZuManualFrameController::OrvZuManualFrameController(QObject *parent)
    : QObject(parent)
    , d(new OrvZuManualFrameControllerPrivate(this))
{
    d->parts.setSchema(new OrvWhiteListDataSchema(ManualParts::fields()));
    d->parts.createSortingIndexForKey("sortOrder");
    connect(&d->sections, &QAbstractItemModel::modelReset, this, &OrvZuManualFrameController::manualChanged);
    connect(&d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvZuManualFrameController::onContentLoaded);
}

OrvZuManualFrameController::~OrvZuManualFrameController() = default;

void OrvZuManualFrameController::initView(QWidget *parent)
{
    if (d->view)
        return;
    d->view = new OrvZuManualFrame(parent);
    d->view->setItemRender(Renders::createRender(d->view, initManualRender, QStringLiteral("ManualRender")));
    d->view->setScrollBarStep(kManualScrollStep);
    d->view->setModel(&d->sections);
    connect(d->view.data(), &OrvZuManualFrame::buttonPressed, this, &OrvZuManualFrameController::onButtonPressed);
    connect(d->view.data(), &OrvZuContentFrame::selectionChanged, this, &OrvZuManualFrameController::onCurrentSectionChanged);
}

OrvZuManualFrame *OrvZuManualFrameController::view() const
{
    return d->view;
}

void OrvZuManualFrameController::update()
{
    OrvSDP *client = OrvSDP::instance();
    if (!client || client->account().helpId.isEmpty() || !manualIsEmpty())
        return;
    d->sections.update();
}

bool OrvZuManualFrameController::manualIsEmpty() const
{
    return d->sections.rowCount() == 0;
}

QString OrvZuManualFrameController::currentSectionName() const
{
    return d->view ? d->view->currentIndex().data(Qt::DisplayRole).toString() : QString();
}

void OrvZuManualFrameController::onCurrentSectionChanged(const QModelIndex &index)
{
    if (d->loader.isLoading())
        d->pending = index;
    else
        d->loadSection(index);
    Q_EMIT currentSectionChanged(currentSectionName());
}

void OrvZuManualFrameController::onContentLoaded()
{
    // The parts that arrived belong to a section the user has left.
    if (d->pending.isValid()) {
        const QModelIndex next = d->pending;
        d->pending = QPersistentModelIndex();
        d->loadSection(next);
        return;
    }
    if (!d->view || !d->view->isVisible())
        return;
    d->buildPage();
}

void OrvZuManualFrameController::onButtonPressed(int id)
{
    if (id != PlayVideoButton)
        return;
    const QUrl url = ManualParts::videoUrl(ManualParts::playableAsset(d->video));
    if (!url.isValid())
        return;
    Zu::ApplicationContext *context = appContext();
    Zu::ApplicationControllerInterface *controller = context ? context->appController() : nullptr;
    if (controller)
        controller->playManualVideo(url);
}

#include "moc_orvzumanualframecontroller.cpp"
