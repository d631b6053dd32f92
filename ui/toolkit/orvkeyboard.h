#ifndef ORVKEYBOARD_H
#define ORVKEYBOARD_H

#include "toolkit/orvanchor.h"
#include "toolkit/orvkeyboardbutton.h"

#include <QtCore/QList>
#include <QtGui/QStaticText>
#include <QtWidgets/QWidget>

#include <memory>

class OrvDecorator;
class OrvKeyboardPrivate;

// One key as placed on the keyboard.
struct ButtonItem
{
    QRect rect;
    OrvKeyboardButton button;
    int row = 0;
    int column = 0;
    int fixedWidth = 0; // 0: the width follows from the column span
    int columnSpan = 1;
    int rowSpan = 1;
    QStaticText preparedText;
};

// The grid of the on-screen keyboard, walked with the arrow keys and
// pressed with Return. A move remembers its way back, so the opposite key
// returns to where the user came from. Held arrow keys move at most once
// per 70 ms of uptime. Keys it cannot use go on to the parent.
class OrvKeyboard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int maxColumnCount READ maxColumnCount WRITE setMaxColumnCount)
    Q_PROPERTY(int buttonHeight READ buttonHeight WRITE setButtonHeight)
    Q_PROPERTY(int buttonSpacing READ buttonSpacing WRITE setButtonSpacing)
    Q_PROPERTY(int buttonRadius READ buttonRadius WRITE setButtonRadius)
    Q_PROPERTY(int buttonTextSpacing READ buttonTextSpacing WRITE setButtonTextSpacing)
    Q_PROPERTY(int currentRow READ currentRow)
    Q_PROPERTY(int currentColumn READ currentColumn)
    Q_PROPERTY(QString currentButtonText READ currentButtonText)

public:
    enum ButtonSearchFlag {
        // A horizontal move past the end of the row wraps to its other end.
        WrapInRow = 0x1,
        // A vertical move without a button straight above or below takes
        // the nearest one of the row it reached.
        NearestInRow = 0x2
    };
    Q_DECLARE_FLAGS(ButtonSearchFlags, ButtonSearchFlag)

    explicit OrvKeyboard(QWidget *parent = nullptr);
    ~OrvKeyboard() override;

    void addButton(const OrvKeyboardButton &button, int fixedWidth);
    void addSpannedButton(const OrvKeyboardButton &button, int columnSpan);
    void addSpannedButton(const OrvKeyboardButton &button, int columnSpan, int rowSpan);
    void addEndOfLine();

    int maxColumnCount() const;
    void setMaxColumnCount(int count);
    int buttonHeight() const;
    void setButtonHeight(int height);
    int buttonSpacing() const;
    void setButtonSpacing(int spacing);
    int buttonRadius() const;
    void setButtonRadius(int radius);
    int buttonTextSpacing() const;
    void setButtonTextSpacing(int spacing);
    void setButtonTextAnchor(Orv::Anchor anchor);

    void setEnabledGroups(OrvKeyboardButton::ButtonGroups groups);
    void setButtonSearchFlags(ButtonSearchFlags flags);
    // Owned from here on; null draws no frame.
    void setSelectedFrame(OrvDecorator *frame);
    OrvDecorator *selectedFrame() const;

    int currentRow() const;
    int currentColumn() const;
    QString currentButtonText() const;
    int rowCount(int column) const;
    int columnCount(int row) const;
    int defaultButtonWidth() const;
    const QList<ButtonItem> &buttonItems() const;

public Q_SLOTS:
    void clear();
    void setCurrentButton(int row, int column);

Q_SIGNALS:
    void buttonPressed(const OrvKeyboardButton &button);
    void currentButtonChanged(const OrvKeyboardButton &button);

protected:
    OrvKeyboard(OrvKeyboardPrivate &dd, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    std::unique_ptr<OrvKeyboardPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(OrvKeyboard)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvKeyboard::ButtonSearchFlags)

#endif // ORVKEYBOARD_H
