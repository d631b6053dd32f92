#ifndef ORVBUTTONBOX_H
#define ORVBUTTONBOX_H

#include "toolkit/orvimageacceleration.h"
#include "toolkit/orvmargins.h"

#include <QtCore/QVariant>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButton;
class OrvButtonBoxPrivate;

// A row or column of buttons drawn by the box itself and steered by the
// remote control: the arrows move the current button (no wrap-around; a
// move that cannot happen is left to the parent), Return presses it.
// Buttons are addressed by identifier from outside, by index inside; the
// box does not own the OrvButton objects.
class OrvButtonBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int buttonSpacing READ buttonSpacing WRITE setButtonSpacing)
    Q_PROPERTY(int buttonMinimumWidth READ buttonMinimumWidth WRITE setButtonMinimumWidth)
    Q_PROPERTY(int buttonCornerRadius READ buttonCornerRadius WRITE setButtonCornerRadius)
    Q_PROPERTY(OrvMargins buttonIconMargins READ buttonIconMargins WRITE setButtonIconMargins)
    Q_PROPERTY(OrvMargins buttonTextMargins READ buttonTextMargins WRITE setButtonTextMargins)
    Q_PROPERTY(int buttonWidth READ buttonWidth WRITE setButtonWidth)
    Q_PROPERTY(int buttonHeight READ buttonHeight WRITE setButtonHeight)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(Mode mode READ mode WRITE setMode)
    Q_PROPERTY(QStringList buttonCaptions READ buttonCaptions)
    Q_PROPERTY(bool isFocusable READ isFocusable)
    Q_PROPERTY(QString currentButtonText READ currentButtonText)
    Q_PROPERTY(QPalette::ColorRole highlightedTextRole READ highlightedTextRole WRITE setHighlightedTextRole)
    Q_PROPERTY(QPalette::ColorRole textRole READ textRole WRITE setTextRole)

public:
    enum Mode {
        Mode_TextOnly = 0,
        Mode_IconOnly = 1,
        Mode_IconAndText = 2,
        // Only the focused current button shows its caption.
        Mode_TextForSelected = 3
    };
    Q_ENUM(Mode)
    // 0: the current button always looks selected; 1: only while the box
    // has focus; anything else: never.
    enum SelectionShowMode {
        SelectionAlways = 0,
        SelectionWithFocus = 1,
        SelectionNever = 2
    };

    explicit OrvButtonBox(QWidget *parent = nullptr);
    ~OrvButtonBox() override;

    // The acceleration of every box's icon requests.
    static void setImageAcceleration(Orv::ImageAcceleration acceleration);

    void addButton(OrvButton *button, const QVariant &userData = QVariant());
    // Before index; only 0 <= index < count.
    bool insertButton(int index, OrvButton *button);
    // The former index, -1 when no button has the identifier.
    int removeButton(int id);
    void replaceButton(int id, OrvButton *button);
    void clearButtons();
    void setButtonEnabled(int id, bool enabled);
    bool isButtonEnabled(int id) const;
    bool setCurrentIndex(int index);
    bool setCurrentButton(int id);
    int currentIndex() const;
    int currentButton() const;
    int buttonCount() const;
    bool isEmpty() const;
    int indexOfButton(int id) const;
    bool containsButton(int id) const;
    QVariant userData(int id) const;
    QStringList buttonCaptions() const;
    QString currentButtonText() const;
    bool isFocusable() const;
    // Where button i lies, in widget coordinates; null for a bad index.
    QRect buttonRect(int index) const;
    QPoint buttonTextPos(int index) const;
    QPoint buttonIconPos(int index) const;
    bool buttonHasText(int index) const;
    bool buttonHasIcon(int index) const;

    int buttonSpacing() const;
    void setButtonSpacing(int spacing);
    int buttonMinimumWidth() const;
    void setButtonMinimumWidth(int width);
    int buttonCornerRadius() const;
    void setButtonCornerRadius(int radius);
    OrvMargins buttonIconMargins() const;
    void setButtonIconMargins(const OrvMargins &margins);
    OrvMargins buttonTextMargins() const;
    void setButtonTextMargins(const OrvMargins &margins);
    int buttonWidth() const;
    void setButtonWidth(int width);
    int buttonHeight() const;
    void setButtonHeight(int height);
    int cornerRadius() const;
    void setCornerRadius(int radius);
    int spacing() const;
    void setSpacing(int spacing);
    Mode mode() const;
    void setMode(Mode mode);
    QPalette::ColorRole highlightedTextRole() const;
    void setHighlightedTextRole(QPalette::ColorRole role);
    QPalette::ColorRole textRole() const;
    void setTextRole(QPalette::ColorRole role);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    void setButtonAlignment(Qt::Alignment alignment);
    SelectionShowMode selectionShowMode() const;
    void setSelectionShowMode(SelectionShowMode mode);

    QSize sizeHintFor(Qt::Orientation orientation) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least size with every caption whole, laid out in the orientation given.
    QSize minimumSizeHintFor(Qt::Orientation orientation) const;

public Q_SLOTS:
    void pressButton(int id);
    void pressCurrentButton();

Q_SIGNALS:
    void buttonPressed(int id);
    void buttonPressed(int id, const QVariant &userData);
    void currentButtonChanged(int id);

protected:
    OrvButtonBox(OrvButtonBoxPrivate &dd, QWidget *parent);
    virtual void onCurrentIndexChanged(int index);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void customEvent(QEvent *event) override;

    std::unique_ptr<OrvButtonBoxPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(OrvButtonBox)
    friend class UpdateAndRelayoutButtonBox;
};

#endif // ORVBUTTONBOX_H
