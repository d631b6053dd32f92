#ifndef RADIOBUTTONBOX_H
#define RADIOBUTTONBOX_H

#include "toolkit/orvbuttonbox.h"

namespace Zu {

// A button box that marks one button as selected: Return selects the
// focused button (and still reports the press); with auto-selection the
// focused button becomes the selected one as the focus moves. The
// selected button carries a mark under its caption.
class RadioButtonBox : public OrvButtonBox
{
    Q_OBJECT
public:
    explicit RadioButtonBox(QWidget *parent = nullptr);
    ~RadioButtonBox() override;

    void setAutoSelection(bool on);
    bool autoSelection() const;
    // -1 when none is selected.
    int selectedIndex() const;
    int selectedButton() const;
    void setSelectedIndex(int index);

    // Buttons with ids from -1 up to here can be selected.
    static constexpr int MaxButtonId = 1024;

Q_SIGNALS:
    void selectedButtonChanged(int id, const QVariant &userData);

protected:
    void paintEvent(QPaintEvent *event) override;
    void onCurrentIndexChanged(int index) override;

private:
    void select(int index);

    int m_selected = -1;
    bool m_autoSelection = false;
};

} // namespace Zu

#endif // RADIOBUTTONBOX_H
