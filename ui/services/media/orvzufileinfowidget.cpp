#include "services/media/orvzufileinfowidget.h"

#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvmultilinetext.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvtextlayout.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QApplication>

namespace {

enum FileInfoWidgetRole {
    FileInfoWidgetIconRole = 32,
    FileInfoWidgetPathRole = 34,
    FileInfoWidgetTypeRole = 36,
    FileInfoWidgetSizeRole = 37,
    FileInfoWidgetImageSizeRole = 38,
    FileInfoWidgetDateRole = 39,
    FileInfoWidgetUgcRole = 132
};

// Text slots, in the order the private part keeps them.
enum FileInfoWidgetText {
    FileSizeCaption,
    FileSizeValue,
    ImageSizeCaption,
    ImageSizeValue,
    DateCaption,
    DateValue,
    FileInfoWidgetTextCount
};

bool fileInfoWidgetIndexLess(const QModelIndex &a, const QModelIndex &b)
{
    if (a.row() != b.row())
        return a.row() < b.row();
    if (a.column() != b.column())
        return a.column() < b.column();
    if (a.internalPointer() != b.internalPointer())
        return a.internalPointer() < b.internalPointer();
    return a.model() < b.model();
}

} // namespace

class OrvZuFileInfoWidgetPrivate
{
public:
    explicit OrvZuFileInfoWidgetPrivate(OrvZuFileInfoWidget *q) : q(q)
    {
        for (auto &text : texts)
            text = std::make_unique<OrvMultilineText>(q);
    }

    OrvZuFileInfoWidget *q;
    QString imageUrl;
    QSize realImageSize;
    QRect frameRect;
    int frameWidth = 2;
    int fileFormat = FileInfo::NoType;
    QRect ugcRect;
    int ugcShift = 8;
    int ugcRadius = 4;
    QFont ugcFont;
    int spacing = 12;
    bool usedInUgc = false;
    std::unique_ptr<OrvMultilineText> texts[FileInfoWidgetTextCount];
    QPersistentModelIndex index;
    QSize frameSize = QSize(320, 240);
    QSize ugcSize = QSize(64, 30);
    QAbstractItemModel *model = nullptr;

    OrvMultilineText &text(int which) { return *texts[which]; }
    const OrvMultilineText &text(int which) const { return *texts[which]; }

    void retranslate()
    {
        text(FileSizeCaption).setText(QCoreApplication::translate("OrvZuFileInfoWidget", "FILE_SIZE"));
        text(ImageSizeCaption).setText(QCoreApplication::translate("OrvZuFileInfoWidget", "IMAGE_SIZE"));
        text(DateCaption).setText(QCoreApplication::translate("OrvZuFileInfoWidget", "FILE_CREATIONDATE"));
    }

    // The pairs in layout order, each only with a value.
    QList<int> shownPairs() const
    {
        QList<int> pairs;
        if (fileFormat == FileInfo::Picture && !text(ImageSizeValue).text().isEmpty())
            pairs << ImageSizeCaption;
        if (!text(DateValue).text().isEmpty())
            pairs << DateCaption;
        if (fileFormat != FileInfo::NoType && !text(FileSizeValue).text().isEmpty())
            pairs << FileSizeCaption;
        return pairs;
    }

    QImage *image() const
    {
        if (imageUrl.isEmpty() || frameRect.isEmpty())
            return nullptr;
        OrvImageStorage *storage = OrvImageStorage::instance();
        if (fileFormat == FileInfo::Picture && !OrvImagePath::isImageFromInternet(imageUrl))
            return storage->getImageFromFile(imageUrl, frameRect.size());
        return storage->getImage(imageUrl, frameRect.size());
    }

    QRect imageRect() const
    {
        const QImage *picture = image();
        if (!picture || picture->isNull())
            return QRect();
        QSize size = picture->size();
        if (size.width() > frameRect.width() || size.height() > frameRect.height())
            size.scale(frameRect.size(), Qt::KeepAspectRatio);
        QRect rect(QPoint(), size);
        rect.moveCenter(frameRect.center());
        return rect;
    }

