#ifndef ORVZUCAPTCHADIALOG_H
#define ORVZUCAPTCHADIALOG_H

#include <QtWidgets/QDialog>

class QLabel;
class OrvButtonBox;
class OrvLineEdit;

// Asks for the text of a captcha picture: a header, the picture (from the
// image storage, now or once downloaded), an entry field and ACCEPT and
// CANCEL. Return in the field or ACCEPT accepts; CANCEL, Home and Back
// reject.
class OrvZuCaptchaDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OrvZuCaptchaDialog(QWidget *parent = nullptr);
    ~OrvZuCaptchaDialog() override;

    void setHeaderText(const QString &text);
    QString headerText() const;
    void setCaptchaUrl(const QString &url);
    QString captchaUrl() const;
    bool hasPicture() const;
    QString captchaText() const;
    OrvLineEdit *lineEdit() const;

    static constexpr int MaxTextLength = 64;

public Q_SLOTS:
    // Empties the field and drops the picture.
    void reset();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPicture();

    QLabel *m_header;
    QLabel *m_picture;
    OrvLineEdit *m_edit;
    OrvButtonBox *m_buttons;
    QString m_url;
};

#endif // ORVZUCAPTCHADIALOG_H
