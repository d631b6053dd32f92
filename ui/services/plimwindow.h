#ifndef PLIMWINDOW_H
#define PLIMWINDOW_H

#include "platform/typed/sdpsdpdevice.h"

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

class QLabel;

// The full-screen window of the online-video offer: a status with its
// icon, the promo code, or the migration picture with its heading and the
// invitation to move (OK), after a rollback above the access data of the
// account's devices. The style sets the geometry properties; the texts use
// the context "PlimWindow". The reminder and the device list sit with
// their bottoms their margins above the window's bottom, the reminder
// always above the list and the invitation above the reminder.
class PlimWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int statusIconTop READ statusIconTop WRITE setStatusIconTop)
    Q_PROPERTY(QRect promocodeRect READ promocodeRect WRITE setPromocodeRect)
    Q_PROPERTY(QRect promocodeHeaderRect READ promocodeHeaderRect WRITE setPromocodeHeaderRect)
    Q_PROPERTY(QRect statusTextRect READ statusTextRect WRITE setStatusTextRect)
    Q_PROPERTY(int promocodeFontSize READ promocodeFontSize WRITE setPromocodeFontSize)
    Q_PROPERTY(int footerBottomMargin READ footerBottomMargin WRITE setFooterBottomMargin)
    Q_PROPERTY(int footerFontSize READ footerFontSize WRITE setFooterFontSize)
    Q_PROPERTY(int reminderFontSize READ reminderFontSize WRITE setReminderFontSize)
    Q_PROPERTY(int reminderBottomMargin READ reminderBottomMargin WRITE setReminderBottomMargin)
    Q_PROPERTY(int pinCodeFontSize READ pinCodeFontSize WRITE setPinCodeFontSize)
    Q_PROPERTY(int pinCodeBottomMargin READ pinCodeBottomMargin WRITE setPinCodeBottomMargin)
    Q_PROPERTY(QRect migrationHeaderRect READ migrationHeaderRect WRITE setMigrationHeaderRect)
    Q_PROPERTY(int migrationHeaderFontSize READ migrationHeaderFontSize WRITE setMigrationHeaderFontSize)
    Q_PROPERTY(QRect migrationPromptRect READ migrationPromptRect WRITE setMigrationPromptRect)

public:
    enum Mode {
        StatusMode = 0,
        PromocodeMode = 1,
        MigrationMode = 2,
        MigrationAfterRollbackMode = 3
    };
    Q_ENUM(Mode)

    enum StatusIconType {
        NoIcon = 0,
        SuccessIcon = 1,
        ErrorIcon = 2
    };
    Q_ENUM(StatusIconType)

    explicit PlimWindow(QWidget *parent = nullptr);
    ~PlimWindow() override;

    Mode mode() const;
    void setMode(Mode mode);
    QString promocode() const;
    void setPromocode(const QString &code);
    void setStatus(const QString &text, StatusIconType icon);
    StatusIconType statusIcon() const;
    // Each value is shown as plain text inside the rich-text list.
    void setMigrationAfterRollbackData(const QVector<Sdp::SdpDevice> &devices);

    QLabel *promocodeHeaderLabel() const { return m_header; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *footerLabel() const { return m_footer; }
    QLabel *reminderLabel() const { return m_reminder; }
    QLabel *pinCodeLabel() const { return m_pinCodes; }
    QLabel *migrationHeaderLabel() const { return m_migrationHeader; }
    QLabel *migrationPromptLabel() const { return m_migrationPrompt; }

    int statusIconTop() const { return m_statusIconTop; }
    void setStatusIconTop(int top);
    QRect promocodeRect() const { return m_promocodeRect; }
    void setPromocodeRect(const QRect &rect);
    QRect promocodeHeaderRect() const;
    void setPromocodeHeaderRect(const QRect &rect);
    QRect statusTextRect() const;
    void setStatusTextRect(const QRect &rect);
    int promocodeFontSize() const { return m_promocodeFontSize; }
    void setPromocodeFontSize(int size);
    int footerBottomMargin() const { return m_footerBottomMargin; }
    void setFooterBottomMargin(int margin);
    int footerFontSize() const;
    void setFooterFontSize(int size);
    int reminderFontSize() const;
    void setReminderFontSize(int size);
    int reminderBottomMargin() const { return m_reminderBottomMargin; }
    void setReminderBottomMargin(int margin) { m_reminderBottomMargin = margin; }
    int pinCodeFontSize() const;
    void setPinCodeFontSize(int size);
    int pinCodeBottomMargin() const { return m_pinCodeBottomMargin; }
    void setPinCodeBottomMargin(int margin) { m_pinCodeBottomMargin = margin; }
    QRect migrationHeaderRect() const;
    void setMigrationHeaderRect(const QRect &rect);
    int migrationHeaderFontSize() const;
    void setMigrationHeaderFontSize(int size);
    QRect migrationPromptRect() const { return m_migrationPromptRect; }
    void setMigrationPromptRect(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();
    void placeFooter();
    void placeMigrationPrompt();
    QString statusIconPath() const;

    Mode m_mode = StatusMode;
    QString m_promocode;
    QRect m_promocodeRect;
    int m_promocodeFontSize = 30;
    StatusIconType m_statusIcon = NoIcon;
    int m_statusIconTop = 0;
    QLabel *m_header;
    QLabel *m_status;
    QLabel *m_footer;
    QLabel *m_reminder;
    QLabel *m_pinCodes;
    QLabel *m_migrationHeader;
    QLabel *m_migrationPrompt;
    QRect m_migrationPromptRect;
    int m_footerBottomMargin = 30;
    int m_reminderBottomMargin = 150;
    int m_pinCodeBottomMargin = 50;
    int m_deviceCount = 0;
};

#endif // PLIMWINDOW_H
