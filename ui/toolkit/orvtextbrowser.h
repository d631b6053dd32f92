#ifndef ORVTEXTBROWSER_H
#define ORVTEXTBROWSER_H

#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

#include <memory>

class OrvTextBrowserPrivate;

namespace OrvGui {
class OrvScrollBar;
}
class OrvScrollTextWidget;

// A scrolling text with its own vertical scroll bar, paged by Up, Down,
// Page Up and Page Down; a move beyond either end leaves the key to the
// parent.
class OrvTextBrowser : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int sliderWidth READ sliderWidth WRITE setSliderWidth)
    Q_PROPERTY(int sliderRadius READ sliderRadius WRITE setSliderRadius)
    Q_PROPERTY(Qt::ScrollBarPolicy scrollBarPolicy READ scrollBarPolicy WRITE setScrollBarPolicy)
    Q_PROPERTY(QString text READ text)
    // The scroll bar's groove (Base) and handle (Light) with and without
    // the focus, as a style sets them.
    Q_PROPERTY(QColor focusedGrooveColor READ focusedGrooveColor WRITE setFocusedGrooveColor)
    Q_PROPERTY(QColor focusedHandleColor READ focusedHandleColor WRITE setFocusedHandleColor)
    Q_PROPERTY(QColor grooveColor READ grooveColor WRITE setGrooveColor)
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor)

public:
    enum Direction {
        Forward = 0,
        Backward = 1
    };

    explicit OrvTextBrowser(QWidget *parent = nullptr);
    ~OrvTextBrowser() override;

    QString text() const;
    void setText(const QString &text);
    int textFullHeight() const;
    // Pads the text with empty lines up to the height.
    void appendEmptyLines(int height);
    void setAlignment(Qt::Alignment alignment);
    QColor scrollBarColor(QPalette::ColorGroup group, QPalette::ColorRole role) const;
    void setScrollBarColor(QPalette::ColorGroup group, QPalette::ColorRole role, const QColor &color);
    QColor focusedGrooveColor() const { return scrollBarColor(QPalette::Active, QPalette::Base); }
    void setFocusedGrooveColor(const QColor &color) { setScrollBarColor(QPalette::Active, QPalette::Base, color); }
    QColor focusedHandleColor() const { return scrollBarColor(QPalette::Active, QPalette::Light); }
    void setFocusedHandleColor(const QColor &color) { setScrollBarColor(QPalette::Active, QPalette::Light, color); }
    QColor grooveColor() const { return scrollBarColor(QPalette::Inactive, QPalette::Base); }
    void setGrooveColor(const QColor &color) { setScrollBarColor(QPalette::Inactive, QPalette::Base, color); }
    QColor handleColor() const { return scrollBarColor(QPalette::Inactive, QPalette::Light); }
    void setHandleColor(const QColor &color) { setScrollBarColor(QPalette::Inactive, QPalette::Light, color); }
    bool isSingleStepsEnabled() const;
    void setSingleStepsEnabled(bool enabled);
    bool isScrollingAvailable(Direction direction) const;

    int sliderWidth() const;
    void setSliderWidth(int width);
    int sliderRadius() const;
    void setSliderRadius(int radius);
    Qt::ScrollBarPolicy scrollBarPolicy() const;
    void setScrollBarPolicy(Qt::ScrollBarPolicy policy);

    OrvGui::OrvScrollBar *scrollBar() const;
    OrvScrollTextWidget *textWidget() const;

public Q_SLOTS:
    bool pageUp();
    bool pageDown();

Q_SIGNALS:
    void rangeUpdated(int minimum, int maximum);
    void scrollValueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutText();
    void updateRange(const QSize &textSize);
    void updateMultiText(int value);
    void applyScrollBarColors();
    bool move(int action);

    std::unique_ptr<OrvTextBrowserPrivate> d;
};

#endif // ORVTEXTBROWSER_H
