#ifndef MICROSITEWIDGET_H
#define MICROSITEWIDGET_H

#include "services/tvcommerce/gstvrecords.h"

#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QStack>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>

class FormattedNumberEdit;
class OrvTextBrowserWindow;
class QLabel;
class QPainter;

// The TV-commerce microsite over live TV: picture screens with picture
// buttons, the phone-number and activation-code flow, the offer's terms and
// the purchase intent. It sends nothing itself: requests leave through its
// signals and the service's answers come back through its public slots.
class MicrositeWidget : public QWidget
{
    Q_OBJECT
    // The colour of a field's frame and message while its entry is refused.
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor)
    // The least pixel size of the messages under the fields, however small
    // the service's text size.
    Q_PROPERTY(int messagePixelSize READ messagePixelSize WRITE setMessagePixelSize)
public:
    struct PurchaseIntentData
    {
        QString screenId;
        QString buttonId;
        QString code;
        QString phone;
        QString phoneId;
        QString buttonTarget;
        bool phoneVerified = false;
    };

    enum PhoneLayoutType : int {
        UNKNOWN = 0,
        ADD = 1,
        CONFIRM = 2,
        CODE = 3,
        SELECT = 4,
        DELETE = 5
    };

    struct VisitedScreen
    {
        int screenIndex = -1;
        QVector<PhoneLayoutType> phoneLayouts;
    };

    // Whole seconds since the viewer's last key.
    using InactivitySource = std::function<int()>;

    explicit MicrositeWidget(QWidget *parent = nullptr);
    ~MicrositeWidget() override;

    gstv::Microsite micrositeData() const;
    void clear();

    // The application's last-key clock unless replaced.
    void setInactivitySource(const InactivitySource &source);

    // The 180 three-digit operator codes of valid numbers.
    static const QSet<QString> &operatorCodes();
    static bool isValidPhoneNumber(const QString &text);
    static QString phoneLayoutToString(int type);

    // For the host and for tests.
    PurchaseIntentData purchaseIntent() const { return m_purchaseIntent; }
    QString focusedButtonId() const { return m_focusedButtonId; }
    QString phoneMessage() const { return m_phoneMessage; }
    QColor errorColor() const { return m_errorColor; }
    void setErrorColor(const QColor &color);
    int messagePixelSize() const { return m_messagePixelSize; }
    void setMessagePixelSize(int size);
    QString codeMessage() const { return m_codeMessage; }
    // False before the first screen and after back from the first one.
    bool isShowingScreen() const { return !m_history.isEmpty(); }
    QString currentScreenId() const;
    int currentPhoneLayoutType() const;
    int secondsToNewCodeRequest() const;
    QTimeLine *codeRequestTimeline() { return &m_codeRequestTimeline; }
    QTimer *autoCloseTimer() { return &m_autoCloseTimer; }
    QTimer *codeMessageTimer() { return &m_codeMessageTimer; }
    OrvTextBrowserWindow *termsWindow() const { return m_termsWindow; }
    QStringList activeButtonIds() const;

    // Key handling without a key event; true when the target was handled.
    bool processTarget(const QString &target);

public Q_SLOTS:
    void setMicrositeData(const gstv::Microsite &microsite,
                          const gstv::MaskedClientInfo &clientInfo = gstv::MaskedClientInfo());
    void setTermsText(const QString &text);
    void confirmPurchaseIntent();
    void rejectPurchaseIntent();
    void processImageLoadingSuccess(const QString &imageUrl);
    void processImageLoadingFailure(const QString &imageUrl);

Q_SIGNALS:
    void closeRequested();
    void termsRequsted(const QString &termsUrl);
    void deletePhoneRequested(const QString &phoneId);
    void newCodeRequested(const QString &phone);
    void newCodeByPhoneIdRequested(const QString &phoneId);
    void purchaseRequested(const QString &screenId, const QString &buttonId, const QString &code,
                           const QString &phone, const QString &phoneId);
    void logMessageRequested(const gstv::LogEvent &event);
    void criticalErrorOccured(const QString &errorMessage);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void processEnteredPhoneNumber();
    void onPhoneInputTextChanged();
    void onCodeInputFinished();
    void onCodeInputTextChanged();
    void closeTermsWidget();
    void onRequestCodeTimelineTick();
    void checkAutoClose();
    void resetCodeInput();
    void updateInputWidgetFrameAndText(FormattedNumberEdit *edit);

private:
    void setClientInfo(const gstv::MaskedClientInfo &clientInfo);
    PhoneLayoutType initialPhoneLayout() const;
    const gstv::MicrositeScreen &currentScreen() const;
    bool isPhoneScreen() const;
    const gstv::PhoneScreenLayout &currentPhoneLayout() const;
    bool isPhoneConfirmLayoutDisplayed() const;
    bool isValidScreenIndex(int index) const;
    QVector<gstv::ScreenButton> allButtonsOnScreen() const;
    bool switchToScreen(int index);
    bool switchToScreen(const QString &screenId);
    void switchToLayout(PhoneLayoutType type);
    void processBackTransition();
    void updateScreenState();
    void updatePhoneLayoutWidgets();
    void updateInputWidgetsVisibility();
    void resetFocusedButton();
    void resetFocusedWidget();
    void processTermsTarget();
    void requestNewCode();
    void processNewCodeCommand();
    void processOrder(const gstv::ScreenButton &button);
    void notifyPurchaseIntent();
    void closeMicrosite();
    void logEvent(const QString &message, const QString &screenId);

    bool processByFocusedButton(QKeyEvent *event);
    bool processByScreen(QKeyEvent *event);
    bool processCommand(const QString &command);

    void applyInputFieldLayout(FormattedNumberEdit *edit, const gstv::InputLayout &field);
    void setupTermsWidget();
    bool drawImage(QPainter *painter, const QString &url, const QRect &rect);
    void requestBackground();
    QString backgroundUrl() const;
    void drawFrame(QPainter *painter, FormattedNumberEdit *edit, bool error);
    void drawInputWidgetMessage(QPainter *painter, FormattedNumberEdit *edit, const QString &text);
    QRect inputWidgetFrameRect(FormattedNumberEdit *edit) const;
    QRect inputWidgetLabelRect(FormattedNumberEdit *edit) const;
    void drawPhoneIcon(QPainter *painter);
    void drawSuccessIcon(QPainter *painter);
    void drawAgreeIcon(QPainter *painter);

    gstv::Microsite m_microsite;
    gstv::MaskedPhoneInfo m_clientPhone;
    PurchaseIntentData m_purchaseIntent;
    QStack<VisitedScreen> m_history;
    QString m_focusedButtonId;
    QTimeLine m_codeRequestTimeline;
    QTimer m_autoCloseTimer;
    QTimer m_codeMessageTimer;
    FormattedNumberEdit *m_phoneInput;
    FormattedNumberEdit *m_codeInput;
    OrvTextBrowserWindow *m_termsWindow;
    QLabel *m_termsHelpLabel;
    QString m_phoneMessage;
    QColor m_errorColor = Qt::red;
    int m_messagePixelSize = 0;
    QString m_codeMessage;
    QSet<QString> m_pendingImageUrls;
    InactivitySource m_inactivity;
};

#endif // MICROSITEWIDGET_H
