#include "services/tvcommerce/micrositewidget.h"

#include "services/tvcommerce/formattednumberedit.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/imagelistener.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include "core/orvapplication.h"
#include "core/orvlogmessage.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const char *const MicrositeCountdownText = "Новый код можно получить через";
const int MicrositeKeyBack = 0x0101000C;
const int MicrositeKeyChannelUp = 0x01010006;
const int MicrositeKeyChannelDown = 0x01010007;
const int MicrositeKeyLiveTv = 0x0100FFFF;
const int MicrositeKeyLiveTv2 = 0x0101000E;
const int MicrositeMaxFontPixels = 200;
const QMargins MicrositeTermsMargins(40, 40, 15, 40);

QString micrositeText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A font's size in pixels, converting a point size through its metrics;
// never below 1.
int micrositePixelSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return std::max(1, QFontMetrics(font).height());
}

} // namespace

// Tells the widget that one of its pictures arrived or failed; owned by the
// image request. A widget that is gone is told nothing.
class MicrositeWidgetUpdater : public ImageListener
{
public:
    MicrositeWidgetUpdater(MicrositeWidget *widget, const QRect &rect, const QString &url)
        : ImageListener(CustomListener), m_widget(widget), m_rect(rect), m_url(url)
    {
    }

    void onImageReady() override
    {
        if (!m_widget)
            return;
        m_widget->processImageLoadingSuccess(m_url);
        if (m_rect.isValid())
            m_widget->update(m_rect);
        else
            m_widget->update();
    }

    void onImageError() override
    {
        if (m_widget)
            m_widget->processImageLoadingFailure(m_url);
    }

    QObject *target() const override { return m_widget.data(); }

private:
    QPointer<MicrositeWidget> m_widget;
    QRect m_rect;
    QString m_url;
};

MicrositeWidget::MicrositeWidget(QWidget *parent)
    : QWidget(parent),
      m_codeRequestTimeline(1000),
      m_phoneInput(new FormattedNumberEdit(this)),
      m_codeInput(new FormattedNumberEdit(this)),
      m_termsWindow(new OrvTextBrowserWindow(this)),
      m_termsHelpLabel(new QLabel(m_termsWindow))
{
    setObjectName(QStringLiteral("MicrositeWidget"));
    m_phoneInput->setObjectName(QStringLiteral("phoneInput"));
    m_codeInput->setObjectName(QStringLiteral("codeInput"));
    m_phoneInput->hide();
    m_codeInput->hide();
    setupTermsWidget();
    m_termsHelpLabel->setPixmap(QPixmap(QStringLiteral(":/style/pix/getshoptv/zu_term_helps.png")));
    m_termsHelpLabel->adjustSize();
    // Hidden until the "terms" target opens it.
    m_termsWindow->hide();

    m_codeRequestTimeline.setUpdateInterval(1000);
    m_codeRequestTimeline.setDirection(QTimeLine::Backward);
    connect(&m_codeRequestTimeline, &QTimeLine::valueChanged, this, &MicrositeWidget::onRequestCodeTimelineTick);
    m_autoCloseTimer.setInterval(1000);
    connect(&m_autoCloseTimer, &QTimer::timeout, this, &MicrositeWidget::checkAutoClose);
    m_codeMessageTimer.setInterval(5000);
    m_codeMessageTimer.setSingleShot(true);
    connect(&m_codeMessageTimer, &QTimer::timeout, this, &MicrositeWidget::resetCodeInput);
    connect(m_phoneInput, &FormattedNumberEdit::inputFinished, this, &MicrositeWidget::processEnteredPhoneNumber);
    connect(m_phoneInput, &FormattedNumberEdit::textChanged, this, &MicrositeWidget::onPhoneInputTextChanged);
    connect(m_codeInput, &FormattedNumberEdit::inputFinished, this, &MicrositeWidget::onCodeInputFinished);
    connect(m_codeInput, &FormattedNumberEdit::textChanged, this, &MicrositeWidget::onCodeInputTextChanged);

    m_inactivity = []() {
        OrvApplication *app = OrvApplication::instance();
        return app ? app->elapsedFromLastUserActivity() : 0;
    };
}

MicrositeWidget::~MicrositeWidget()
{
    if (!m_pendingImageUrls.isEmpty())
        OrvImageStorage::instance()->cancelRequestsForObject(this);
}

void MicrositeWidget::setInactivitySource(const InactivitySource &source)
{
    m_inactivity = source;
}

const QSet<QString> &MicrositeWidget::operatorCodes()
{
    static const QSet<QString> codes = []() {
        const int ranges[][2] = {{301, 302}, {336, 336}, {341, 343}, {345, 347}, {349, 349}, {351, 353},
                                 {365, 365}, {381, 385}, {388, 388}, {390, 391}, {394, 395}, {401, 401},
                                 {411, 411}, {413, 413}, {415, 416}, {421, 421}, {423, 424}, {426, 427},
                                 {471, 475}, {481, 487}, {491, 496}, {498, 499}, {800, 809}, {811, 818},
                                 {820, 821}, {831, 831}, {833, 836}, {841, 848}, {851, 851}, {855, 855},
                                 {861, 863}, {865, 867}, {869, 869}, {871, 873}, {877, 879}, {900, 906},
                                 {908, 934}, {936, 939}, {941, 941}, {950, 953}, {955, 956}, {958, 958},
                                 {960, 971}, {977, 978}, {980, 989}, {991, 997}, {999, 999}};
        QSet<QString> result;
        for (const auto &range : ranges)
            for (int code = range[0]; code <= range[1]; ++code)
                result.insert(QString::number(code));
        return result;
    }();
    return codes;
}

