#include "services/media/orvzufilebrowser.h"

#include "catalogue/accountwindowfactory.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "services/media/orvzufileinfowidget.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvfocusmanager.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/orvzuimagenavigationchart.h"
#include "widgets/windows/orvzuimageviewer.h"
#include "widgets/windows/orvzuzoomindicator.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtWidgets/QLabel>

namespace {

const int FileBrowserHideDelay = 2000;
const int FileBrowserUpdateDelay = 1000;

} // namespace

void initFileBrowserFileListRender(OrvItemRender *render)
{
    render->addImageItem(QStringLiteral("image"), new OrvImageRenderItem(Qt::DecorationRole));
    OrvTextRenderItem *name =
        OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    // A long file name ends in "…" rather than mid-letter.
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("text"), name);
    render->setLayoutFunction(relayoutFileBrowserFileListRender);
}

void relayoutFileBrowserFileListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    OrvRenderItem *image = render->item(QStringLiteral("image"));
    OrvRenderItem *text = render->item(QStringLiteral("text"));
    if (!image || !text)
        return;
    const QRect area = option.rect.isValid() ? QRect(QPoint(), option.rect.size()) : QRect(QPoint(), render->size());
    QSize iconSize = propertyAsSize(render, "iconSize");
    if (!iconSize.isValid())
        iconSize = QSize(area.height(), area.height());
    image->setRect(QRect(QPoint(area.left(), area.top() + (area.height() - iconSize.height()) / 2), iconSize));
    const int left = image->rect().right() + 1 + propertyAsInt(render, "contentsSpacing");
    // One line, level with the icon in the middle of the row's bar.
    const int line = qMin(area.height(), QFontMetrics(option.font).lineSpacing());
    text->setRect(QRect(left, area.top() + (area.height() - line) / 2, qMax(0, area.right() + 1 - left), line));
}

void initFileBrowserImageListRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(35);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("image"), image);
}

class OrvZuFileBrowserPrivate
{
public:
    explicit OrvZuFileBrowserPrivate(OrvZuFileBrowser *q) : q(q) { }

    OrvZuFileBrowser *q;
    OrvListView *fileList = nullptr;
    OrvListView *imageList = nullptr;
    OrvCenteredItemView *imageItemView = nullptr;
    QWidget *activeImageBar = nullptr;
    OrvItemRender *fileListRender = nullptr;
    OrvItemRender *imageListRender = nullptr;
    std::unique_ptr<OrvRectDecorator> selectionFrame;
    QTimer zoomTimer;
    QTimer chartTimer;
    QTimer updateTimer;
    std::unique_ptr<OrvFocusManager> focusManager = std::make_unique<OrvFocusManager>();
    OrvButtonBox *updateBox = nullptr;
    OrvCircleHourglass *hourglass = nullptr;
    OrvZuImageViewer *viewer = nullptr;
    OrvZuHeaderWidget *header = nullptr;
    OrvZuFileInfoWidget *info = nullptr;
    OrvZuZoomIndicator *zoom = nullptr;
    OrvZuImageNavigationChart *chart = nullptr;
    QLabel *infoLabel = nullptr;
    OrvZuClockWidget *clock = nullptr;
    OrvZuIconHint *leftHint = nullptr;
    OrvZuIconHint *rightHint = nullptr;
    OrvMargins chartMargins;
    QSize chartMaximumSize;
    QPointer<QAbstractItemModel> fileModel;
    QPointer<QAbstractItemModel> imageModel;
    bool updateButtonEnabled = false;
    OrvZuFileBrowser::Mode mode = OrvZuFileBrowser::FileListMode;
    double timerScale = 1.0;

    int scaled(int milliseconds) const { return qMax(0, int(milliseconds * timerScale)); }
    int imageRows() const { return imageModel ? imageModel->rowCount() : 0; }
    bool fileListEmpty() const { return !fileModel || fileModel->rowCount() == 0; }

    int updateAreaHeight() const { return updateButtonEnabled ? updateBox->height() : 0; }

