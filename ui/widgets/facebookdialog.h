#ifndef FACEBOOKDIALOG_H
#define FACEBOOKDIALOG_H

#include "infrastructure/loaders/orvcallback.h"

#include <QtWidgets/QDialog>

class QLabel;
class OrvButtonBox;

// The social network's device-login dialog, in three looks: the first
// (one LOGIN_IN_FACEBOOK button, no text), the code to enter on another
// device (no button), and the outcome (the user's picture and name with
// CONTINUE, or the error with QUIT). LOGIN_IN_FACEBOOK invokes the
// callback with two empty strings; CONTINUE, QUIT, Home and Back close.
class FacebookDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FacebookDialog(QWidget *parent = nullptr);
    ~FacebookDialog() override;

    // Back to the first look; the callback's slot gets (QString, QString).
    void reset(const OrvCallback &callback);
    void setUserCode(const QString &code);
    // The picture comes from the image storage, now or once downloaded.
    void setUserInfo(const QString &pictureUrl, const QString &name);
    void setError(int code);

    QString text() const;
    bool isPictureShown() const;
    OrvButtonBox *buttonBox() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setSingleButton(int id);
    void onButtonPressed(int id);
    void showPicture(const QString &url);

    QLabel *m_picture;
    QLabel *m_text;
    OrvButtonBox *m_buttons;
    OrvCallback m_callback;
    QString m_pictureUrl;
};

#endif // FACEBOOKDIALOG_H