bool MicrositeWidget::isValidPhoneNumber(const QString &text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("7[0-9]{10}")));
    return pattern.match(text).hasMatch() && operatorCodes().contains(text.mid(1, 3));
}

QString MicrositeWidget::phoneLayoutToString(int type)
{
    switch (type) {
    case ADD:
        return QStringLiteral("ADD");
    case CONFIRM:
        return QStringLiteral("CONFIRM");
    case CODE:
        return QStringLiteral("CODE");
    case SELECT:
        return QStringLiteral("SELECT");
    case DELETE:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

gstv::Microsite MicrositeWidget::micrositeData() const
{
    return m_microsite;
}

void MicrositeWidget::clear()
{
    m_termsWindow->setText(QString());
    m_codeRequestTimeline.stop();
    m_focusedButtonId.clear();
    m_phoneMessage.clear();
    m_codeMessage.clear();
    m_phoneInput->hide();
    m_codeInput->hide();
    m_history.clear();
    m_purchaseIntent = PurchaseIntentData();
    m_clientPhone = gstv::MaskedPhoneInfo();
    m_microsite = gstv::Microsite();
    if (!m_pendingImageUrls.isEmpty()) {
        OrvImageStorage::instance()->cancelRequestsForObject(this);
        m_pendingImageUrls.clear();
    }
}

void MicrositeWidget::setMicrositeData(const gstv::Microsite &microsite, const gstv::MaskedClientInfo &clientInfo)
{
    clear();
    m_microsite = microsite;
    setClientInfo(clientInfo);
    applyInputFieldLayout(m_phoneInput, m_microsite.phoneLayout.phoneInput);
    applyInputFieldLayout(m_codeInput, m_microsite.phoneLayout.codeInput);
    if (m_microsite.micrositeCloseTime > 0)
        m_autoCloseTimer.start();
    if (m_microsite.fontSize > 0) {
        QFont widgetFont = font();
        widgetFont.setPixelSize(std::min(m_microsite.fontSize, MicrositeMaxFontPixels));
        setFont(widgetFont);
    }
    switchToScreen(0);
}

void MicrositeWidget::setTermsText(const QString &text)
{
    // The text window lays its text out as plain text: markup in the
    // service's terms is shown, never interpreted.
    m_termsWindow->setText(text);
}

void MicrositeWidget::setClientInfo(const gstv::MaskedClientInfo &clientInfo)
{
    const gstv::MaskedPhoneInfo *chosen = nullptr;
    for (const gstv::MaskedPhoneInfo &phone : clientInfo.phones) {
        if (!isValidPhoneNumber(phone.phone))
            continue;
        if (!chosen)
            chosen = &phone;
        if (phone.verified) {
            chosen = &phone;
            break;
        }
    }
    if (chosen) {
        m_clientPhone = *chosen;
        m_purchaseIntent.phone = chosen->phone;
        m_purchaseIntent.phoneId = chosen->id;
        m_purchaseIntent.phoneVerified = chosen->verified;
    } else {
        m_clientPhone = gstv::MaskedPhoneInfo();
        m_purchaseIntent = PurchaseIntentData();
    }
}

MicrositeWidget::PhoneLayoutType MicrositeWidget::initialPhoneLayout() const
{
    return isValidPhoneNumber(m_clientPhone.phone) ? CONFIRM : ADD;
}

bool MicrositeWidget::isValidScreenIndex(int index) const
{
    return index >= 0 && index < m_microsite.screens.size();
}

const gstv::MicrositeScreen &MicrositeWidget::currentScreen() const
{
    static const gstv::MicrositeScreen none;
    if (m_history.isEmpty() || !isValidScreenIndex(m_history.top().screenIndex))
        return none;
    return m_microsite.screens.at(m_history.top().screenIndex);
}

QString MicrositeWidget::currentScreenId() const
{
    return currentScreen().id;
}

bool MicrositeWidget::isPhoneScreen() const
{
    return currentScreen().type == gstv::MicrositeScreen::PhoneScreen;
}

int MicrositeWidget::currentPhoneLayoutType() const
{
    if (m_history.isEmpty()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Gui)
            << objectName() << "internal error: trying call method with empty transition history";
        return UNKNOWN;
    }
    const QVector<PhoneLayoutType> &layouts = m_history.top().phoneLayouts;
    return layouts.isEmpty() ? UNKNOWN : layouts.last();
}

const gstv::PhoneScreenLayout &MicrositeWidget::currentPhoneLayout() const
{
    const gstv::MicrositePhoneLayout &layout = m_microsite.phoneLayout;
    switch (currentPhoneLayoutType()) {
    case CONFIRM:
        return layout.confirmScreen;
    case CODE:
        return layout.codeScreen;
    case SELECT:
        return layout.selectScreen;
    case DELETE:
        return layout.deleteScreen;
    default:
        return layout.newScreen;
    }
}

bool MicrositeWidget::isPhoneConfirmLayoutDisplayed() const
{
    return isPhoneScreen() && currentPhoneLayoutType() == CONFIRM;
}

QVector<gstv::ScreenButton> MicrositeWidget::allButtonsOnScreen() const
{
    if (m_history.isEmpty())
        return {};
    if (isPhoneConfirmLayoutDisplayed())
        return currentScreen().buttons + m_microsite.phoneLayout.confirmScreen.buttons;
    if (isPhoneScreen()) {
        QVector<gstv::ScreenButton> buttons = currentPhoneLayout().buttons;
        if (currentPhoneLayoutType() == CODE && m_codeInput->hasEmptyPlaceholders())
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                         [](const gstv::ScreenButton &b) { return b.target == QLatin1String("$apply"); }),
                          buttons.end());
        return buttons;
    }
    return currentScreen().buttons;
}

