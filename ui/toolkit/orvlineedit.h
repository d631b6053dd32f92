#ifndef ORVLINEEDIT_H
#define ORVLINEEDIT_H

#include <QtWidgets/QWidget>

#include <memory>

class QPixmap;
class OrvValidator;
class OrvLineEditPrivate;

// The single-line text field of the interface: text is only appended at
// the end, removed from the end or replaced whole. A key event with key
// code 0 carries the on-screen keyboard's finished text and replaces the
// field's text. A blinking bar marks the end of the text while focused.
class OrvLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(bool passwordMode READ passwordMode WRITE setPasswordMode)
    Q_PROPERTY(int outlineWidth READ outlineWidth WRITE setOutlineWidth)
public:
    explicit OrvLineEdit(QWidget *parent = nullptr);
    ~OrvLineEdit() override;

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    virtual QString text() const;
    virtual QString displayText() const;
    virtual bool appendText(const QString &text);
    virtual bool deleteLastChar();
    virtual QRect cursorRect() const;
    virtual void updateTextPos();

    // Borrowed, never deleted; the field takes the normal pixmap's size.
    void setBackground(QPixmap *normal, QPixmap *focused);
    void setPlaceholderText(const QString &text);
    QString placeholderText() const;
    void setMaxLength(int length);
    int maxLength() const;
    void setCornerRadius(int radius);
    int cornerRadius() const;
    void setOutlineWidth(int width);
    int outlineWidth() const;
    void setPasswordMode(bool on);
    bool passwordMode() const;
    void setIgnoredNullKeyCode(bool ignore);
    // Borrowed, never deleted.
    void setValidator(OrvValidator *validator);
    QPoint textPosition() const;
    bool isCursorVisible() const;

public Q_SLOTS:
    virtual void setText(const QString &text);
    void clear();
    void startBlink();
    void stopBlink();

Q_SIGNALS:
    void returnPressed();
    void textEdited(const QString &text);
    void textChanged(const QString &text);
    void exceededMaximumLenght();
    void lastSymbolEntered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void blinkCursor();

private:
    std::unique_ptr<OrvLineEditPrivate> d;
};

#endif // ORVLINEEDIT_H