    bool thumbnailsFit() const
    {
        const QRect r = safeContentsRect(q);
        const int item = imageListRender->size().width() + imageItemView->spacing();
        return r.right() - r.left() >= item * imageRows();
    }

    void layoutChart()
    {
        QSize size = chart->imageSize();
        const QRect r = safeContentsRect(q);
        QSize maximum = chartMaximumSize;
        if (!maximum.isValid())
            maximum = QSize(r.width() / 5, r.height() / 5);
        if (size.isEmpty()) {
            chart->resize(0, 0);
            return;
        }
        // Under the clock, clear of its line.
        const int top = clock && !clock->isHidden() ? qMax(r.top(), clock->geometry().bottom() + 1) : r.top();
        maximum.setHeight(qMin(maximum.height(), r.bottom() + 1 - top - chartMargins.top));
        size.scale(maximum, Qt::KeepAspectRatio);
        chart->setGeometry(r.right() + 1 - size.width() - chartMargins.right, top + chartMargins.top, size.width(),
                           size.height());
    }

    void relayout()
    {
        // A screen-wide browser: what it shows keeps the safe area.
        const QRect r = safeContentsRect(q);
        if (r.isEmpty())
            return;
        resizeToSizeHint(updateBox);
        header->setGeometry(r.left(), r.top(), r.width(), header->sizeHint().height());
        const int headerHeight = header->height();
        updateBox->move(r.left() + header->contentsMargins().left(), r.top() + headerHeight);
        hourglass->setGeometry(QRect(updateBox->pos(), QSize(updateBox->height(), updateBox->height())));

        const int listHeight = qMax(0, r.height() - headerHeight - updateAreaHeight());
        int listWidth = fileListRender->size().width();
        if (listWidth <= 0 || listWidth > r.width())
            listWidth = r.width() / 2;
        // The information panel needs its picture's frame and its margins:
        // the list takes the rest of the width, where long names show more.
        const QMargins infoMargins = info->contentsMargins();
        const int infoWidth = info->imageFrameSize().width() + infoMargins.left() + infoMargins.right();
        if (info->imageFrameSize().width() > 0)
            listWidth = qBound(listWidth, r.width() - infoWidth, r.width());
        fileList->setGeometry(r.left(), r.bottom() + 1 - listHeight, listWidth, listHeight);
        info->setGeometry(fileList->geometry().right() + 1, r.bottom() + 1 - listHeight,
                          qMax(0, r.right() - fileList->geometry().right()), listHeight);

        // The bar fits one thumbnail with room for the selection frame; a
        // list without a margin of its own keeps its spacing round the rows.
        const int listMargin = imageList->margin() < 0 ? imageList->spacing() : imageList->margin();
        int barHeight = imageListRender->size().height() > 0
                            ? imageListRender->size().height() + 2 * (listMargin + selectionFrame->outlineWidth())
                            : r.height() / 4;
        barHeight = qMin(qMax(barHeight, imageList->minimumHeight()), r.height());
        imageList->setGeometry(r.left(), r.bottom() + 1 - barHeight, r.width(), barHeight);
        // The centred bar lays its thumbnails out at the render's size too.
        imageItemView->setUniformItemSize(imageListRender->size());
        imageItemView->setGeometry(imageList->geometry());
        viewer->setGeometry(q->rect());

        resizeToSizeHint(zoom);
        QRect zoomRect(QPoint(), zoom->size());
        zoomRect.moveCenter(r.center());
        zoom->setGeometry(zoomRect);
        for (OrvZuIconHint *hint : {leftHint, rightHint}) {
            resizeToSizeHint(hint);
            const int x = hint == leftHint ? r.left() : r.right() + 1 - hint->width();
            hint->move(x, r.top() + (r.height() - hint->height()) / 2);
        }

        // The text shows only with no files, when there is no preview
        // beside it: it takes the whole width.
        const QMargins margins = header->contentsMargins();
        QRect label(r.left(), r.bottom() + 1 - listHeight, r.width(), listHeight);
        label.adjust(margins.left(), margins.top(), -margins.right(), -margins.bottom());
        infoLabel->setGeometry(label);
        // Wide enough for the date and the time in the styled font.
        clock->adjustSize();
        customAlignWithMargins(clock);
        layoutChart();
    }