QStringList MicrositeWidget::activeButtonIds() const
{
    QStringList ids;
    for (const gstv::ScreenButton &button : allButtonsOnScreen())
        ids.append(button.id);
    return ids;
}

void MicrositeWidget::logEvent(const QString &message, const QString &screenId)
{
    Q_EMIT logMessageRequested(gstv::LogEvent(message, screenId));
}

bool MicrositeWidget::switchToScreen(int index)
{
    if (!isValidScreenIndex(index) || (!m_history.isEmpty() && m_history.top().screenIndex == index))
        return false;
    logEvent(QStringLiteral("switch to screen"), m_microsite.screens.at(index).id);
    VisitedScreen visited;
    visited.screenIndex = index;
    if (m_microsite.screens.at(index).type == gstv::MicrositeScreen::PhoneScreen)
        visited.phoneLayouts.append(initialPhoneLayout());
    m_history.push(visited);
    updateScreenState();
    return true;
}

bool MicrositeWidget::switchToScreen(const QString &screenId)
{
    int index = -1;
    for (int i = 0; i < m_microsite.screens.size(); ++i) {
        if (m_microsite.screens.at(i).id == screenId) {
            index = i;
            break;
        }
    }
    return switchToScreen(index);
}

void MicrositeWidget::switchToLayout(PhoneLayoutType type)
{
    if (m_history.isEmpty())
        return;
    const QString name = phoneLayoutToString(type);
    logEvent(QStringLiteral("switch to layout:") + name, currentScreenId());
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "switch to layout:" << name;
    m_history.top().phoneLayouts.append(type);
    updateScreenState();
}

void MicrositeWidget::processBackTransition()
{
    if (m_history.isEmpty())
        return;
    const bool phone = isPhoneScreen();
    const bool previousLayout = m_history.top().phoneLayouts.size() > 1;
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "process back transition, current screen:"
                                              << currentScreenId() << ", phone type:" << phone
                                              << ", has previous phone layout:" << previousLayout;
    if (phone && previousLayout) {
        m_history.top().phoneLayouts.removeLast();
        const QString name = phoneLayoutToString(currentPhoneLayoutType());
        logEvent(QStringLiteral("switch to layout:") + name, currentScreenId());
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "phone layout changed to" << name;
        updateScreenState();
        return;
    }
    m_history.pop();
    if (m_history.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "no screen to return";
        closeMicrosite();
        return;
    }
    logEvent(QStringLiteral("switch to screen"), currentScreenId());
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "current screen changed to" << currentScreenId();
    updateScreenState();
}

void MicrositeWidget::updateScreenState()
{
    updatePhoneLayoutWidgets();
    updateInputWidgetsVisibility();
    resetFocusedButton();
    resetFocusedWidget();
    requestBackground();
}

void MicrositeWidget::updatePhoneLayoutWidgets()
{
    const int layout = currentPhoneLayoutType();
    if (isPhoneScreen()) {
        switch (layout) {
        case CONFIRM:
            if (isValidPhoneNumber(m_purchaseIntent.phone)) {
                m_phoneInput->clearEnteredText();
                QVector<int> digits;
                for (const QChar c : m_purchaseIntent.phone.mid(1))
                    digits.append(c.digitValue());
                m_phoneInput->enterDigits(digits);
            }
            m_phoneInput->setInputEnabled(false);
            break;
        case CODE:
            m_codeInput->clearEnteredText();
            break;
        case ADD:
            m_phoneInput->clearEnteredText();
            break;
        default:
            break;
        }
        m_phoneMessage.clear();
        m_codeMessage.clear();
    }
    updateInputWidgetsVisibility();
    m_phoneInput->setInputEnabled(layout != CONFIRM);
    if (!isPhoneConfirmLayoutDisplayed())
        m_termsWindow->hide();
}

