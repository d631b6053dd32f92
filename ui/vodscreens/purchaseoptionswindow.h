#ifndef ZU_PURCHASEOPTIONSWINDOW_H
#define ZU_PURCHASEOPTIONSWINDOW_H

#include <QtWidgets/QWidget>

#include <memory>

namespace Zu {
class RadioButtonBox;
namespace Vod {
namespace Presentation {

class PurchaseOptionButton;
class PurchaseOptionsWindowModel;
class PurchaseOptionsWindowPrivate;

// A column of radio buttons, one per shown purchase option, under a
// heading, over the window model (not owned, must outlive the window). The
// buttons are rebuilt whenever the model sets its buttons up; moving
// between them moves the model's filter, and a press makes the pressed
// button's option current before buttonPressed() is sent. Without options
// the column holds one close button instead.
class PurchaseOptionsWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int buttonWidth READ buttonWidth WRITE setButtonWidth)
public:
    PurchaseOptionsWindow(PurchaseOptionsWindowModel *model, QWidget *parent = nullptr);
    ~PurchaseOptionsWindow() override;

    int buttonWidth() const;
    void setButtonWidth(int width);

    PurchaseOptionButton *headingButton() const;
    RadioButtonBox *buttonBox() const;
    // Tall enough for the notes wrapped at the hinted width, so that a
    // wrapped note never squeezes the buttons.
    QSize sizeHint() const override;

public Q_SLOTS:
    void rebuildAllButtons();
    // The id is the button's position in the shown list.
    void onSelectedButtonChanged(int id);

Q_SIGNALS:
    void buttonPressed();
    // The close button of a window without options was pressed.
    void closeRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<PurchaseOptionsWindowPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEOPTIONSWINDOW_H