    void updateViewerDecorations()
    {
        const bool viewing = mode == OrvZuFileBrowser::ImageViewerMode;
        const bool large = viewing && !viewer->isImageLessThanScreen();
        if (large) {
            zoom->setText(QString::number(int(viewer->currentZoomFactor())) + QLatin1Char('x'));
            // The indicator grows with its text, centred.
            resizeToSizeHint(zoom);
            QRect zoomRect(QPoint(), zoom->size());
            zoomRect.moveCenter(safeContentsRect(q).center());
            zoom->setGeometry(zoomRect);
            zoomTimer.start(scaled(FileBrowserHideDelay));
            chart->setImageSize(viewer->imageSize());
            layoutChart();
        }
        zoom->setVisible(large);
        chart->setVisible(large);
        if (large)
            chartTimer.start(scaled(FileBrowserHideDelay));
        const bool hints = viewing && viewer->isImageLessThanScreen() && imageRows() > 1;
        leftHint->setVisible(hints);
        rightHint->setVisible(hints);
    }
};

OrvZuFileBrowser::OrvZuFileBrowser(QWidget *parent) : QWidget(parent, Qt::SubWindow), d(new OrvZuFileBrowserPrivate(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->selectionFrame = std::make_unique<OrvRectDecorator>();
    d->selectionFrame->setShowSelection(true);
    d->selectionFrame->setFillingRole(QPalette::Highlight);

    d->viewer = new OrvZuImageViewer(this);
    d->header = new OrvZuHeaderWidget(this);
    d->header->setObjectName(QStringLiteral("FileBrowserHeader"));

    d->fileList = new OrvListView(this);
    d->fileList->setObjectName(QStringLiteral("FileListView"));
    d->fileList->setViewMode(OrvListView::ListMode);
    d->fileListRender = Renders::createRender(d->fileList, initFileBrowserFileListRender, QStringLiteral("FileListRender"));
    d->fileListRender->setLayoutFunction(relayoutFileBrowserFileListRender);
    d->fileList->setItemRender(d->fileListRender);
    d->fileList->setSelectionFrame(d->selectionFrame.get());
    // The information panel follows the selection, which trails the current
    // row by this much while the user scrolls (the style may change it).
    d->fileList->setAutoSelectionDelay(200);

    d->info = new OrvZuFileInfoWidget(this);

    d->imageList = new OrvListView(this);
    d->imageList->setObjectName(QStringLiteral("FileBrowserImageListView"));
    d->imageList->setViewMode(OrvListView::IconMode);
    d->imageList->setWrapping(false);
    d->imageList->setItemAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    d->imageList->setAutoFillBackground(true);
    d->imageList->setBackgroundRole(QPalette::Base);
    d->imageListRender =
        Renders::createRender(this, initFileBrowserImageListRender, QStringLiteral("FileBrowserImageListRender"));
    d->imageList->setItemRender(d->imageListRender);
    d->imageList->setSelectionFrame(d->selectionFrame.get());

    d->imageItemView = new OrvCenteredItemView(this);
    d->imageItemView->setObjectName(QStringLiteral("FileBrowserImageItemView"));
    d->imageItemView->setCyclic(true);
    d->imageItemView->setOptimizationFlag(OrvAbstractItemView::OpaqueScroll, false);
    d->imageItemView->setDefaultMovePositionCount(1);
    d->imageItemView->setAnimationDuration(400);
    // Thumbnails at the bar's ends show whole or not at all.
    d->imageItemView->setPaintsWholeItemsOnly(true);
    d->imageItemView->setAutoFillBackground(true);
    d->imageItemView->setBackgroundRole(QPalette::Base);
    d->imageItemView->setItemRender(d->imageListRender);
    d->imageItemView->setSelectionFrame(d->selectionFrame.get());
    d->activeImageBar = d->imageItemView;

    d->zoom = new OrvZuZoomIndicator(this);
    d->chart = new OrvZuImageNavigationChart(this);
    d->infoLabel = new QLabel(this);
    d->infoLabel->setObjectName(QStringLiteral("FileBrowserInfoLabel"));
    d->infoLabel->setWordWrap(true);
    d->infoLabel->setTextFormat(Qt::PlainText);
    d->infoLabel->setForegroundRole(QPalette::WindowText);
    d->infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    d->updateBox = new OrvButtonBox(this);
    d->updateBox->setObjectName(QStringLiteral("FileBrowserUpdateButtonBox"));
    d->updateBox->setMode(OrvButtonBox::Mode_IconAndText);
    addStandardButton(d->updateBox, OrvZuStandardButtons::UPDATE_NOW);
    d->hourglass = new OrvCircleHourglass(this);
    d->hourglass->setObjectName(QStringLiteral("FileBrowserHourglass"));

    d->focusManager->addVerticalLink(d->updateBox, d->fileList);
    d->focusManager->addVerticalLink(d->imageItemView, d->updateBox);
    d->focusManager->addVerticalLink(d->viewer, d->updateBox);
    // The hints stand at the edges they point to; the viewer's mode alone
    // shows and hides them.
    d->leftHint = createIconHint(this, Qt::AlignLeft | Qt::AlignVCenter);
    d->leftHint->setObjectName(QStringLiteral("FileBrowserLeftArrowHint"));
    d->rightHint = createIconHint(this, Qt::AlignRight | Qt::AlignVCenter);
    d->rightHint->setObjectName(QStringLiteral("FileBrowserRightArrowHint"));
    for (OrvZuIconHint *hint : {d->leftHint, d->rightHint}) {
        hint->setAutoHideEnabled(false);
        hint->setRepeat(false);
        hint->setShouldBeShownWhenWindowActivated(false);
    }

    hideAllChildren(this);
    d->clock = createClockLabel(this);

    connect(d->fileList, &OrvAbstractItemView::selectionChanged, d->info, &OrvZuFileInfoWidget::setFileIndex);
    OrvImageStorage *storage = OrvImageStorage::instance();
    connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), d->info,
            &OrvZuFileInfoWidget::updateImageRect);
    connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), d->viewer,
            &OrvZuImageViewer::updateImageRect);
    connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), d->chart,
            &OrvZuImageNavigationChart::updateImageRect);
    connect(d->viewer, &OrvZuImageViewer::sourceRectChanged, d->chart, &OrvZuImageNavigationChart::setImageSourceRect);
    connect(d->viewer, &OrvZuImageViewer::sourceRectChanged, this, [this] {
        if (d->mode != ImageViewerMode || d->viewer->isImageLessThanScreen())
            return;
        d->chart->show();
        d->chartTimer.start(d->scaled(FileBrowserHideDelay));
    });
    // A picture that arrives after the mode was set decides the decorations then.
    connect(d->viewer, &OrvZuImageViewer::imageLoaded, this, [this] { d->updateViewerDecorations(); });
    connect(d->updateBox, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvZuFileBrowser::onUpdateButtonClicked);

    d->zoomTimer.setSingleShot(true);
    d->chartTimer.setSingleShot(true);
    d->updateTimer.setSingleShot(true);
    connect(&d->zoomTimer, &QTimer::timeout, d->zoom, &QWidget::hide);
    connect(&d->chartTimer, &QTimer::timeout, d->chart, &QWidget::hide);
    connect(&d->updateTimer, &QTimer::timeout, this, &OrvZuFileBrowser::updateSourceModel);
    d->relayout();
}

