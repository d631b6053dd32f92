#include "services/plimwindow.h"

#include "core/orvstb.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

namespace {

const char s_background[] = ":/style/pix/plim/plim_background.png";
const char s_migrationBackground[] = ":/style/pix/plim/plim_migration_background.png";
const char s_promocodePicture[] = ":/style/pix/plim/plim_promocode.png";

QLabel *makeLabel(QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setAlignment(alignment);
    return label;
}

void setPointSize(QLabel *label, int size, bool normalWeight)
{
    QFont font = label->font();
    if (size > 0)
        font.setPointSize(size);
    if (normalWeight)
        font.setWeight(QFont::Normal);
    label->setFont(font);
}

QString bold(const QString &value)
{
    return QStringLiteral("<b>") + value.toHtmlEscaped() + QStringLiteral("</b>");
}

bool isHighDefinition()
{
    const OrvStb *stb = OrvStb::instance();
    if (!stb)
        return true;
    const OrvStb::GraphicResolution resolution = stb->graphicResolution();
    return resolution == OrvStb::HD720 || resolution == OrvStb::HD1080;
}

void drawImage(QPainter *painter, const QString &path, const QPoint &at)
{
    OrvImageStorage *images = OrvImageStorage::instance();
    const QImage *image = images ? images->getImage(path) : nullptr;
    if (image && !image->isNull())
        painter->drawImage(at, *image);
}

} // namespace

PlimWindow::PlimWindow(QWidget *parent)
    : QWidget(parent)
    , m_header(makeLabel(this, Qt::AlignHCenter | Qt::AlignTop))
    , m_status(makeLabel(this, Qt::AlignHCenter | Qt::AlignTop))
    , m_footer(makeLabel(this, Qt::AlignHCenter | Qt::AlignBottom))
    , m_reminder(makeLabel(this, Qt::AlignCenter))
    , m_pinCodes(makeLabel(this, Qt::AlignCenter))
    , m_migrationHeader(makeLabel(this, Qt::AlignCenter))
    , m_migrationPrompt(makeLabel(this, Qt::AlignHCenter | Qt::AlignTop))
{
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setObjectName(QStringLiteral("PlimWindow"));
    m_status->setWordWrap(true);
    // A note under the screen: dimmer than the text, still readable on the dark background.
    m_footer->setForegroundRole(QPalette::Midlight);
    m_footer->setWordWrap(true);
    m_reminder->setWordWrap(true);
    m_reminder->hide();
    m_pinCodes->setTextFormat(Qt::RichText);
    // A long line of a device wraps instead of running off the window.
    m_pinCodes->setWordWrap(true);
    m_pinCodes->hide();
    m_migrationHeader->setWordWrap(true);
    m_migrationPrompt->setWordWrap(true);
    updateTexts();
    setMode(StatusMode);
}

PlimWindow::~PlimWindow() = default;

PlimWindow::Mode PlimWindow::mode() const
{
    return m_mode;
}

void PlimWindow::setMode(Mode mode)
{
    m_mode = mode;
    m_status->setVisible(mode == StatusMode);
    m_header->setVisible(mode == PromocodeMode);
    m_footer->setVisible(mode == StatusMode || mode == PromocodeMode);
    m_reminder->setVisible(mode == MigrationAfterRollbackMode && m_deviceCount > 0);
    m_pinCodes->setVisible(mode == MigrationAfterRollbackMode && m_deviceCount > 0);
    const bool migration = mode == MigrationMode || mode == MigrationAfterRollbackMode;
    m_migrationHeader->setVisible(migration);
    m_migrationPrompt->setVisible(migration);
    updateTexts();
    placeMigrationPrompt();
    update();
}

QString PlimWindow::promocode() const
{
    return m_promocode;
}

void PlimWindow::setPromocode(const QString &code)
{
    m_promocode = code;
    update();
}

void PlimWindow::setStatus(const QString &text, StatusIconType icon)
{
    m_status->setText(text);
    m_statusIcon = icon;
    update();
}

PlimWindow::StatusIconType PlimWindow::statusIcon() const
{
    return m_statusIcon;
}

