#include "services/media/dlnabrowsermodule.h"

#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/fileinfo.h"
#include "services/media/mediaactions_p.h"
#include "services/media/orvzufilebrowser.h"
#include "services/media/orvzumediabrowsermodule_p.h"
#include "services/media/zudlnamodel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImageReader>

namespace Zu {

class DlnaBrowserModulePrivate : public OrvZuMediaBrowserModulePrivate
{
public:
    DlnaBrowserModulePrivate() : model(false)
    {
        QStringList extensions;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            extensions << QString::fromLatin1(format);
        pictures.setSourceModel(&model);
        pictures.setExtensionFilters(extensions);
    }

    void openFile() override;
    void showMessage(const char *text) const;

    ZuDlnaModel model;
    ZuDlnaProxyModel pictures;
};

void DlnaBrowserModulePrivate::showMessage(const char *text) const
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(new OrvNotification(QCoreApplication::translate("DlnaBrowserModule", "UNSUPPORTED_FILE_CAPTION"),
                                                    QCoreApplication::translate("DlnaBrowserModule", text),
                                                    OrvNotification::Highest));
}

void DlnaBrowserModulePrivate::openFile()
{
    if (!browser)
        return;
    const QModelIndex index = browser->currentFileListIndex();
    if (!index.isValid())
        return;
    if (model.isContainer(index) || model.isBrowsePending()) {
        // The path is read before the model moves.
        browser->setCurrentPath(index.data(ZuDlnaModel::BreadCrumbsRole).toString());
        model.setRootIndex(index);
        return;
    }
    switch (index.data(36).toInt()) {
    case FileInfo::Picture: {
        const QModelIndex picture = pictures.index(index);
        browser->setCurrentImageListIndex(picture);
        stateMachine.setCurrentState(OrvZuMediaBrowserModule::ImageViewerState);
        stateMachine.setCurrentState(OrvZuMediaBrowserModule::OpenImageState);
        // A picture the bar does not hold is shown all the same.
        if (!picture.isValid())
            browser->setImageUrl(index.data(34).toString());
        break;
    }
    case FileInfo::Unsupported: showMessage(QT_TRANSLATE_NOOP("DlnaBrowserModule", "UNSUPPORTED_FILE_TEXT")); break;
    case FileInfo::Video:
    case FileInfo::Music:
        static_cast<DlnaBrowserModule *>(q_ptr)->playFile(index.data(34).toString(), index.data(Qt::DisplayRole).toString());
        break;
    default: break;
    }
}

DlnaBrowserModule::DlnaBrowserModule(QObject *parent) : OrvZuMediaBrowserModule(*new DlnaBrowserModulePrivate, parent)
{ }

DlnaBrowserModule::~DlnaBrowserModule() = default;

ZuDlnaModel *DlnaBrowserModule::dlnaModel() const
{
    Q_D(const DlnaBrowserModule);
    return const_cast<ZuDlnaModel *>(&d->model);
}

ZuDlnaProxyModel *DlnaBrowserModule::pictureModel() const
{
    Q_D(const DlnaBrowserModule);
    return const_cast<ZuDlnaProxyModel *>(&d->pictures);
}

void DlnaBrowserModule::reloadDlnaModel()
{
    Q_D(DlnaBrowserModule);
    d->model.reloadServerList();
}

void DlnaBrowserModule::playFile(const QString &address, const QString &name)
{
    Q_EMIT requestAction(mediaPlayAction({{QStringLiteral("url"), address}, {QStringLiteral("name"), name}}));
}

void DlnaBrowserModule::onInitView(QWidget *parent)
{
    Q_D(DlnaBrowserModule);
    OrvZuMediaBrowserModule::onInitView(parent);
    d->browser->setFileModel(&d->model);
    d->browser->setImageListModel(&d->pictures);
    d->browser->setUpdateButtonEnabled(true);
    connect(d->browser.data(), &OrvZuFileBrowser::updateSourceModel, this, &DlnaBrowserModule::reloadDlnaModel);
    connect(&d->model, &DlnaModel::folderUnreadable, this,
            [d] { d->showMessage(QT_TRANSLATE_NOOP("DlnaBrowserModule", "FOLDER_UNREADABLE_TEXT")); });
    updateTranslatedText();
}

void DlnaBrowserModule::onActivate()
{
    Q_D(DlnaBrowserModule);
    OrvZuMediaBrowserModule::onActivate();
    d->model.activate();
}

void DlnaBrowserModule::onDeactivate()
{
    Q_D(DlnaBrowserModule);
    OrvZuMediaBrowserModule::onDeactivate();
    d->model.deactivate();
}

void DlnaBrowserModule::updateTranslatedText()
{
    Q_D(DlnaBrowserModule);
    if (!d->browser)
        return;
    d->browser->setHeaderLabel(QCoreApplication::translate("Zu::DlnaBrowserModule", "MODULE_HEADER"));
    d->browser->setInfoLabel(QCoreApplication::translate("Zu::DlnaBrowserModule", "INFOTEXT_NO_DLNA_DEVICES"));
}

} // namespace Zu

#include "moc_dlnabrowsermodule.cpp"
