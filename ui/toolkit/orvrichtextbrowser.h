#ifndef ORVRICHTEXTBROWSER_H
#define ORVRICHTEXTBROWSER_H

#include <QtGui/QTextCursor>
#include <QtGui/QTextObjectInterface>
#include <QtWidgets/QWidget>

#include <memory>

class OrvRichTextBrowserPrivate;
class QTextDocument;

// An HTML document drawn in the widget, with inline pictures taken from the
// image store only (the document itself fetches nothing). Its owner scrolls
// it with scrollContentsBy.
class OrvRichTextBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit OrvRichTextBrowser(QWidget *parent = nullptr);
    ~OrvRichTextBrowser() override;

    bool isEmpty() const;
    QSizeF textSize() const;
    QSizeF documentSize() const;
    QTextCursor textCursor() const;
    QTextDocument *document() const;
    void setHtml(const QString &html);
    void clear();
    void scrollContentsBy(int dx, int dy);
    QPoint scrollOffset() const;

public Q_SLOTS:
    // Repaints when a picture of the document has arrived.
    void updateImageRect(const QString &url);

Q_SIGNALS:
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onTextChanged();

    std::unique_ptr<OrvRichTextBrowserPrivate> d;
};

// Draws the inline pictures of a rich text document from the image store.
class OrvTextImageObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int ObjectType = QTextFormat::UserObject + 1;

    explicit OrvTextImageObject(QObject *parent = nullptr);
    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;
};

// Inserts a picture of the image store at the cursor, in a box of the size.
void insertImage(QTextCursor *cursor, const QString &url, const QSize &size, Qt::Alignment alignment);

#endif // ORVRICHTEXTBROWSER_H