    void relayout()
    {
        const QRect r = q->contentsRect();
        frameRect = QRect(r.topLeft(), frameSize);
        ugcRect = QRect(r.topLeft() + QPoint(ugcShift, ugcShift), ugcSize);
        // A text line as the texts measure it: the metrics' rounded line
        // spacing can be a pixel short and leave no line at all.
        const int lineSpacing = multilineTextHeight(q->font(), 1);
        const QList<int> pairs = shownPairs();
        int y = frameRect.bottom() + 1 + spacing;
        for (int which = 0; which < FileInfoWidgetTextCount; ++which)
            text(which).setMaxSize(r.width(), lineSpacing);
        // Hidden texts go out of sight so a stale value is never painted.
        for (int which = 0; which < FileInfoWidgetTextCount; ++which) {
            const int caption = which - which % 2;
            if (!pairs.contains(caption))
                text(which).move(r.left(), -10 * lineSpacing - 1);
        }
        for (int caption : pairs) {
            text(caption).move(r.left(), y);
            text(caption + 1).move(r.left(), y + lineSpacing);
            y += 2 * lineSpacing + spacing;
        }
        q->update();
    }
};

OrvZuFileInfoWidget::OrvZuFileInfoWidget(QWidget *parent) : QWidget(parent), d(new OrvZuFileInfoWidgetPrivate(this))
{
    for (auto &text : d->texts)
        text->setFont(font());
    d->ugcFont = font();
    d->retranslate();
    d->relayout();
}

OrvZuFileInfoWidget::~OrvZuFileInfoWidget() = default;

void OrvZuFileInfoWidget::setModel(QAbstractItemModel *model)
{
    if (d->model == model)
        return;
    if (d->model)
        disconnect(d->model, &QAbstractItemModel::dataChanged, this, &OrvZuFileInfoWidget::onDataChanged);
    d->model = model;
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &OrvZuFileInfoWidget::onDataChanged);
}

QModelIndex OrvZuFileInfoWidget::fileIndex() const
{
    return d->index;
}

void OrvZuFileInfoWidget::setFileIndex(const QModelIndex &index)
{
    d->index = index;
    setFileSize(index.data(FileInfoWidgetSizeRole).toLongLong());
    setFileCreationDate(index.data(FileInfoWidgetDateRole).toDate());
    setFileFormat(Orv::FileFormat(index.data(FileInfoWidgetTypeRole).toInt()));
    setUsingInUgc(index.data(FileInfoWidgetUgcRole).toBool());
    const QString path = index.data(FileInfoWidgetPathRole).toString();
    if (d->fileFormat == FileInfo::Picture) {
        const QVariant size = index.data(FileInfoWidgetImageSizeRole);
        setImageRealSize(size.isValid() ? size.toSize() : QSize(-1, -1));
        setFileImageUrl(path);
    } else {
        setImageRealSize(QSize(-1, -1));
        setFileImageUrl(index.data(FileInfoWidgetIconRole).toString());
    }
    d->relayout();
}

void OrvZuFileInfoWidget::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const QModelIndex shown = d->index;
    if (!shown.isValid() || fileInfoWidgetIndexLess(shown, topLeft) || fileInfoWidgetIndexLess(bottomRight, shown))
        return;
    setFileIndex(shown);
}

void OrvZuFileInfoWidget::updateImageRect(const QString &url)
{
    if (url.isEmpty() || url != d->imageUrl)
        return;
    update(d->frameRect.adjusted(-d->frameWidth, -d->frameWidth, d->frameWidth, d->frameWidth));
}

void OrvZuFileInfoWidget::setFileSize(long long bytes)
{
    d->text(FileSizeValue).setText(bytes > 0 ? convertIntSizeToText(bytes, true) : QString());
}

void OrvZuFileInfoWidget::setFileCreationDate(const QDate &date)
{
    d->text(DateValue).setText(date.isValid() ? locale().toString(date, QStringLiteral("d MMMM yyyy")) : QString());
}

void OrvZuFileInfoWidget::setFileFormat(Orv::FileFormat format)
{
    d->fileFormat = format;
}

Orv::FileFormat OrvZuFileInfoWidget::fileFormat() const
{
    return Orv::FileFormat(d->fileFormat);
}

void OrvZuFileInfoWidget::setUsingInUgc(bool used)
{
    d->usedInUgc = used;
}

bool OrvZuFileInfoWidget::isUsingInUgc() const
{
    return d->usedInUgc;
}

