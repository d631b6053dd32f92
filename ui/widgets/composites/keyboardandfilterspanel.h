#ifndef KEYBOARDANDFILTERSPANEL_H
#define KEYBOARDANDFILTERSPANEL_H

#include "tvscreens/widgets/orvzukeyboardpanel.h"

class QAbstractItemModel;
class OrvListView;

namespace Zu {

class KeyboardAndFiltersPanelPrivate;

// The keyboard panel with a list of filters under the keys: one row per
// filter, drawn by "CheckboxFilterRender" (check state role 10, name role
// 0, counter role 34). Up and Down move between the keys, the filters and
// the control buttons; OK on a user-checkable filter turns its check state
// over, which the model announces. Without rows the list is hidden.
class KeyboardAndFiltersPanel : public OrvZuKeyboardPanel
{
    Q_OBJECT
public:
    explicit KeyboardAndFiltersPanel(QWidget *parent = nullptr);
    ~KeyboardAndFiltersPanel() override;

    // Not owned.
    void setFiltersModel(QAbstractItemModel *model);
    QAbstractItemModel *filtersModel() const;
    OrvListView *filtersView() const;

    // With every filter row, whatever the list shows now.
    int partsHeight() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // After a style pass: the list as tall as its styled rows.
    void customEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KeyboardAndFiltersPanel)
};

} // namespace Zu

#endif // KEYBOARDANDFILTERSPANEL_H
