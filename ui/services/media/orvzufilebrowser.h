#ifndef ORVZUFILEBROWSER_H
#define ORVZUFILEBROWSER_H

#include "toolkit/orvmargins.h"

#include <QtCore/QModelIndex>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvCenteredItemView;
class OrvCircleHourglass;
class OrvItemRender;
class OrvListView;
class OrvRenderOption;
class OrvZuFileBrowserPrivate;
class OrvZuFileInfoWidget;
class OrvZuHeaderWidget;
class OrvZuIconHint;
class OrvZuImageNavigationChart;
class OrvZuImageViewer;
class OrvZuZoomIndicator;
class QAbstractItemModel;
class QLabel;
class QPixmap;

// The view of the media browsers, in three modes: the file list with a
// header and the information panel (or a label when the list is empty), the
// full-screen picture viewer with its zoom indicator, navigation chart and
// arrow hints, and the thumbnail bar over the viewer. It knows nothing of
// files or servers: it shows the models it is given (file model: roles 0 and
// 1; image model: role 35) and the information panel reads further roles.
// Up and Down the focused child leaves go to the focus manager; every key
// then travels on to the parent.
class OrvZuFileBrowser : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(OrvMargins navigationChartMargins READ navigationChartMargins WRITE setNavigationChartMargins)
    Q_PROPERTY(QSize navigationChartMaximumSize READ navigationChartMaximumSize WRITE setNavigationChartMaximumSize)
    Q_PROPERTY(int selectionFrameWidth READ selectionFrameWidth WRITE setSelectionFrameWidth)
public:
    enum Mode { FileListMode = 0, ImageViewerMode = 1, ImageBarMode = 2 };
    Q_ENUM(Mode)

    explicit OrvZuFileBrowser(QWidget *parent = nullptr);
    ~OrvZuFileBrowser() override;

    void setMode(Mode mode);
    Mode mode() const;

    QModelIndex currentFileListIndex() const;
    void setCurrentFileListIndex(const QModelIndex &index);
    QModelIndex currentImageListIndex() const;
    void setCurrentImageListIndex(const QModelIndex &index);

    // Not owned.
    void setFileModel(QAbstractItemModel *model);
    void setImageListModel(QAbstractItemModel *model);

    void setImageUrl(const QString &url);
    void setImageName(const QString &name);
    void zoomInImage();

    void setHeaderLabel(const QString &text);
    void setCurrentPath(const QString &path);
    void setInfoLabel(const QString &text);
    void setImageBackground(const QPixmap &pixmap);
    void setArrowIcon(const QPixmap &pixmap);
    void setUpdateButtonEnabled(bool enabled);
    bool isUpdateButtonEnabled() const;
    void resetInfoWidget(const QString &path);

    OrvMargins navigationChartMargins() const;
    void setNavigationChartMargins(const OrvMargins &margins);
    QSize navigationChartMaximumSize() const;
    void setNavigationChartMaximumSize(const QSize &size);
    int selectionFrameWidth() const;
    void setSelectionFrameWidth(int width);

    // The children, for the screen's owner and its tests.
    OrvListView *fileListView() const;
    OrvListView *imageListView() const;
    OrvCenteredItemView *imageItemView() const;
    QWidget *activeImageBar() const;
    OrvZuImageViewer *imageViewer() const;
    OrvZuHeaderWidget *headerWidget() const;
    OrvZuFileInfoWidget *infoWidget() const;
    OrvZuZoomIndicator *zoomIndicator() const;
    OrvZuImageNavigationChart *navigationChart() const;
    QLabel *infoLabel() const;
    OrvButtonBox *updateButtonBox() const;
    OrvCircleHourglass *hourglass() const;
    OrvZuIconHint *leftArrowHint() const;
    OrvZuIconHint *rightArrowHint() const;

    // Multiplies the hide (2000 ms) and update (1000 ms) delays; tests only.
    void setTimerScaleForTesting(double scale);

public Q_SLOTS:
    void updateInfoLabel();
    void onUpdateButtonClicked(int button);

Q_SIGNALS:
    void updateSourceModel();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<OrvZuFileBrowserPrivate> d;
};

// The item renders of the file list and of the image bar.
void initFileBrowserFileListRender(OrvItemRender *render);
void relayoutFileBrowserFileListRender(OrvItemRender *render, const OrvRenderOption &option);
void initFileBrowserImageListRender(OrvItemRender *render);

#endif // ORVZUFILEBROWSER_H
