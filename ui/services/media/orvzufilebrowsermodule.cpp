#include "services/media/orvzufilebrowsermodule.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/fileinfo.h"
#include "models/orvugcmodelsource.h"
#include "models/orvugcplainfilesystemmodel.h"
#include "services/media/mediaactions_p.h"
#include "services/media/orvzufilebrowser.h"
#include "services/media/orvzumediabrowsermodule_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

namespace {

const char *const s_fileBrowserContext = "OrvZuFileBrowserModule";

QString fileBrowserTr(const char *id)
{
    return QCoreApplication::translate(s_fileBrowserContext, id);
}

// Every message of the screen is a modal one (priority 4).
void fileBrowserNotify(OrvNotification *notice)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(notice);
    else
        delete notice;
}

void fileBrowserMessage(const QString &header, const QString &text)
{
    fileBrowserNotify(new OrvNotification(header, text, OrvNotification::Highest));
}

enum FileBrowserUploadState {
    UploadNotDone = 0,
    UploadRunning = 1,
    UploadPlayable = 2,
    UploadWithoutRecord = 3,
    UploadAvailable = 4,
    UploadNoTask = 5
};

} // namespace

class OrvZuFileBrowserModulePrivate : public OrvZuMediaBrowserModulePrivate
{
public:
    OrvZuFileBrowserModulePrivate(OrvMassStorage *storage, OrvMassStorageManager *relay, const QString &mediaRoot)
        : fileModel(storage, relay, mediaRoot)
        , imageModel(storage, relay, mediaRoot)
    {
        setUpModels();
    }
    OrvZuFileBrowserModulePrivate() { setUpModels(); }

    // Both lists show the USB devices and the internal disk; the picture
    // list only the pictures of the folder.
    void setUpModels()
    {
        const OrvPlainFileSystemModel::DriveType drives =
            OrvPlainFileSystemModel::InternalDrive | OrvPlainFileSystemModel::ExternalDrive;
        fileModel.setDriveTypeFilter(drives);
        imageModel.setDriveTypeFilter(drives);
        QStringList filters;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            filters << QStringLiteral("*.") + QString::fromLatin1(format);
        imageModel.setNameFilters(filters);
        imageModel.setNameFilterDisables(false);
        imageModel.setFilter(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    }

    void openFile() override;
    void openVideo(const QString &path);
    // Selects the folder just left, else the first row, once listed.
    void selectAfterListing()
    {
        if (pendingSelection.isNull() || fileModel.isLoading() || !browser)
            return;
        QModelIndex select = fileModel.fileIndex(pendingSelection);
        if (!select.isValid())
            select = fileModel.index(0, 0);
        pendingSelection = QString();
        browser->setCurrentPath(fileModel.userFrendlyPath());
        browser->setCurrentFileListIndex(select);
    }

    OrvZuFileBrowserModule *q() { return static_cast<OrvZuFileBrowserModule *>(q_ptr); }

    OrvUgcPlainFileSystemModel fileModel;
    OrvPlainFileSystemModel imageModel;
    std::function<bool()> internalDisk = &Helpers::isInternalDiskEnable;
    // The folder left, to select once the new listing is in.
    QString pendingSelection;
    // The selected entry across a reset of the same folder (a refresh).
    QString keptSelection;
};

void OrvZuFileBrowserModulePrivate::openFile()
{
    if (!browser)
        return;
    const QModelIndex index = browser->currentFileListIndex();
    if (!index.isValid())
        return;
    const QString left = fileModel.currentPath();
    const QString path = index.data(34).toString();
    if (path.isEmpty())
        return;
    if (fileModel.isDir(index)) {
        // A folder is read in the background: the row to select is chosen
        // once the listing is in (selectAfterListing).
        pendingSelection = left;
        fileModel.setCurrentPath(path);
        browser->setCurrentPath(fileModel.userFrendlyPath());
        selectAfterListing();
        imageModel.setCurrentPath(path);
        return;
    }
    switch (index.data(36).toInt()) {
    case FileInfo::Video: openVideo(path); break;
    case FileInfo::Music: q()->playFile(path); break;
    case FileInfo::Picture: {
        const QModelIndex image = imageModel.fileIndex(path);
        browser->setCurrentImageListIndex(image);
        stateMachine.setCurrentState(OrvZuMediaBrowserModule::ImageViewerState);
        stateMachine.setCurrentState(OrvZuMediaBrowserModule::OpenImageState);
        // The picture list may still be reading the folder: show the picture anyway.
        if (!image.isValid())
            browser->setImageUrl(OrvImagePath::addFilePrefix(path));
        break;
    }
    case FileInfo::Unsupported:
        fileBrowserMessage(fileBrowserTr("UNSUPPORTED_FILE_CAPTION"), fileBrowserTr("UNSUPPORTED_FILE_TEXT"));
        break;
    default: break;
    }
}

void OrvZuFileBrowserModulePrivate::openVideo(const QString &path)
{
    OrvZuFileBrowserModule *module = q();
    const QString name = QFileInfo(path).fileName();
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    const OrvId id = uploads ? uploads->idForFileName(path) : OrvId();
    if (!id.isNull()) {
        const QString idText = QString::number(id.value());
        switch (uploads->stateForId(id)) {
        case UploadNotDone:
        case UploadNoTask: {
            auto *notice = new OrvNotification(fileBrowserTr("UGC_UPLOAD_FILE_CAPTION"),
                                               fileBrowserTr("FILE %1 HAS_NOT_BEEN_UPLOADED. RESUME?").arg(name),
                                               OrvNotification::Highest);
            notice->setId(QStringLiteral("ugcAlreadyUploaded"));
            notice->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString());
            notice->addAction(fileBrowserTr("RENEW"), idText, module, "reloadFile");
            notice->addAction(QCoreApplication::translate("QObject", "CONTINUE"), idText, module, "resumeFile", true);
            fileBrowserNotify(notice);
            return;
        }
        case UploadRunning: {
            auto *notice = new OrvNotification(fileBrowserTr("UGC_UPLOAD_FILE_CAPTION"),
                                               fileBrowserTr("FILE %1 UPLOADED_NOW").arg(name), OrvNotification::Highest);
            notice->setId(QStringLiteral("ugcAlreadyUploaded"));
            fileBrowserNotify(notice);
            return;
        }
        case UploadPlayable:
        case UploadAvailable: module->playFile(path); return;
        default: break;
        }
    }
    if (!internalDisk || !internalDisk()) {
        module->playFile(path);
        return;
    }
    auto *notice = new OrvNotification(fileBrowserTr("UGC_ACTION_CAPTION"),
                                       fileBrowserTr("SELECT_ACTION_FOR_UGC %1").arg(name), OrvNotification::Highest);
    notice->setId(QStringLiteral("ugcActions"));
    notice->addAction(fileBrowserTr("PLAY"), path, module, "playFile", true);
    notice->addAction(fileBrowserTr("COPY_TO_HDD"), path, module, "importFile");
    fileBrowserNotify(notice);
}