void MicrositeWidget::updateInputWidgetsVisibility()
{
    const int layout = isPhoneScreen() ? currentPhoneLayoutType() : UNKNOWN;
    const bool phoneValid = m_microsite.phoneLayout.phoneInput.geometry.isValid();
    const bool codeValid = m_microsite.phoneLayout.codeInput.geometry.isValid();
    // A field without a valid geometry stays hidden.
    m_phoneInput->setVisible(phoneValid && (layout == ADD || layout == CONFIRM));
    m_codeInput->setVisible(codeValid && layout == CODE);
}

void MicrositeWidget::resetFocusedButton()
{
    const QVector<gstv::ScreenButton> buttons = allButtonsOnScreen();
    m_focusedButtonId = buttons.isEmpty() ? QString() : buttons.first().id;
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "focus button reset to" << m_focusedButtonId;
}

void MicrositeWidget::resetFocusedWidget()
{
    if (m_phoneInput->isVisibleTo(this))
        m_phoneInput->setFocus(Qt::OtherFocusReason);
    else if (m_codeInput->isVisibleTo(this))
        m_codeInput->setFocus(Qt::OtherFocusReason);
    else if (m_termsWindow->isVisibleTo(this))
        m_termsWindow->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void MicrositeWidget::processTermsTarget()
{
    if (m_termsWindow->text().isEmpty())
        Q_EMIT termsRequsted(m_microsite.terms);
    m_termsWindow->show();
    m_termsWindow->raise();
    m_termsWindow->setFocus(Qt::OtherFocusReason);
    logEvent(QStringLiteral("terms opened"), QString());
}

void MicrositeWidget::closeTermsWidget()
{
    m_termsWindow->hide();
    resetFocusedWidget();
    logEvent(QStringLiteral("terms closed"), QString());
}

void MicrositeWidget::processOrder(const gstv::ScreenButton &button)
{
    m_purchaseIntent.buttonId = button.id;
    m_purchaseIntent.screenId = currentScreenId();
    m_purchaseIntent.buttonTarget = button.target;
    if (m_purchaseIntent.phoneId.isEmpty() || !m_purchaseIntent.phoneVerified) {
        requestNewCode();
        switchToLayout(CODE);
    } else {
        notifyPurchaseIntent();
    }
}

void MicrositeWidget::notifyPurchaseIntent()
{
    Q_EMIT purchaseRequested(m_purchaseIntent.screenId, m_purchaseIntent.buttonId, m_purchaseIntent.code,
                             m_purchaseIntent.phone, m_purchaseIntent.phoneId);
}

void MicrositeWidget::processEnteredPhoneNumber()
{
    const QString number = QLatin1Char('7') + m_phoneInput->enteredText();
    if (isValidPhoneNumber(number)) {
        if (number.startsWith(QLatin1String("780"))) {
            m_phoneMessage = micrositeText("Такого номера нет, попробуйте другой");
            logEvent(QStringLiteral("hotline number entered: ") + number, QString());
        } else {
            if (!m_clientPhone.id.isEmpty()) {
                Q_EMIT deletePhoneRequested(m_clientPhone.id);
                m_clientPhone = gstv::MaskedPhoneInfo();
            }
            m_purchaseIntent.phone = number;
            m_purchaseIntent.phoneId.clear();
            m_purchaseIntent.code.clear();
            logEvent(QStringLiteral("phone number entered:") + number, QString());
            switchToLayout(CONFIRM);
        }
    } else {
        m_phoneMessage = m_phoneInput->hasEmptyPlaceholders() ? micrositeText("Введите номер полностью")
                                                              : micrositeText("Такого номера нет, попробуйте другой");
        logEvent(QStringLiteral("incorrect operator code:") + number, QString());
    }
    if (!m_phoneMessage.isEmpty())
        update();
}

void MicrositeWidget::onPhoneInputTextChanged()
{
    if (!m_phoneMessage.isEmpty() && m_phoneInput->hasEmptyPlaceholders()) {
        m_phoneMessage.clear();
        update();
    }
}

void MicrositeWidget::requestNewCode()
{
    if (m_codeRequestTimeline.state() == QTimeLine::Running) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
            << objectName() << "unable to request new code, countdown is still active";
        return;
    }
    m_codeRequestTimeline.setDuration(60000);
    m_codeRequestTimeline.start();
    if (!m_purchaseIntent.phoneId.isEmpty())
        Q_EMIT newCodeByPhoneIdRequested(m_purchaseIntent.phoneId);
    else if (!m_purchaseIntent.phone.isEmpty())
        Q_EMIT newCodeRequested(m_purchaseIntent.phone);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << objectName() << "unable to request new code, both phone and phone_id are empty";
}

int MicrositeWidget::secondsToNewCodeRequest() const
{
    if (m_codeRequestTimeline.state() != QTimeLine::Running)
        return 0;
    return int(std::floor(double(m_codeRequestTimeline.currentTime()) / m_codeRequestTimeline.updateInterval() + 0.5));
}

void MicrositeWidget::processNewCodeCommand()
{
    const int seconds = secondsToNewCodeRequest();
    if (seconds < 1) {
        requestNewCode();
        return;
    }
    m_codeMessage = micrositeText(MicrositeCountdownText) + QStringLiteral(" %1 сек.").arg(seconds);
    updateInputWidgetFrameAndText(m_codeInput);
    if (m_codeMessageTimer.interval() < seconds * 1000)
        m_codeMessageTimer.start();
}

