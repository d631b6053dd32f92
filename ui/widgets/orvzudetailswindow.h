#ifndef ORVZUDETAILSWINDOW_H
#define ORVZUDETAILSWINDOW_H

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvRenderLabel;
namespace OrvGui {
class OrvSimpleScrollArea;
}
class OrvZuDetailsWindowPrivate;

// The details window of a content item: the name, the poster at the top
// right (with a lock and the access level over it when locked), a main
// and a detail row of buttons, and a scroll area with the information. In
// mode 0 (buttons) Up and Down move the focus between the two rows; the
// scroll-mode button switches to mode 1, where Up and Down scroll the
// information and BACK (a button of its own), Home and Back return to
// mode 0. Other button presses are reported. Windows of kinds of content
// derive with their own private part (protected constructor) and lay out
// through its virtual relayout().
class OrvZuDetailsWindow : public QWidget
{
    Q_OBJECT
public:
    enum Mode {
        ButtonsMode = 0,
        ScrollMode = 1
    };

    explicit OrvZuDetailsWindow(QWidget *parent = nullptr);
    ~OrvZuDetailsWindow() override;

    // Whether detail windows draw their background image.
    static void setBackgroundImageEnabled(bool enabled);
    static bool isBackgroundImageEnabled();

    // As wide as both button rows with every caption whole, side by side;
    // a narrower window stacks or widens its rows.
    // Wide enough for both button rows side by side; a subclass that can
    // stack its rows may need less at least.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least width with every button of both rows whole; the current
    // button's caption is shortened where the row has no room for it.
    int buttonRowsMinimumWidth() const;

    void setImageUrl(const QString &url);
    QString imageUrl() const;
    void setBackgroundImageUrl(const QString &url);
    void setLockImageUrl(const QString &url);
    void setLocked(bool locked, const QString &accessLevelText = QString());
    bool isLocked() const;
    // The standard button that switches to mode 1; -1 for none.
    void setButtonForScrollMode(int id);
    int buttonForScrollMode() const;
    // Given the information margins and put into the scroll area.
    void setWidgetToScrollArea(QWidget *widget);
    QModelIndex contentIndex() const;
    Mode mode() const;
    void setMode(Mode mode);
    // Focuses the main button of that id.
    void setCurrentButton(int id);

    OrvButtonBox *mainButtonBox() const;
    OrvButtonBox *detailButtonBox() const;
    OrvButtonBox *scrollButtonBox() const;
    OrvGui::OrvSimpleScrollArea *scrollArea() const;
    OrvRenderLabel *nameLabel() const;

public Q_SLOTS:
    void setContentIndex(const QModelIndex &index);
    // Mode 0, shown, the main row focused, the detail row's first button current.
    virtual void open();
    // A picture that arrived in the image storage: repaints the poster or
    // the background when it is theirs.
    void updateImageRect(const QString &url);

Q_SIGNALS:
    void buttonPressed(int id);
    void buttonPressed(int id, const QVariant &userData);
    void contentIndexChanged(const QModelIndex &index);
    void modeChanged(int mode);

protected:
    OrvZuDetailsWindow(OrvZuDetailsWindowPrivate &dd, QWidget *parent);
    virtual void onContentIndexChanged(const QModelIndex &index);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The window draws no focus of its own: a row of buttons takes it.
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    std::unique_ptr<OrvZuDetailsWindowPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(OrvZuDetailsWindow)
};

#endif // ORVZUDETAILSWINDOW_H
