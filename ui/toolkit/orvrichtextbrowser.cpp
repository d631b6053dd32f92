#include "toolkit/orvrichtextbrowser.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

class OrvRichTextBrowserPrivate
{
public:
    int scrollX = 0;
    int scrollY = 0;
    QTextDocument *document = nullptr;
    OrvTextImageObject *imageHandler = nullptr;
};

OrvRichTextBrowser::OrvRichTextBrowser(QWidget *parent) : QWidget(parent), d(new OrvRichTextBrowserPrivate)
{
    d->document = new QTextDocument(this);
    d->document->setDefaultFont(font());
    d->imageHandler = new OrvTextImageObject(d->document);
    d->document->documentLayout()->registerHandler(OrvTextImageObject::ObjectType, d->imageHandler);
    connect(d->document, &QTextDocument::contentsChanged, this, &OrvRichTextBrowser::onTextChanged);
}

OrvRichTextBrowser::~OrvRichTextBrowser() = default;

bool OrvRichTextBrowser::isEmpty() const
{
    return d->document->isEmpty();
}

QSizeF OrvRichTextBrowser::textSize() const
{
    return d->document->size();
}

QSizeF OrvRichTextBrowser::documentSize() const
{
    return d->document->documentLayout()->documentSize();
}

QTextCursor OrvRichTextBrowser::textCursor() const
{
    return QTextCursor(d->document);
}

QTextDocument *OrvRichTextBrowser::document() const
{
    return d->document;
}

void OrvRichTextBrowser::setHtml(const QString &html)
{
    d->document->setHtml(html);
}

void OrvRichTextBrowser::clear()
{
    d->document->clear();
    d->scrollX = 0;
    d->scrollY = 0;
}

void OrvRichTextBrowser::scrollContentsBy(int dx, int dy)
{
    d->scrollX += dx;
    d->scrollY += dy;
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    scroll(dx, dy, contentsRect());
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QPoint OrvRichTextBrowser::scrollOffset() const
{
    return QPoint(d->scrollX, d->scrollY);
}

void OrvRichTextBrowser::updateImageRect(const QString &url)
{
    if (!isVisible())
        return;
    for (QTextBlock block = d->document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.objectType() == OrvTextImageObject::ObjectType
                && format.property(QTextFormat::ImageName).toString() == url) {
                update(contentsRect());
                return;
            }
        }
    }
}

void OrvRichTextBrowser::onTextChanged()
{
    update(contentsRect());
    Q_EMIT textChanged();
}

void OrvRichTextBrowser::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPoint origin = contentsRect().topLeft() + QPoint(d->scrollX, d->scrollY);
    painter.translate(origin);
    const QRect part = (event->rect() & contentsRect()).translated(-origin);
    // The widget's palette, not the application's, gives the text its colours.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = part;
    painter.setClipRect(part);
    d->document->documentLayout()->draw(&painter, context);
}

void OrvRichTextBrowser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        d->document->setDefaultFont(font());
    QWidget::changeEvent(event);
}

void OrvRichTextBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->document->setTextWidth(contentsRect().width());
}

OrvTextImageObject::OrvTextImageObject(QObject *parent) : QObject(parent)
{ }

QSizeF OrvTextImageObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return QSizeF(int(format.doubleProperty(QTextFormat::ImageWidth)), int(format.doubleProperty(QTextFormat::ImageHeight)));
}

void OrvTextImageObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    const QString url = format.property(QTextFormat::ImageName).toString();
    const QSize size(int(format.doubleProperty(QTextFormat::ImageWidth)), int(format.doubleProperty(QTextFormat::ImageHeight)));
    const QImage *image = MainImageStore::requestImage(OrvImageRequest::Builder().url(url).size(size).build());
    if (!image)
        return;
    const Qt::Alignment alignment = Qt::Alignment(format.intProperty(QTextFormat::BlockAlignment));
    const QRect aligned = alignedRect(image->rect(), rect.toRect(), alignment);
    painter->drawImage(aligned.topLeft(), *image);
}

void insertImage(QTextCursor *cursor, const QString &url, const QSize &size, Qt::Alignment alignment)
{
    if (!cursor)
        return;
    QTextImageFormat format;
    format.setObjectType(OrvTextImageObject::ObjectType);
    format.setProperty(QTextFormat::ImageName, url);
    format.setProperty(QTextFormat::ImageWidth, float(size.width()));
    format.setProperty(QTextFormat::ImageHeight, float(size.height()));
    format.setProperty(QTextFormat::BlockAlignment, int(alignment));
    cursor->insertText(QString(QChar::ObjectReplacementCharacter), format);
}

#include "moc_orvrichtextbrowser.cpp"