void MicrositeWidget::resetCodeInput()
{
    m_codeMessage.clear();
    updateInputWidgetFrameAndText(m_codeInput);
}

void MicrositeWidget::onRequestCodeTimelineTick()
{
    if (m_microsite.screens.isEmpty() || m_history.isEmpty() || !isPhoneScreen())
        return;
    for (const gstv::ScreenButton &button : currentPhoneLayout().buttons) {
        if (button.hasTimer && button.target == QLatin1String("$newcode")) {
            update(button.geometry);
            break;
        }
    }
    if (m_codeMessage.startsWith(micrositeText(MicrositeCountdownText)))
        updateInputWidgetFrameAndText(m_codeInput);
}

void MicrositeWidget::onCodeInputFinished()
{
    m_purchaseIntent.code = m_codeInput->enteredText();
    for (const gstv::ScreenButton &button : allButtonsOnScreen()) {
        if (button.target == QLatin1String("$apply")) {
            m_focusedButtonId = button.id;
            break;
        }
    }
    update();
}

void MicrositeWidget::onCodeInputTextChanged()
{
    if (!m_codeMessage.isEmpty() && !m_codeInput->enteredText().isEmpty()) {
        m_codeMessage.clear();
        update();
    }
    if (m_codeInput->hasEmptyPlaceholders()) {
        const QVector<gstv::ScreenButton> buttons = allButtonsOnScreen();
        const bool focusedActive = std::any_of(buttons.begin(), buttons.end(), [this](const gstv::ScreenButton &b) {
            return b.id == m_focusedButtonId;
        });
        if (!buttons.isEmpty() && !focusedActive)
            m_focusedButtonId = buttons.first().id;
        update();
    }
}

void MicrositeWidget::confirmPurchaseIntent()
{
    if (!m_purchaseIntent.phoneVerified && !m_history.isEmpty() && isValidScreenIndex(m_history.top().screenIndex)) {
        const QString who = m_purchaseIntent.phone.isEmpty() ? m_purchaseIntent.phoneId : m_purchaseIntent.phone;
        logEvent(QStringLiteral("phone confirmed: ") + who, currentScreenId());
    }
    switchToScreen(m_purchaseIntent.buttonTarget);
}

void MicrositeWidget::rejectPurchaseIntent()
{
    if (m_history.isEmpty() || currentPhoneLayoutType() != CODE)
        return;
    m_codeMessage = micrositeText("Неверный код подтверждения");
    logEvent(QStringLiteral("code validation failed: ") + m_codeInput->enteredText(), QString());
    m_codeInput->clearEnteredText();
    resetFocusedButton();
    update();
}

void MicrositeWidget::closeMicrosite()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "close requested";
    m_codeRequestTimeline.stop();
    Q_EMIT closeRequested();
}

void MicrositeWidget::checkAutoClose()
{
    if (m_microsite.micrositeCloseTime <= 0 || m_microsite.screens.isEmpty() || m_history.isEmpty())
        return;
    int limit = m_microsite.micrositeCloseTime;
    if (limit < 300 && isPhoneScreen() && currentPhoneLayoutType() == CODE)
        limit = 300;
    if (m_inactivity && m_inactivity() > limit) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
            << objectName() << "closing microsite, because user inactive for" << limit << "seconds";
        Q_EMIT closeRequested();
    }
}

void MicrositeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_microsite.micrositeCloseTime > 0)
        m_autoCloseTimer.start();
}

void MicrositeWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_autoCloseTimer.stop();
}

// Keys and targets.

void MicrositeWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_history.isEmpty())
        return;
    event->ignore();
    if (processByFocusedButton(event) || processByScreen(event))
        return;
    const int key = event->key();
    if (key == MicrositeKeyBack) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "process back key press";
        if (m_termsWindow->isVisible())
            closeTermsWidget();
        else
            processBackTransition();
        event->accept();
    } else if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == MicrositeKeyChannelUp
               || key == MicrositeKeyChannelDown) {
        event->accept();
    } else if (key == Qt::Key_F11 || key == MicrositeKeyLiveTv || key == MicrositeKeyLiveTv2) {
        closeMicrosite();
        event->accept();
    } else {
        event->ignore();
    }
}