OrvZuFileBrowserModule::OrvZuFileBrowserModule(QObject *parent)
    : OrvZuMediaBrowserModule(*new OrvZuFileBrowserModulePrivate, parent)
{
    Q_D(OrvZuFileBrowserModule);
    if (OrvUgcModelSource *uploads = OrvUgcModelSource::instance()) {
        connect(uploads, &OrvUgcModelSource::itemUpdated, &d->fileModel, &OrvUgcPlainFileSystemModel::sdpUgcItemChanged);
        connect(uploads, &OrvUgcModelSource::error, this, &OrvZuFileBrowserModule::fileError);
        connect(uploads, &OrvUgcModelSource::fileUploaded, this, &OrvZuFileBrowserModule::fileUploaded);
        connect(uploads, &OrvUgcModelSource::progress, this, &OrvZuFileBrowserModule::progress);
    }
}

OrvZuFileBrowserModule::OrvZuFileBrowserModule(OrvMassStorage *storage, OrvMassStorageManager *relay,
                                               const QString &mediaRoot, QObject *parent)
    : OrvZuMediaBrowserModule(*new OrvZuFileBrowserModulePrivate(storage, relay, mediaRoot), parent)
{
    Q_D(OrvZuFileBrowserModule);
    if (OrvUgcModelSource *uploads = OrvUgcModelSource::instance()) {
        connect(uploads, &OrvUgcModelSource::itemUpdated, &d->fileModel, &OrvUgcPlainFileSystemModel::sdpUgcItemChanged);
        connect(uploads, &OrvUgcModelSource::error, this, &OrvZuFileBrowserModule::fileError);
        connect(uploads, &OrvUgcModelSource::fileUploaded, this, &OrvZuFileBrowserModule::fileUploaded);
        connect(uploads, &OrvUgcModelSource::progress, this, &OrvZuFileBrowserModule::progress);
    }
}

OrvZuFileBrowserModule::~OrvZuFileBrowserModule() = default;

OrvUgcPlainFileSystemModel *OrvZuFileBrowserModule::fileModel() const
{
    Q_D(const OrvZuFileBrowserModule);
    return const_cast<OrvUgcPlainFileSystemModel *>(&d->fileModel);
}

OrvPlainFileSystemModel *OrvZuFileBrowserModule::imageListModel() const
{
    Q_D(const OrvZuFileBrowserModule);
    return const_cast<OrvPlainFileSystemModel *>(&d->imageModel);
}

void OrvZuFileBrowserModule::setInternalDiskCheck(std::function<bool()> check)
{
    Q_D(OrvZuFileBrowserModule);
    d->internalDisk = std::move(check);
}

void OrvZuFileBrowserModule::playFile(const QString &path)
{
    Q_EMIT requestAction(mediaPlayAction({{QStringLiteral("url"), path}}));
}

