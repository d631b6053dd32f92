#ifndef ZULISTEDITOR_H
#define ZULISTEDITOR_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QLabel;
class OrvButtonBox;
class OrvItemRender;
class OrvRenderWidget;

// The editor drawn over a list row: a copy of the row, a row of standard
// buttons and a move icon. Editing (0) shows the copy and the buttons and
// focuses the buttons; Compact (1, the state of a new editor) shows only
// the buttons, compact, and leaves the focus; Moving (2) shows the copy
// with the move icon and focuses the editor itself.
class ZuListEditor : public QWidget
{
    Q_OBJECT
public:
    enum State {
        Editing = 0,
        Compact = 1,
        Moving = 2
    };
    Q_ENUM(State)

    explicit ZuListEditor(QWidget *parent = nullptr);
    ~ZuListEditor() override;

    State state() const;
    void setState(State state);
    void setStateWithoutFocus(State state);
    // The render of the copied row; not owned.
    void setRender(OrvItemRender *render);
    void setCurrentIndex(const QModelIndex &index);
    QModelIndex currentIndex() const;
    // Replaces the buttons only when the list differs.
    void setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    QList<OrvZuStandardButtons::StandardButton> buttons() const;
    void setMoveIcon(const QPixmap &icon);
    // The height of the list's rows: the copy of the row takes it.
    int rowHeight() const;
    void setRowHeight(int height);
    // Open under the copy, the buttons stack where a row of them would cut
    // their captions; off by default, for owners that orient them.
    void setButtonsStackable(bool stackable);
    // The open editor's size at the width given: the buttons in a row where
    // their captions fit it whole, stacked otherwise when stackable.
    QSize editingSizeForWidth(int width) const;

    OrvRenderWidget *renderWidget() const;
    OrvButtonBox *buttonBox() const;
    QLabel *moveIconLabel() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void buttonPressed(int id);
    void stateChanged(int state);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    void apply(State state, bool giveFocus);
    void relayout();
    void markMovedRow(bool moving);
    void updateRowPalette();
    bool stacksButtonsAt(int width) const;
    void stackButtons(bool stacked);

    State m_state = Compact;
    int m_rowHeight;
    bool m_stackable = false;
    bool m_stacked = false;
    // The row's own least button width, given back when the stack goes.
    int m_styledButtonMinimumWidth = 0;
    // The buttons' least width in a row, measured as they stacked.
    int m_rowWidth = 0;
    OrvRenderWidget *m_row;
    OrvButtonBox *m_buttons;
    QLabel *m_moveIcon;
    QList<OrvZuStandardButtons::StandardButton> m_buttonIds;
};

#endif // ZULISTEDITOR_H