OrvZuFileBrowser::~OrvZuFileBrowser()
{
    // The focus manager goes before the widgets it links, the children
    // before the private part their signals reach, the views before the
    // frame they share.
    d->focusManager.reset();
    for (OrvAbstractItemView *view : {static_cast<OrvAbstractItemView *>(d->fileList),
                                      static_cast<OrvAbstractItemView *>(d->imageList),
                                      static_cast<OrvAbstractItemView *>(d->imageItemView)})
        view->setSelectionFrame(nullptr);
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void OrvZuFileBrowser::setMode(Mode mode)
{
    d->mode = mode;
    const bool list = mode == FileListMode;
    d->header->setVisible(list);
    d->fileList->setVisible(list);
    // With no files there is nothing to preview: the text says so alone.
    d->info->setVisible(list && !d->fileListEmpty());
    d->infoLabel->setVisible(list && d->fileListEmpty());
    d->viewer->setVisible(mode == ImageViewerMode || mode == ImageBarMode);
    d->updateViewerDecorations();
    if (mode == ImageBarMode) {
        QWidget *chosen = d->thumbnailsFit() ? static_cast<QWidget *>(d->imageList) : d->imageItemView;
        if (chosen != d->activeImageBar)
            d->activeImageBar->hide();
        d->activeImageBar = chosen;
    }
    setVisibleWithAnimationEffect(d->activeImageBar, mode == ImageBarMode, OrvSlideEffect::start);
    QWidget *focus = list ? static_cast<QWidget *>(d->fileList)
                          : mode == ImageViewerMode ? static_cast<QWidget *>(d->viewer) : d->activeImageBar;
    setFocusInSubWindow(focus);
}

OrvZuFileBrowser::Mode OrvZuFileBrowser::mode() const
{
    return d->mode;
}

QModelIndex OrvZuFileBrowser::currentFileListIndex() const
{
    return d->fileList->currentIndex();
}

void OrvZuFileBrowser::setCurrentFileListIndex(const QModelIndex &index)
{
    d->fileList->setCurrentIndex(index);
}

QModelIndex OrvZuFileBrowser::currentImageListIndex() const
{
    if (d->activeImageBar == d->imageList)
        return d->imageList->currentIndex();
    return d->imageItemView->currentIndex();
}

void OrvZuFileBrowser::setCurrentImageListIndex(const QModelIndex &index)
{
    d->imageList->setCurrentIndex(index);
    d->imageItemView->setCurrentIndex(index);
}

void OrvZuFileBrowser::setFileModel(QAbstractItemModel *model)
{
    if (d->fileModel)
        disconnect(d->fileModel, &QAbstractItemModel::modelReset, this, &OrvZuFileBrowser::updateInfoLabel);
    d->fileModel = model;
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &OrvZuFileBrowser::updateInfoLabel);
    d->fileList->setModel(model);
    d->info->setModel(model);
}

