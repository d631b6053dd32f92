// Pages of the media browsers, in the "media" group: the file list beside a
// picture's information, the zoomed viewer, the picture bar and the list of
// home media servers with its update button.

#include "gallery.h"

#include "services/media/orvzufilebrowser.h"
#include "services/media/orvzufileinfowidget.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvslideeffect.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

struct MediaPagesEntry
{
    QString name;
    int type; // 0 folder or server, 1 video, 2 audio, 3 picture, 4 other
    qint64 size;
};

// Pictures written once per process: a landscape and its variations.
QStringList mediaPagesPictures()
{
    static QTemporaryDir folder;
    static QStringList paths;
    if (!paths.isEmpty() || !folder.isValid())
        return paths;
    const QList<QColor> skies{QColor("#1d4e89"), QColor("#6a2c70"), QColor("#0b525b"), QColor("#7f4f24"),
                              QColor("#3a0ca3"), QColor("#14213d")};
    for (int i = 0; i < skies.size(); ++i) {
        QImage photo(1920, 1080, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, 0, 700);
        sky.setColorAt(0, skies.at(i));
        sky.setColorAt(1, QColor("#f4a259"));
        painter.fillRect(photo.rect(), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor("#ffe29a"));
        painter.drawEllipse(QPoint(300 + 220 * i, 420), 110, 110);
        painter.setBrush(QColor("#2d6a4f"));
        painter.drawPolygon(QPolygon({QPoint(0, 1080), QPoint(0, 700), QPoint(520, 520 + 20 * i), QPoint(980, 760),
                                      QPoint(1400, 600), QPoint(1920, 780), QPoint(1920, 1080)}));
        painter.end();
        const QString path = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(2040 + i));
        if (photo.save(path, "JPG", 85))
            paths << path;
    }
    return paths;
}

void mediaPagesFill(QStandardItemModel *model, const QList<MediaPagesEntry> &entries, const QString &folder)
{
    const QStringList pictures = mediaPagesPictures();
    int picture = 0;
    for (const MediaPagesEntry &entry : entries) {
        auto *item = new QStandardItem(entry.name);
        static const char *const icons[] = {"Folder", "Video", "Music", "Picture", "Unsupported"};
        const QString icon = QStringLiteral(":/style/pix/files/") + QLatin1String(icons[entry.type]);
        item->setData(icon + QStringLiteral(".png"), Qt::DecorationRole);
        item->setData(icon + QStringLiteral("_big.png"), 32);
        QString path = folder + QLatin1Char('/') + entry.name;
        if (entry.type == 3 && !pictures.isEmpty()) {
            path = pictures.at(picture++ % pictures.size());
            item->setData(QSize(1920, 1080), 38);
            item->setData(QStringLiteral("file://") + path, 35);
        }
        item->setData(path, 34);
        if (entry.name != QLatin1String(".."))
            item->setData(entry.type == 0 ? 4 : entry.type, 36);
        if (entry.type != 0)
            item->setData(entry.size, 37);
        item->setData(QDateTime(QDate(2026, 7, 14), QTime(18, 30)), 39);
        item->setData(entry.name.startsWith(QLatin1String("Отпуск")), 132);
        model->appendRow(item);
    }
}

QStandardItemModel *mediaPagesImages(QObject *parent, int count)
{
    auto *model = new QStandardItemModel(parent);
    const QStringList pictures = mediaPagesPictures();
    for (int i = 0; i < count && !pictures.isEmpty(); ++i) {
        auto *item = new QStandardItem(QFileInfo(pictures.at(i % pictures.size())).fileName());
        item->setData(pictures.at(i % pictures.size()), 34);
        item->setData(QStringLiteral("file://") + pictures.at(i % pictures.size()), 35);
        model->appendRow(item);
    }
    return model;
}

// A left-pointing arrow as the style's tip picture draws it.
QPixmap mediaPagesArrow(const Screen &screen)
{
    QPixmap arrow(screen.px(28), screen.px(56));
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#eef1f4"));
    painter.drawPolygon(QPolygon({QPoint(arrow.width(), 0), QPoint(0, arrow.height() / 2), QPoint(arrow.width(), arrow.height())}));
    return arrow;
}

OrvZuFileBrowser *mediaPagesBrowser(QWidget *page, const Screen &screen, const QString &title, const QString &path)
{
    auto *browser = new OrvZuFileBrowser(page);
    browser->setGeometry(page->rect());
    browser->setArrowIcon(mediaPagesArrow(screen));
    browser->setHeaderLabel(title);
    browser->setCurrentPath(path);
    return browser;
}

const QList<MediaPagesEntry> &mediaPagesUsbFolder()
{
    static const QList<MediaPagesEntry> entries{
        {QStringLiteral(".."), 0, 0},
        {QStringLiteral("Фотографии 2026"), 0, 0},
        {QStringLiteral("Concerts & Festivals (live recordings, remastered)"), 0, 0},
        {QStringLiteral("IMG_2040.jpg"), 3, 734003},
        {QStringLiteral("Отпуск на море — день первый.mkv"), 1, 2147483648LL},
        {QStringLiteral("Кино и немцы — саундтрек.mp3"), 2, 6291456},
        {QStringLiteral("IMG_2041.jpg"), 3, 812000},
        {QStringLiteral("notes.txt"), 4, 1024},
    };
    return entries;
}