namespace {

// Differences in 64 bits: a record's edges may lie anywhere in the int range.
float micrositeButtonDistance(const QRect &focused, const QRect &candidate)
{
    const qint64 cx = (qint64(focused.left()) + focused.right()) / 2;
    const qint64 cy = (qint64(focused.top()) + focused.bottom()) / 2;
    const QRect overlap = focused.intersected(candidate);
    if (overlap.isValid()) {
        const float w = float(qint64(overlap.right()) - overlap.left() + 1);
        const float h = float(qint64(overlap.bottom()) - overlap.top() + 1);
        return -std::sqrt(w * w + h * h);
    }
    const qint64 left = candidate.left();
    const qint64 right = candidate.right();
    const qint64 top = candidate.top();
    const qint64 bottom = candidate.bottom();
    if (cx >= left && cx <= right)
        return float(std::min(std::llabs(bottom - cy), std::llabs(top - cy)));
    if (cy >= top && cy <= bottom)
        return float(std::min(std::llabs(right - cx), std::llabs(left - cx)));
    const float dx = float(std::min(std::llabs(cx - left), std::llabs(cx - right)));
    const float dy = float(std::min(std::llabs(cy - bottom), std::llabs(cy - top)));
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

bool MicrositeWidget::processByFocusedButton(QKeyEvent *event)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "process key " << event->key() << "by focused button"
                                              << m_focusedButtonId << "on screen" << currentScreenId();
    const QVector<gstv::ScreenButton> buttons = allButtonsOnScreen();
    const auto focused = std::find_if(buttons.begin(), buttons.end(),
                                      [this](const gstv::ScreenButton &b) { return b.id == m_focusedButtonId; });
    if (focused == buttons.end())
        return false;
    const gstv::ScreenButton button = *focused;
    const int key = event->key();
    if (key == Qt::Key_Return) {
        if (isPhoneConfirmLayoutDisplayed()) {
            const QVector<gstv::ScreenButton> &own = m_microsite.phoneLayout.confirmScreen.buttons;
            const bool layoutButton = std::any_of(own.begin(), own.end(),
                                                  [&button](const gstv::ScreenButton &b) { return b.id == button.id; });
            if (!layoutButton) {
                processOrder(button);
                event->accept();
                return true;
            }
        }
        if (processTarget(button.target)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (key < Qt::Key_Left || key > Qt::Key_Down)
        return false;

    const QRect f = button.geometry;
    const int far = 1000000;
    QRect region;
    switch (key) {
    case Qt::Key_Right:
        region = QRect(QPoint(std::min(f.right(), far - 1) + 1, -far), QPoint(far, far));
        break;
    case Qt::Key_Left:
        region = QRect(QPoint(-far, -far), QPoint(std::max(f.left(), -far + 1) - 1, far));
        break;
    case Qt::Key_Down:
        region = QRect(QPoint(-far, std::min(f.bottom(), far - 1) + 1), QPoint(far, far));
        break;
    default:
        region = QRect(QPoint(-far, -far), QPoint(far, std::max(f.top(), -far + 1) - 1));
        break;
    }
    float best = 1000000.0f;
    const gstv::ScreenButton *winner = nullptr;
    for (const gstv::ScreenButton &candidate : buttons) {
        if (candidate.id == m_focusedButtonId || !candidate.geometry.intersects(region))
            continue;
        const float distance = micrositeButtonDistance(f, candidate.geometry);
        if (distance < best) {
            best = distance;
            winner = &candidate;
        }
    }
    if (!winner)
        return false;
    m_focusedButtonId = winner->id;
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "change focus to" << m_focusedButtonId;
    event->accept();
    update(f.united(winner->geometry));
    return true;
}

bool MicrositeWidget::processByScreen(QKeyEvent *event)
{
    const int key = event->key();
    QString name;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        name = QString(QChar(key));
    else if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        name = QStringLiteral("delete");
    else if (key == Qt::Key_Return)
        name = QStringLiteral("ok");
    else if (key == Qt::Key_Left)
        name = QStringLiteral("left");
    else if (key == Qt::Key_Up)
        name = QStringLiteral("up");
    else if (key == Qt::Key_Right)
        name = QStringLiteral("right");
    else if (key == Qt::Key_Down)
        name = QStringLiteral("down");
    else if (key == MicrositeKeyBack)
        name = QStringLiteral("back");
    const QString target = currentScreen().controls.value(name).toString();
    if (processTarget(target)) {
        event->accept();
        return true;
    }
    return false;
}

bool MicrositeWidget::processTarget(const QString &target)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << objectName() << "process target:" << target;
    if (target.startsWith(QLatin1Char('$')))
        return processCommand(target);
    if (target == QLatin1String("terms")) {
        processTermsTarget();
        return true;
    }
    if (target == QLatin1String("select")) {
        switchToLayout(ADD);
        return true;
    }
    if (target == QLatin1String("delete"))
        return true;
    return switchToScreen(target);
}

bool MicrositeWidget::processCommand(const QString &command)
{
    if (command == QLatin1String("$terms") || command == QLatin1String("$delete_choosed"))
        return true;
    if (command == QLatin1String("$back")) {
        processBackTransition();
        return true;
    }
    if (command == QLatin1String("$close")) {
        closeMicrosite();
        return true;
    }
    if (command == QLatin1String("$newcode")) {
        processNewCodeCommand();
        return true;
    }
    if (command == QLatin1String("$add")) {
        switchToLayout(ADD);
        return true;
    }
    if (command == QLatin1String("$apply")) {
        notifyPurchaseIntent();
        return true;
    }
    if (command == QLatin1String("$confirm_phone")) {
        processEnteredPhoneNumber();
        return true;
    }
    return false;
}

// Layout, painting and pictures.

void MicrositeWidget::applyInputFieldLayout(FormattedNumberEdit *edit, const gstv::InputLayout &field)
{
    edit->setFormat(field.mask, QLatin1Char('_'));
    edit->clearEnteredText();
    if (!field.geometry.isValid()) {
        edit->hide();
        return;
    }
    edit->setGeometry(field.geometry);
    // The largest size at which the whole number, every place filled,
    // stays inside the field the service drew around it, a little room
    // kept at its sides.
    QString filled = field.mask;
    filled.replace(QLatin1Char('_'), QLatin1Char('0'));
    QFont editFont = edit->font();
    editFont.setWeight(QFont::Bold);
    const int room = field.geometry.width() - field.geometry.height() / 2;
    int size = std::clamp(field.geometry.height() - 1, 1, MicrositeMaxFontPixels);
    for (; size > 1; --size) {
        editFont.setPixelSize(size);
        const QFontMetrics metrics(editFont);
        if (metrics.height() <= field.geometry.height()
            && std::max(metrics.horizontalAdvance(filled), metrics.horizontalAdvance(field.mask)) <= room)
            break;
    }
    editFont.setPixelSize(size);
    edit->setFont(editFont);
}

void MicrositeWidget::setErrorColor(const QColor &color)
{
    m_errorColor = color;
    update();
}

void MicrositeWidget::setMessagePixelSize(int size)
{
    m_messagePixelSize = std::max(0, size);
    update();
}

void MicrositeWidget::setupTermsWidget()
{
    m_termsWindow->setObjectName(QStringLiteral("TermsWidget"));
    m_termsWindow->setAutoFillBackground(true);
    m_termsWindow->setBackgroundRole(QPalette::Window);
    setColor(m_termsWindow, QPalette::Window, Qt::black);
    m_termsWindow->setContentsMargins(MicrositeTermsMargins);
}

void MicrositeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_termsWindow->setGeometry(0, 0, width(), height());
    // The terms' text keeps out of the border of the screen a television
    // may cut off.
    m_termsWindow->setContentsMargins(MicrositeTermsMargins);
    const QRect safe = safeContentsRect(m_termsWindow);
    m_termsWindow->setContentsMargins(safe.left(), safe.top(), m_termsWindow->width() - 1 - safe.right(),
                                      m_termsWindow->height() - 1 - safe.bottom());
    const QMargins margins = m_termsWindow->contentsMargins();
    m_termsHelpLabel->move(margins.left(), m_termsWindow->height() - 1 - margins.bottom() - 29);
}

QString MicrositeWidget::backgroundUrl() const
{
    return currentScreen().background;
}

void MicrositeWidget::requestBackground()
{
    const QString url = backgroundUrl();
    OrvImageStorage *storage = OrvImageStorage::instance();
    if (url.isEmpty() || storage->getLoadedCache().contains(url)) {
        update();
        return;
    }
    if (m_pendingImageUrls.contains(url))
        return;
    const OrvImageRequest request =
        OrvImageRequest::Builder().listener(new MicrositeWidgetUpdater(this, QRect(), url)).build();
    if (storage->getImage(url, request))
        update();
    else
        m_pendingImageUrls.insert(url);
}

bool MicrositeWidget::drawImage(QPainter *painter, const QString &url, const QRect &rect)
{
    if (url.isEmpty() || !rect.isValid())
        return false;
    OrvImageStorage *storage = OrvImageStorage::instance();
    QImage *image = nullptr;
    if (!storage->getLoadedCache().contains(url)) {
        if (m_pendingImageUrls.contains(url))
            return false;
        const OrvImageRequest request =
            OrvImageRequest::Builder().listener(new MicrositeWidgetUpdater(this, rect, url)).build();
        image = storage->getImage(url, request);
        if (!image)
            m_pendingImageUrls.insert(url);
    } else {
        image = storage->getImageFromCache(url, QSize());
    }
    if (!image)
        return false;
    painter->drawImage(QRect(rect.left(), rect.top(), rect.width(), rect.height()), *image,
                       QRect(0, 0, image->width(), image->height()));
    return true;
}

void MicrositeWidget::processImageLoadingSuccess(const QString &imageUrl)
{
    m_pendingImageUrls.remove(imageUrl);
}

void MicrositeWidget::processImageLoadingFailure(const QString &imageUrl)
{
    m_pendingImageUrls.remove(imageUrl);
    OrvImageStorage::instance()->removeUrlFromRejected(imageUrl);
    Q_EMIT criticalErrorOccured(QStringLiteral("failed to load image: ") + imageUrl);
}

QRect MicrositeWidget::inputWidgetFrameRect(FormattedNumberEdit *edit) const
{
    return edit->geometry().adjusted(-8, -8, 8, 8);
}

QRect MicrositeWidget::inputWidgetLabelRect(FormattedNumberEdit *edit) const
{
    const QRect e = edit->geometry();
    return QRect(e.left() - 8, e.bottom() + 16, width(), height());
}

void MicrositeWidget::updateInputWidgetFrameAndText(FormattedNumberEdit *edit)
{
    update(inputWidgetFrameRect(edit).adjusted(-4, -4, 4, 4).united(inputWidgetLabelRect(edit)));
}

void MicrositeWidget::drawFrame(QPainter *painter, FormattedNumberEdit *edit, bool error)
{
    const QColor colour = error ? m_errorColor : palette().color(QPalette::Highlight);
    painter->setPen(QPen(colour, 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(inputWidgetFrameRect(edit));
}

void MicrositeWidget::drawInputWidgetMessage(QPainter *painter, FormattedNumberEdit *edit, const QString &text)
{
    const QFont saved = painter->font();
    QFont messageFont = saved;
    messageFont.setPixelSize(std::max({1, m_messagePixelSize, (micrositePixelSize(font()) / 3) * 2}));
    painter->setFont(messageFont);
    painter->drawText(inputWidgetLabelRect(edit), Qt::AlignLeft | Qt::AlignTop, text);
    painter->setFont(saved);
}

void MicrositeWidget::drawPhoneIcon(QPainter *painter)
{
    const QPixmap icon(QStringLiteral(":/style/pix/getshoptv/phone_icon.png"));
    const QRect e = m_phoneInput->geometry();
    painter->drawPixmap(e.left() + int(-1.5 * icon.width()), e.top() + (e.bottom() - e.top() + 1 - icon.height()) / 2,
                        icon);
}

void MicrositeWidget::drawSuccessIcon(QPainter *painter)
{
    const QPixmap icon(QStringLiteral(":/style/pix/getshoptv/success_icon.png"));
    const QRect e = m_phoneInput->geometry();
    painter->drawPixmap(e.right() + int(0.5 * icon.width()), e.top() + (e.bottom() - e.top() + 1 - icon.height()) / 2,
                        icon);
}

void MicrositeWidget::drawAgreeIcon(QPainter *painter)
{
    const QPixmap icon(QStringLiteral(":/style/pix/getshoptv/agree_icon.png"));
    const QRect e = m_phoneInput->geometry();
    painter->drawPixmap(int(e.left() - 1.5 * icon.width()), e.bottom() + 16, icon);
}

void MicrositeWidget::paintEvent(QPaintEvent *)
{
    if (m_history.isEmpty())
        return;
    QPainter painter(this);
    if (!drawImage(&painter, backgroundUrl(), rect())) {
        painter.fillRect(rect(), QColor(0, 0, 0, 104));
        m_codeInput->hide();
        m_phoneInput->hide();
        return;
    }
    updateInputWidgetsVisibility();
    // The open terms window keeps the focus.
    if (!m_termsWindow->isVisibleTo(this))
        resetFocusedWidget();
    if (isPhoneScreen()) {
        const gstv::PhoneScreenLayout &layout = currentPhoneLayout();
        if (!layout.captionText.isEmpty())
            painter.drawText(QRect(layout.captionPosition, size()), Qt::AlignLeft | Qt::AlignTop, layout.captionText);
        switch (currentPhoneLayoutType()) {
        case CONFIRM:
            drawPhoneIcon(&painter);
            drawSuccessIcon(&painter);
            painter.setPen(Qt::white);
            drawInputWidgetMessage(&painter, m_phoneInput, micrositeText("Я согласен(-на) с условиями\nпредоставления услуги"));
            drawAgreeIcon(&painter);
            break;
        case CODE: {
            if (m_codeMessage.startsWith(micrositeText(MicrositeCountdownText))) {
                const int seconds = secondsToNewCodeRequest();
                m_codeMessage = seconds == 0 ? QString()
                                             : micrositeText(MicrositeCountdownText) + QStringLiteral(" %1 сек.").arg(seconds);
            }
            drawFrame(&painter, m_codeInput, !m_codeMessage.isEmpty());
            if (!m_codeMessage.isEmpty()) {
                painter.setPen(m_errorColor);
                drawInputWidgetMessage(&painter, m_codeInput, m_codeMessage);
            } else {
                painter.setPen(Qt::white);
                drawInputWidgetMessage(&painter, m_codeInput,
                                       micrositeText("Чтобы завершить подтверждение номера,\nвведите 4-значный код активации"));
            }
            break;
        }
        case ADD:
            drawFrame(&painter, m_phoneInput, !m_phoneMessage.isEmpty());
            drawPhoneIcon(&painter);
            if (!m_phoneMessage.isEmpty()) {
                painter.setPen(m_errorColor);
                drawInputWidgetMessage(&painter, m_phoneInput, m_phoneMessage);
            }
            break;
        default:
            break;
        }
        if (layout.helpsGeometry.isValid() && !layout.helpsImage.isEmpty())
            drawImage(&painter, layout.helpsImage, layout.helpsGeometry);
    }
    for (const gstv::ScreenButton &button : allButtonsOnScreen()) {
        drawImage(&painter, button.id == m_focusedButtonId ? button.focusImage : button.blurImage, button.geometry);
        if (button.hasTimer && button.target == QLatin1String("$newcode")
            && m_codeRequestTimeline.state() == QTimeLine::Running) {
            painter.setPen(Qt::white);
            painter.drawText(button.geometry.translated(button.timerPosition), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral(" - %1").arg(secondsToNewCodeRequest()) + QStringLiteral(" сек."));
        }
    }
}

#include "moc_micrositewidget.cpp"