void OrvZuFileBrowserModule::importFile(const QString &path)
{
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    const OrvId id = uploads ? uploads->importFile(path) : OrvId();
    if (!id.isNull()) {
        fileBrowserMessage(fileBrowserTr("UGC_IMPORT_FILE_SUCCESS_CAPTION"), fileBrowserTr("UGC_IMPORT_FILE_SUCCESS_TEXT"));
        return;
    }
    fileBrowserMessage(fileBrowserTr("UGC_IMPORT_FILE_ERROR_CAPTION"), fileBrowserTr("LOCAL_UGC_IMPORT_ERROR"));
    OrvLogMessage(OrvLog::Error, OrvLog::Common)
        << "void OrvZuFileBrowserModule::importFile(const QString&)" << "Can't import file: " << path;
}

void OrvZuFileBrowserModule::uploadFile(const QString &path)
{
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    const OrvId id = uploads ? uploads->uploadFile(path, QFileInfo(path).fileName(), QString()) : OrvId();
    if (!id.isNull()) {
        fileBrowserMessage(fileBrowserTr("UGC_UPLOAD_FILE_SUCCESS_CAPTION"), fileBrowserTr("UGC_UPLOAD_FILE_SUCCESS_TEXT"));
        return;
    }
    QString text;
    if (uploads) {
        const int error = uploads->lastError();
        text = uploads->errorToString(error);
        // 8: "UGC_UNKNOWN_ERROR", which says nothing without the details.
        if (error == 8)
            text = QStringLiteral("%1 (%2)").arg(text, uploads->lastErrorString());
    }
    fileBrowserMessage(fileBrowserTr("UGC_UPLOAD_FILE_ERROR_CAPTION"), text);
    OrvLogMessage(OrvLog::Error, OrvLog::Common) << "void OrvZuFileBrowserModule::uploadFile(const QString&)"
                                                 << "Can't upload file: " << path << ", error: " << id.value();
}

void OrvZuFileBrowserModule::reloadFile(const QString &id)
{
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    if (!uploads || !uploads->reloadFile(OrvId(id.toLongLong())))
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << "void OrvZuFileBrowserModule::reloadFile(const QString&)" << "Can't reload file: " << id;
}

void OrvZuFileBrowserModule::resumeFile(const QString &id)
{
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    if (!uploads || !uploads->resumeUpload(OrvId(id.toLongLong())))
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << "void OrvZuFileBrowserModule::resumeFile(const QString&)" << "Can't upload file: " << id;
}

void OrvZuFileBrowserModule::onFileModelReset()
{
    Q_D(OrvZuFileBrowserModule);
    const QString kept = d->keptSelection;
    d->keptSelection = QString();
    if (d->fileModel.rowCount() > 0) {
        if (!d->pendingSelection.isNull()) {
            d->selectAfterListing();
        } else if (d->browser && !kept.isEmpty()) {
            const QModelIndex index = d->fileModel.fileIndex(kept);
            if (index.isValid())
                d->browser->setCurrentFileListIndex(index);
        }
        return;
    }
    d->pendingSelection = QString();
    if (d->stateMachine.currentState() != InactiveState)
        d->stateMachine.setCurrentState(FileListState);
    if (d->browser)
        d->browser->resetInfoWidget(d->fileModel.userFrendlyPath());
}

void OrvZuFileBrowserModule::fileError(OrvId id, int code)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "void OrvZuFileBrowserModule::fileError(OrvId, int)" << ", " << id.value() << ", " << code;
}

void OrvZuFileBrowserModule::fileUploaded(OrvId id)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvZuFileBrowserModule::fileUploaded(OrvId)" << ", " << id.value();
}

void OrvZuFileBrowserModule::progress(OrvId id, int value)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "void OrvZuFileBrowserModule::progress(OrvId, int)" << ", " << id.value() << " progress: " << value;
}

void OrvZuFileBrowserModule::onInitView(QWidget *parent)
{
    Q_D(OrvZuFileBrowserModule);
    OrvZuMediaBrowserModule::onInitView(parent);
    d->browser->setFileModel(&d->fileModel);
    d->browser->setImageListModel(&d->imageModel);
    // After the list's own handling of a reset, which forgets its current row.
    connect(&d->fileModel, &QAbstractItemModel::modelAboutToBeReset, this, [d] {
        if (d->pendingSelection.isNull() && d->browser)
            d->keptSelection = d->browser->currentFileListIndex().data(34).toString();
    });
    connect(&d->fileModel, &QAbstractItemModel::modelReset, this, &OrvZuFileBrowserModule::onFileModelReset);
    updateTranslatedText();
}

void OrvZuFileBrowserModule::onActivate()
{
    Q_D(OrvZuFileBrowserModule);
    OrvZuMediaBrowserModule::onActivate();
    if (d->browser)
        d->browser->setCurrentPath(d->fileModel.userFrendlyPath());
}

void OrvZuFileBrowserModule::updateTranslatedText()
{
    Q_D(OrvZuFileBrowserModule);
    if (!d->browser)
        return;
    d->browser->setHeaderLabel(fileBrowserTr("MODULE_HEADER"));
    d->browser->setInfoLabel(fileBrowserTr("INFOTEXT_NO_USB_DEVICES"));
}

#include "moc_orvzufilebrowsermodule.cpp"