void fileListPage(QWidget *page, const Screen &screen)
{
    auto *files = new QStandardItemModel(page);
    mediaPagesFill(files, mediaPagesUsbFolder(), QStringLiteral("/media/usb1"));
    OrvZuFileBrowser *browser =
        mediaPagesBrowser(page, screen, QCoreApplication::translate("OrvZuFileBrowserModule", "MODULE_HEADER"),
                          QStringLiteral("USB/Фотографии 2026"));
    browser->setFileModel(files);
    browser->setImageListModel(mediaPagesImages(page, 2));
    browser->setMode(OrvZuFileBrowser::FileListMode);
    browser->setCurrentFileListIndex(files->index(3, 0));
    browser->infoWidget()->setFileIndex(files->index(3, 0));
    browser->fileListView()->setFocus();
}

void uploadedVideoPage(QWidget *page, const Screen &screen)
{
    auto *files = new QStandardItemModel(page);
    mediaPagesFill(files, mediaPagesUsbFolder(), QStringLiteral("/media/usb1"));
    OrvZuFileBrowser *browser = mediaPagesBrowser(
        page, screen, QCoreApplication::translate("OrvZuFileBrowserModule", "MODULE_HEADER"), QStringLiteral("USB"));
    browser->setFileModel(files);
    browser->setMode(OrvZuFileBrowser::FileListMode);
    browser->setCurrentFileListIndex(files->index(4, 0));
    browser->infoWidget()->setFileIndex(files->index(4, 0));
    browser->fileListView()->setFocus();
}

void noDevicesPage(QWidget *page, const Screen &screen)
{
    auto *files = new QStandardItemModel(page);
    OrvZuFileBrowser *browser = mediaPagesBrowser(
        page, screen, QCoreApplication::translate("OrvZuFileBrowserModule", "MODULE_HEADER"), QStringLiteral("Устройства"));
    browser->setInfoLabel(QStringLiteral("Ни одно USB-устройство не подключено.\n\n"
                                         "В этом разделе автоматически появляются подключенные USB-устройства."));
    browser->setFileModel(files);
    browser->setMode(OrvZuFileBrowser::FileListMode);
}

void zoomedViewerPage(QWidget *page, const Screen &screen)
{
    OrvZuFileBrowser *browser = mediaPagesBrowser(page, screen, QString(), QString());
    browser->setImageListModel(mediaPagesImages(page, 4));
    const QStringList pictures = mediaPagesPictures();
    if (pictures.isEmpty())
        return;
    // Connected first: a picture another page loaded comes at once.
    QObject::connect(browser->imageViewer(), &OrvZuImageViewer::imageLoaded, browser, [browser] {
        if (browser->imageViewer()->zoomStep() != 0)
            return;
        browser->zoomInImage();
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
    });
    browser->setImageName(QStringLiteral("IMG_2040.jpg"));
    browser->setImageUrl(QStringLiteral("file://") + pictures.first());
    browser->setMode(OrvZuFileBrowser::ImageViewerMode);
}

void imageBarPage(QWidget *page, const Screen &screen)
{
    OrvZuFileBrowser *browser = mediaPagesBrowser(page, screen, QString(), QString());
    QStandardItemModel *images = mediaPagesImages(page, 12);
    browser->setImageListModel(images);
    const QStringList pictures = mediaPagesPictures();
    if (pictures.isEmpty())
        return;
    browser->setImageName(QStringLiteral("IMG_2042.jpg"));
    browser->setImageUrl(QStringLiteral("file://") + pictures.at(2));
    browser->setCurrentImageListIndex(images->index(2, 0));
    Gallery::afterStyles([browser] {
        browser->setMode(OrvZuFileBrowser::ImageBarMode);
        // The bar slides in: the picture is taken once it stands.
        const QList<OrvSlideEffect *> effects = browser->findChildren<OrvSlideEffect *>();
        for (OrvSlideEffect *effect : effects) {
            if (!effect->isActive() || effect->slideWidget() != browser->activeImageBar())
                continue;
            QEventLoop slide;
            QObject::connect(effect, &OrvSlideEffect::finished, &slide, &QEventLoop::quit);
            QTimer::singleShot(5000, &slide, &QEventLoop::quit);
            slide.exec();
        }
        // The bar takes the keys, as the module's sub-window gives them.
        browser->activeImageBar()->setFocus();
        Gallery::loadListPictures(browser->window());
    });
}

void dlnaServersPage(QWidget *page, const Screen &screen)
{
    auto *servers = new QStandardItemModel(page);
    mediaPagesFill(servers,
                   {{QStringLiteral("Домашний медиасервер (NAS, гостиная)"), 0, 0},
                    {QStringLiteral("minidlna: living-room"), 0, 0},
                    {QStringLiteral("Kodi"), 0, 0}},
                   QString());
    for (int row = 0; row < servers->rowCount(); ++row) {
        servers->item(row)->setData(QVariant(), 36);
        servers->item(row)->setData(QVariant(), 39);
    }
    OrvZuFileBrowser *browser = mediaPagesBrowser(page, screen, QStringLiteral("DLNA"), QString());
    browser->setFileModel(servers);
    browser->setUpdateButtonEnabled(true);
    browser->setMode(OrvZuFileBrowser::FileListMode);
    browser->setCurrentFileListIndex(servers->index(0, 0));
    browser->infoWidget()->setFileIndex(servers->index(0, 0));
    browser->fileListView()->setFocus();
}

Gallery::GroupPages mediaPages()
{
    return {
        {QStringLiteral("media-file-list"), fileListPage},
        {QStringLiteral("media-uploaded-video"), uploadedVideoPage},
        {QStringLiteral("media-no-devices"), noDevicesPage},
        {QStringLiteral("media-viewer-zoomed"), zoomedViewerPage},
        {QStringLiteral("media-image-bar"), imageBarPage},
        {QStringLiteral("media-dlna-servers"), dlnaServersPage},
    };
}

const bool mediaPagesRegistered = Gallery::registerPageGroup("media", mediaPages);

} // namespace