void PlimWindow::setMigrationAfterRollbackData(const QVector<Sdp::SdpDevice> &devices)
{
    m_deviceCount = devices.size();
    if (devices.isEmpty()) {
        m_reminder->hide();
        m_pinCodes->hide();
        return;
    }
    if (devices.size() == 1) {
        const Sdp::SdpDevice &device = devices.first();
        m_reminder->setText(tr("REMIND_TEXT_SHORT"));
        m_pinCodes->setText(tr("PIN_CODE_ONE_STB_%1_%2").arg(bold(device.account), bold(device.pin)));
    } else {
        const QString reminder = tr("REMIND_TEXT_FULL");
        m_reminder->setText(isHighDefinition() ? reminder : reminder.simplified());
        const OrvStb *stb = OrvStb::instance();
        const QString ownMac = stb ? stb->macAddress() : QString();
        QString own;
        QString others;
        for (const Sdp::SdpDevice &device : devices) {
            const bool isOwn = !ownMac.isEmpty() && device.macAddress.compare(ownMac, Qt::CaseInsensitive) == 0;
            const QString line = (isOwn ? tr("PIN_CODE_THIS_STB_%1_%2_%3") : tr("PIN_CODE_OTHER_STB_%1_%2_%3"))
                                     .arg(bold(device.macAddress), bold(device.account), bold(device.pin))
                + QStringLiteral("<br>");
            if (isOwn)
                own = line;
            else
                others += line;
        }
        m_pinCodes->setText(own + others);
    }
    m_reminder->setVisible(m_mode == MigrationAfterRollbackMode);
    m_pinCodes->setVisible(m_mode == MigrationAfterRollbackMode);
    QResizeEvent relayout(size(), size());
    resizeEvent(&relayout);
}

void PlimWindow::setStatusIconTop(int top)
{
    if (m_statusIconTop == top)
        return;
    m_statusIconTop = top;
    update();
}

void PlimWindow::setPromocodeRect(const QRect &rect)
{
    if (m_promocodeRect == rect)
        return;
    m_promocodeRect = rect;
    update();
}

QRect PlimWindow::promocodeHeaderRect() const
{
    return m_header->geometry();
}

void PlimWindow::setPromocodeHeaderRect(const QRect &rect)
{
    m_header->setGeometry(rect);
}

QRect PlimWindow::statusTextRect() const
{
    return m_status->geometry();
}

void PlimWindow::setStatusTextRect(const QRect &rect)
{
    m_status->setGeometry(rect);
}

void PlimWindow::setPromocodeFontSize(int size)
{
    if (m_promocodeFontSize == size)
        return;
    m_promocodeFontSize = size;
    update();
}

void PlimWindow::setFooterBottomMargin(int margin)
{
    if (m_footerBottomMargin == margin)
        return;
    m_footerBottomMargin = margin;
    placeFooter();
    update();
}

int PlimWindow::footerFontSize() const
{
    return m_footer->font().pointSize();
}

void PlimWindow::setFooterFontSize(int size)
{
    setPointSize(m_footer, size, false);
    placeFooter();
}

int PlimWindow::reminderFontSize() const
{
    return m_reminder->font().pointSize();
}

void PlimWindow::setReminderFontSize(int size)
{
    setPointSize(m_reminder, size, true);
}

int PlimWindow::pinCodeFontSize() const
{
    return m_pinCodes->font().pointSize();
}

void PlimWindow::setPinCodeFontSize(int size)
{
    setPointSize(m_pinCodes, size, true);
}

QRect PlimWindow::migrationHeaderRect() const
{
    return m_migrationHeader->geometry();
}

void PlimWindow::setMigrationHeaderRect(const QRect &rect)
{
    m_migrationHeader->setGeometry(rect);
    placeMigrationPrompt();
}

int PlimWindow::migrationHeaderFontSize() const
{
    return m_migrationHeader->font().pointSize();
}

void PlimWindow::setMigrationHeaderFontSize(int size)
{
    QFont font = m_migrationHeader->font();
    if (size > 0)
        font.setPointSize(size);
    font.setWeight(QFont::DemiBold);
    m_migrationHeader->setFont(font);
}

