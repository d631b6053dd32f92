#include "settings/system/zigbeepairingwindow.h"

#include "toolkit/orvuihelpers.h"
#include "widgets/windows/rounddigitwidget.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace Zu {

const char ZigbeePairingWindow::PlainDigitImage[] = ":/style/pix/zigbeepairing/remote_matching.png";
const char ZigbeePairingWindow::MatchedDigitImage[] = ":/style/pix/zigbeepairing/remote_matching_ok.png";

class ZigbeePairingWindowPrivate
{
public:
    explicit ZigbeePairingWindowPrivate(ZigbeePairingWindow *window) : window(window) { }

    void setLook(RoundDigitWidget *digit, bool matched) const
    {
        digit->setImagePath(QLatin1String(matched ? ZigbeePairingWindow::MatchedDigitImage
                                                  : ZigbeePairingWindow::PlainDigitImage));
        digit->setColor(window->palette().color(QPalette::Current, matched ? QPalette::Text : QPalette::WindowText));
    }

    ZigbeePairingWindow *window;
    QLabel *header = nullptr;
    QLabel *description = nullptr;
    QVector<RoundDigitWidget *> digits;
    int matched = 0;
    QFont digitFont;
    int digitOffset = 0;
};

ZigbeePairingWindow::ZigbeePairingWindow(QWidget *parent)
    : QWidget(parent, Qt::SubWindow), d(new ZigbeePairingWindowPrivate(this))
{
    setObjectName(QStringLiteral("ZigbeePairingWindow"));
    d->header = new QLabel(this);
    d->header->setObjectName(QStringLiteral("ZigbeePairingWindow_HeaderLabel"));
    d->header->setAlignment(Qt::AlignCenter);
    d->header->setForegroundRole(QPalette::WindowText);
    d->description = new QLabel(this);
    d->description->setObjectName(QStringLiteral("ZigbeePairingWindow_DescriptionLabel"));
    d->description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    d->description->setForegroundRole(QPalette::WindowText);
    d->description->setWordWrap(true);
    d->description->setTextFormat(Qt::PlainText);
    d->header->setTextFormat(Qt::PlainText);

    auto *keys = new QHBoxLayout;
    keys->setObjectName(QStringLiteral("ZigbeePairingWindow_KeyLayout"));
    keys->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto *digit = new RoundDigitWidget(this);
        d->setLook(digit, false);
        d->digits.append(digit);
        keys->addWidget(digit);
    }
    keys->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("ZigbeePairingWindow_Layout"));
    layout->addWidget(d->header);
    layout->addWidget(d->description);
    layout->addStretch();
    layout->addLayout(keys);
    layout->addStretch();
}

ZigbeePairingWindow::~ZigbeePairingWindow() = default;

QString ZigbeePairingWindow::header() const
{
    return d->header->text();
}

void ZigbeePairingWindow::setHeader(const QString &text)
{
    d->header->setText(text);
}

QString ZigbeePairingWindow::description() const
{
    return d->description->text();
}

void ZigbeePairingWindow::setDescription(const QString &text)
{
    d->description->setText(text);
}

QFont ZigbeePairingWindow::digitFont() const
{
    return d->digitFont;
}

void ZigbeePairingWindow::setDigitFont(const QFont &font)
{
    d->digitFont = font;
    for (RoundDigitWidget *digit : std::as_const(d->digits))
        digit->setFont(font);
}

int ZigbeePairingWindow::digitOffset() const
{
    return d->digitOffset;
}

void ZigbeePairingWindow::setDigitOffset(int offset)
{
    d->digitOffset = offset;
    for (RoundDigitWidget *digit : std::as_const(d->digits))
        digit->setOffset(offset);
}

void ZigbeePairingWindow::showDigits(const QVector<int> &digits)
{
    for (int i = 0; i < d->digits.size(); ++i) {
        RoundDigitWidget *digit = d->digits.at(i);
        digit->setDigit(digits.value(i, -1));
        d->setLook(digit, false);
        digit->updateGeometry();
    }
    d->matched = 0;
}

void ZigbeePairingWindow::showMatch(int count)
{
    d->matched = count;
    for (int i = 0; i < d->digits.size(); ++i)
        d->setLook(d->digits.at(i), i < count);
    update();
}

QLabel *ZigbeePairingWindow::headerLabel() const
{
    return d->header;
}

QLabel *ZigbeePairingWindow::descriptionLabel() const
{
    return d->description;
}

RoundDigitWidget *ZigbeePairingWindow::digitWidget(int position) const
{
    return d->digits.value(position);
}

void ZigbeePairingWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The digits' colours follow a palette the style sets later.
    if (event->type() == QEvent::PaletteChange) {
        for (int i = 0; i < d->digits.size(); ++i)
            d->setLook(d->digits.at(i), i < d->matched);
    }
}

void ZigbeePairingWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Shadow));
    drawFrame(&painter, this);
}

} // namespace Zu

#include "moc_zigbeepairingwindow.cpp"
