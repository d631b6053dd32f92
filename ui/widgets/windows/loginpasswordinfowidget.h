#ifndef LOGINPASSWORDINFOWIDGET_H
#define LOGINPASSWORDINFOWIDGET_H

#include <QtWidgets/QWidget>

class QLabel;

namespace Zu {

// A two-row table: the login and the password, each after its caption.
// The texts start together right of the wider caption; given less width
// than that takes (a long login), each text goes under its caption.
class LoginPasswordInfoWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int horizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing)
    Q_PROPERTY(int verticalSpacing READ verticalSpacing WRITE setVerticalSpacing)
public:
    explicit LoginPasswordInfoWidget(QWidget *parent = nullptr);

    void setLoginHeader(const QString &text);
    void setPasswordHeader(const QString &text);
    void setLoginText(const QString &text);
    void setPasswordText(const QString &text);

    // Between a caption and its text.
    int horizontalSpacing() const;
    void setHorizontalSpacing(int spacing);
    // Between the two rows.
    int verticalSpacing() const;
    void setVerticalSpacing(int spacing);

    QLabel *loginHeaderLabel() const { return m_loginHeader; }
    QLabel *passwordHeaderLabel() const { return m_passwordHeader; }
    QLabel *loginLabel() const { return m_login; }
    QLabel *passwordLabel() const { return m_password; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Whether the texts are under their captions at the widget's width.
    bool isStacked() const;

protected:
    // The style's fonts change the labels' sizes: laid out again.
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QLabel *m_loginHeader;
    QLabel *m_passwordHeader;
    QLabel *m_login;
    QLabel *m_password;
    int m_horizontalSpacing = 0;
    int m_verticalSpacing = 0;
};

} // namespace Zu

#endif // LOGINPASSWORDINFOWIDGET_H
