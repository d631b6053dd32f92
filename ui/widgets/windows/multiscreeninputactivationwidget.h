#ifndef ZU_MULTISCREENINPUTACTIVATIONWIDGET_H
#define ZU_MULTISCREENINPUTACTIVATIONWIDGET_H

#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/basemultiscreenwidget.h"

#include <QtCore/QList>
#include <QtCore/QString>

class OrvButtonBox;
class OrvLineEdit;
class QLabel;

namespace Zu {

class ActivationImageWidget;

// The page on which the user types another account's activation number
// and code: an information text, the two fields under their captions with,
// beside them, pictures of the device, an arrow and where that device shows
// its activation data, and a row of standard buttons. Up and Down walk the fields and
// the buttons; Return in a field moves on. The code field is masked; both
// fields are emptied when the page is hidden and never logged. Pictures
// come through the image storage; the arrow is bounded in size.
class MultiScreenInputActivationWidget : public BaseMultiScreenWidget
{
    Q_OBJECT
public:
    static constexpr int MaxFieldLength = 32;

    explicit MultiScreenInputActivationWidget(QWidget *parent = nullptr);
    ~MultiScreenInputActivationWidget() override;

    // Captions of the number and the code field.
    void setActivationText(const QString &text);
    void setPasswordText(const QString &text);
    void setInformationText(const QString &text);
    void setDeviceImageUrl(const QString &url);
    void setActivationImageUrl(const QString &url);
    void setArrowImageUrl(const QString &url);
    void setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);

    QString activationNumber() const;
    QString activationCode() const;
    OrvLineEdit *activationNumberLineEdit() const;
    OrvLineEdit *activationCodeLineEdit() const;
    OrvButtonBox *buttonBox() const;
    // The device and activation pictures with the arrow between them.
    ActivationImageWidget *pictures() const;

Q_SIGNALS:
    void buttonPressed(int id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updatePictures();
    void showArrow();
    void onImageDownloaded(const QString &url);

    ActivationImageWidget *m_pictures;
    QString m_deviceUrl;
    QString m_activationUrl;
    QString m_arrowUrl;
    QLabel *m_information;
    QLabel *m_numberCaption;
    QLabel *m_codeCaption;
    OrvLineEdit *m_number;
    OrvLineEdit *m_code;
    OrvButtonBox *m_buttons;
};

} // namespace Zu

#endif // ZU_MULTISCREENINPUTACTIVATIONWIDGET_H