void OrvZuFileInfoWidget::setImageRealSize(const QSize &size)
{
    d->realImageSize = size;
    const bool known = size.width() >= 0 && size.height() >= 0;
    d->text(ImageSizeValue)
        .setText(known ? QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height()) : QString());
}

void OrvZuFileInfoWidget::setFileImageUrl(const QString &url)
{
    if (d->imageUrl != url)
        d->imageUrl = url;
}

QString OrvZuFileInfoWidget::fileImageUrl() const
{
    return d->imageUrl;
}

QList<QPair<QString, QString>> OrvZuFileInfoWidget::shownPairs() const
{
    QList<QPair<QString, QString>> pairs;
    for (int caption : d->shownPairs())
        pairs.append({d->text(caption).text(), d->text(caption + 1).text()});
    return pairs;
}

QList<QRect> OrvZuFileInfoWidget::shownTextRects() const
{
    QList<QRect> rects;
    for (int caption : d->shownPairs())
        rects << d->text(caption).boundingRect() << d->text(caption + 1).boundingRect();
    return rects;
}

QRect OrvZuFileInfoWidget::imageFrameRect() const
{
    return d->frameRect;
}

QRect OrvZuFileInfoWidget::imageRect() const
{
    return d->imageRect();
}

int OrvZuFileInfoWidget::contentsSpacing() const
{
    return d->spacing;
}

void OrvZuFileInfoWidget::setContentsSpacing(int spacing)
{
    d->spacing = spacing;
    d->relayout();
}

QSize OrvZuFileInfoWidget::imageFrameSize() const
{
    return d->frameSize;
}

void OrvZuFileInfoWidget::setImageFrameSize(const QSize &size)
{
    d->frameSize = size;
    d->relayout();
}

int OrvZuFileInfoWidget::imageFrameWidth() const
{
    return d->frameWidth;
}

void OrvZuFileInfoWidget::setImageFrameWidth(int width)
{
    d->frameWidth = width;
    update();
}

QSize OrvZuFileInfoWidget::ugcLabelSize() const
{
    return d->ugcSize;
}

void OrvZuFileInfoWidget::setUgcLabelSize(const QSize &size)
{
    d->ugcSize = size;
    d->relayout();
}

int OrvZuFileInfoWidget::ugcLabelShift() const
{
    return d->ugcShift;
}

void OrvZuFileInfoWidget::setUgcLabelShift(int shift)
{
    d->ugcShift = shift;
    d->relayout();
}

int OrvZuFileInfoWidget::ugcLabelRadius() const
{
    return d->ugcRadius;
}

void OrvZuFileInfoWidget::setUgcLabelRadius(int radius)
{
    d->ugcRadius = radius;
    update();
}

QFont OrvZuFileInfoWidget::ugcLabelFont() const
{
    return d->ugcFont;
}

void OrvZuFileInfoWidget::setUgcLabelFont(const QFont &font)
{
    d->ugcFont = font;
    update();
}

void OrvZuFileInfoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrushOrigin(d->frameRect.topLeft());
    painter.setBrush(palette().brush(QPalette::Button));
    if (d->frameWidth > 0)
        painter.setPen(QPen(palette().color(QPalette::Mid), d->frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawRect(d->frameRect.adjusted(-d->frameWidth, -d->frameWidth, d->frameWidth, d->frameWidth));

    if (const QImage *picture = d->image(); picture && !picture->isNull())
        painter.drawImage(d->imageRect(), *picture);

    if (d->usedInUgc) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QApplication::palette().brush(QPalette::Highlight));
        painter.drawRoundedRect(d->ugcRect, d->ugcRadius, d->ugcRadius, Qt::AbsoluteSize);
        painter.setFont(d->ugcFont);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(d->ugcRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("UGC"));
        painter.restore();
    }

    // Captions in the lighter grey: the frame's grey is too dark to read on the panel.
    for (int caption : d->shownPairs()) {
        painter.setPen(palette().color(QPalette::Midlight));
        d->text(caption).draw(&painter, rect());
        painter.setPen(palette().color(QPalette::WindowText));
        d->text(caption + 1).draw(&painter, rect());
    }
}

void OrvZuFileInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuFileInfoWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        for (auto &text : d->texts)
            text->setFont(font());
        d->relayout();
    } else if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
    }
}

void OrvZuFileInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        d->relayout();
    QWidget::customEvent(event);
}

#include "moc_orvzufileinfowidget.cpp"