void OrvZuFileBrowser::setImageListModel(QAbstractItemModel *model)
{
    d->imageModel = model;
    d->imageList->setModel(model);
    d->imageItemView->setModel(model);
}

void OrvZuFileBrowser::setImageUrl(const QString &url)
{
    d->viewer->setImageUrl(url);
    d->chart->setImageUrl(url);
}

void OrvZuFileBrowser::setImageName(const QString &name)
{
    d->viewer->setImageName(name);
}

void OrvZuFileBrowser::zoomInImage()
{
    d->viewer->zoomIn();
}

void OrvZuFileBrowser::setHeaderLabel(const QString &text)
{
    d->header->setHeaderText(text);
}

void OrvZuFileBrowser::setCurrentPath(const QString &path)
{
    d->header->setSubHeaderText(path);
}

void OrvZuFileBrowser::setInfoLabel(const QString &text)
{
    d->infoLabel->setText(text);
}

void OrvZuFileBrowser::setImageBackground(const QPixmap &pixmap)
{
    QPalette palette = d->info->palette();
    palette.setBrush(QPalette::Button, QBrush(pixmap));
    d->info->setPalette(palette);
}

void OrvZuFileBrowser::setArrowIcon(const QPixmap &pixmap)
{
    d->leftHint->setPixmap(pixmap);
    d->rightHint->setPixmap(pixmap.transformed(QTransform().rotate(180)));
    d->zoom->setArrowIcon(pixmap);
    d->relayout();
}

void OrvZuFileBrowser::setUpdateButtonEnabled(bool enabled)
{
    d->updateButtonEnabled = enabled;
    d->updateBox->setVisible(enabled);
    d->relayout();
}

