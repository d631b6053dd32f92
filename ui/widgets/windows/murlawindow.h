#ifndef ZU_MURLAWINDOW_H
#define ZU_MURLAWINDOW_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvButton;
class OrvButtonBox;
class QLabel;

namespace Zu {

// The window of the older video account before it is bound: a header, a
// text on what binding gives, and one authorization button, which has the
// focus. Pressing it emits authorizationButtonPressed().
class MurlaWindow : public QWidget
{
    Q_OBJECT
public:
    // The id of the authorization button in its box.
    static constexpr int AuthorizationButtonId = 1;

    explicit MurlaWindow(QWidget *parent = nullptr);
    ~MurlaWindow() override;

    QString headerText() const;
    QString descriptionText() const;
    OrvButtonBox *buttonBox() const;

Q_SIGNALS:
    void authorizationButtonPressed();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_header;
    QLabel *m_description;
    OrvButtonBox *m_buttons;
    std::unique_ptr<OrvButton> m_authorization;
};

} // namespace Zu

#endif // ZU_MURLAWINDOW_H