void PlimWindow::setMigrationPromptRect(const QRect &rect)
{
    m_migrationPromptRect = rect;
    placeMigrationPrompt();
}

QString PlimWindow::statusIconPath() const
{
    switch (m_statusIcon) {
    case SuccessIcon: return QStringLiteral(":/style/pix/plim/status_done.png");
    case ErrorIcon: return QStringLiteral(":/style/pix/plim/status_error.png");
    case NoIcon: break;
    }
    return QString();
}

void PlimWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    OrvImageStorage *images = OrvImageStorage::instance();
    switch (m_mode) {
    case StatusMode: {
        drawImage(&painter, QLatin1String(s_background), QPoint());
        const QString icon = statusIconPath();
        const QImage *image = images && !icon.isEmpty() ? images->getImage(icon) : nullptr;
        if (image && !image->isNull())
            painter.drawImage(QPoint((width() - image->width()) / 2, m_statusIconTop), *image);
        break;
    }
    case PromocodeMode:
        drawImage(&painter, QLatin1String(s_background), QPoint());
        drawImage(&painter, QLatin1String(s_promocodePicture), QPoint());
        if (!m_promocode.isEmpty()) {
            QFont codeFont = font();
            codeFont.setPointSize(qMax(1, m_promocodeFontSize));
            painter.setFont(codeFont);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(m_promocodeRect, Qt::AlignCenter, m_promocode);
        }
        break;
    case MigrationMode:
    case MigrationAfterRollbackMode: drawImage(&painter, QLatin1String(s_migrationBackground), QPoint()); break;
    }
}

void PlimWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int textWidth = int(w * 0.9);
    for (QLabel *label : {m_reminder, m_pinCodes}) {
        label->setFixedWidth(textWidth);
        label->adjustSize();
    }
    // The margins keep the labels' bottoms off the window's bottom, and the
    // reminder stays above the list however many lines the list takes.
    const int pinTop = h - m_pinCodeBottomMargin - m_pinCodes->height();
    const int reminderTop = qMin(h - m_reminderBottomMargin - m_reminder->height(), pinTop - m_reminder->height());
    m_reminder->move((w - textWidth) / 2, reminderTop);
    m_pinCodes->move((w - textWidth) / 2, pinTop);
    placeFooter();
    placeMigrationPrompt();
}

// The invitation stands in its rectangle; above the access data, when they
// are shown, it keeps the reminder's width and ends a line above it.
void PlimWindow::placeMigrationPrompt()
{
    QRect area = m_migrationPromptRect.isValid() ? m_migrationPromptRect : QRect(0, height() / 2, width(), height() / 4);
    if (m_reminder->isVisibleTo(this)) {
        const int promptHeight = m_migrationPrompt->heightForWidth(m_reminder->width());
        const int gap = m_migrationPrompt->fontMetrics().height() / 2;
        area = QRect(m_reminder->x(), m_reminder->y() - gap - promptHeight, m_reminder->width(), promptHeight);
    }
    m_migrationPrompt->setGeometry(area);
}

// The footer's lines keep the screen's safe area, and it grows upwards to
// hold every line its text wraps into.
void PlimWindow::placeFooter()
{
    const int h = height();
    const QRect safe = safeContentsRect(this);
    m_footer->resize(safe.width(), qMax(h / 10, m_footer->heightForWidth(safe.width())));
    m_footer->move(safe.left(), qMin(h - m_footerBottomMargin, safe.bottom() + 1) - m_footer->height());
}

void PlimWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
    QWidget::changeEvent(event);
}

void PlimWindow::updateTexts()
{
    m_header->setText(tr("PRMOCODE_HEADER"));
    m_footer->setText(m_mode == PromocodeMode ? tr("PROMOCODE_FOOTER") : tr("STATUS_FOOTER"));
    m_migrationHeader->setText(tr("MIGRATION_HEADER"));
    m_migrationPrompt->setText(tr("MIGRATION_PROMPT"));
    placeFooter();
}

#include "moc_plimwindow.cpp"