bool OrvZuFileBrowser::isUpdateButtonEnabled() const
{
    return d->updateButtonEnabled;
}

void OrvZuFileBrowser::resetInfoWidget(const QString &path)
{
    d->info->setFileIndex(QModelIndex());
    setCurrentPath(path);
}

OrvMargins OrvZuFileBrowser::navigationChartMargins() const
{
    return d->chartMargins;
}

void OrvZuFileBrowser::setNavigationChartMargins(const OrvMargins &margins)
{
    d->chartMargins = margins;
    d->layoutChart();
}

QSize OrvZuFileBrowser::navigationChartMaximumSize() const
{
    return d->chartMaximumSize;
}

void OrvZuFileBrowser::setNavigationChartMaximumSize(const QSize &size)
{
    d->chartMaximumSize = size;
    d->layoutChart();
}

int OrvZuFileBrowser::selectionFrameWidth() const
{
    return d->selectionFrame->outlineWidth();
}

void OrvZuFileBrowser::setSelectionFrameWidth(int width)
{
    d->selectionFrame->setOutlineWidth(width);
    update();
}

OrvListView *OrvZuFileBrowser::fileListView() const
{
    return d->fileList;
}

OrvListView *OrvZuFileBrowser::imageListView() const
{
    return d->imageList;
}

OrvCenteredItemView *OrvZuFileBrowser::imageItemView() const
{
    return d->imageItemView;
}

QWidget *OrvZuFileBrowser::activeImageBar() const
{
    return d->activeImageBar;
}

OrvZuImageViewer *OrvZuFileBrowser::imageViewer() const
{
    return d->viewer;
}

OrvZuHeaderWidget *OrvZuFileBrowser::headerWidget() const
{
    return d->header;
}

OrvZuFileInfoWidget *OrvZuFileBrowser::infoWidget() const
{
    return d->info;
}

OrvZuZoomIndicator *OrvZuFileBrowser::zoomIndicator() const
{
    return d->zoom;
}

OrvZuImageNavigationChart *OrvZuFileBrowser::navigationChart() const
{
    return d->chart;
}

QLabel *OrvZuFileBrowser::infoLabel() const
{
    return d->infoLabel;
}

OrvButtonBox *OrvZuFileBrowser::updateButtonBox() const
{
    return d->updateBox;
}

OrvCircleHourglass *OrvZuFileBrowser::hourglass() const
{
    return d->hourglass;
}

OrvZuIconHint *OrvZuFileBrowser::leftArrowHint() const
{
    return d->leftHint;
}

OrvZuIconHint *OrvZuFileBrowser::rightArrowHint() const
{
    return d->rightHint;
}

void OrvZuFileBrowser::setTimerScaleForTesting(double scale)
{
    d->timerScale = scale;
}

void OrvZuFileBrowser::updateInfoLabel()
{
    d->info->setVisible(d->mode == FileListMode && !d->fileListEmpty());
    d->infoLabel->setVisible(d->mode == FileListMode && d->fileListEmpty());
    if (d->updateButtonEnabled)
        d->updateBox->show();
    d->hourglass->hide();
}

void OrvZuFileBrowser::onUpdateButtonClicked(int)
{
    d->updateBox->hide();
    d->hourglass->show();
    d->hourglass->raise();
    d->updateTimer.start(d->scaled(FileBrowserUpdateDelay));
}

void OrvZuFileBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

bool OrvZuFileBrowser::event(QEvent *event)
{
    // The header asks for another height when the path appears or goes; the
    // clock's text may outgrow its place (a new day, another language).
    if (event->type() == QEvent::LayoutRequest
        && (d->header->height() != d->header->sizeHint().height() || d->clock->width() < d->clock->sizeHint().width()))
        d->relayout();
    return QWidget::event(event);
}

void OrvZuFileBrowser::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvZuFileBrowser::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        d->focusManager->processKey(event->key());
    event->ignore();
}

#include "moc_orvzufilebrowser.cpp"
