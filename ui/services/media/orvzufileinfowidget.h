#ifndef ORVZUFILEINFOWIDGET_H
#define ORVZUFILEINFOWIDGET_H

#include "models/fileinfo.h"

#include <QtCore/QModelIndex>
#include <QtCore/QSize>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <memory>

class QAbstractItemModel;
class QDate;
class OrvZuFileInfoWidgetPrivate;

namespace Orv {
using FileFormat = FileInfo::FileType;
}

// The panel beside a media browser's list: the selected entry's picture (or
// large icon) in a frame, a "UGC" mark for files known to the user-upload
// module, and caption/value pairs for the picture size, the creation date
// and the file size. Everything is read from the list's model by role
// (32 icon, 34 path, 36 type, 37 size, 38 picture size, 39 date, 132 upload
// mark); it repaints when the shown row changes or its picture arrives.
class OrvZuFileInfoWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
    Q_PROPERTY(QSize imageFrameSize READ imageFrameSize WRITE setImageFrameSize)
    Q_PROPERTY(int imageFrameWidth READ imageFrameWidth WRITE setImageFrameWidth)
    Q_PROPERTY(QSize ugcLabelSize READ ugcLabelSize WRITE setUgcLabelSize)
    Q_PROPERTY(int ugcLabelShift READ ugcLabelShift WRITE setUgcLabelShift)
    Q_PROPERTY(int ugcLabelRadius READ ugcLabelRadius WRITE setUgcLabelRadius)
    Q_PROPERTY(QFont ugcLabelFont READ ugcLabelFont WRITE setUgcLabelFont)
public:
    explicit OrvZuFileInfoWidget(QWidget *parent = nullptr);
    ~OrvZuFileInfoWidget() override;

    // Not owned; only its dataChanged() is followed.
    void setModel(QAbstractItemModel *model);
    QModelIndex fileIndex() const;

    void setFileSize(long long bytes);
    void setFileCreationDate(const QDate &date);
    void setFileFormat(Orv::FileFormat format);
    Orv::FileFormat fileFormat() const;
    void setUsingInUgc(bool used);
    bool isUsingInUgc() const;
    void setImageRealSize(const QSize &size);
    void setFileImageUrl(const QString &url);
    QString fileImageUrl() const;

    // The caption/value pairs shown, in painting order.
    QList<QPair<QString, QString>> shownPairs() const;
    // Where the shown pairs' texts are drawn, caption and value in turn.
    QList<QRect> shownTextRects() const;
    QRect imageFrameRect() const;
    // Where the picture is drawn; empty without a picture.
    QRect imageRect() const;

    int contentsSpacing() const;
    void setContentsSpacing(int spacing);
    QSize imageFrameSize() const;
    void setImageFrameSize(const QSize &size);
    int imageFrameWidth() const;
    void setImageFrameWidth(int width);
    QSize ugcLabelSize() const;
    void setUgcLabelSize(const QSize &size);
    int ugcLabelShift() const;
    void setUgcLabelShift(int shift);
    int ugcLabelRadius() const;
    void setUgcLabelRadius(int radius);
    QFont ugcLabelFont() const;
    void setUgcLabelFont(const QFont &font);

public Q_SLOTS:
    void setFileIndex(const QModelIndex &index);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void updateImageRect(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    std::unique_ptr<OrvZuFileInfoWidgetPrivate> d;
};

#endif // ORVZUFILEINFOWIDGET_H
