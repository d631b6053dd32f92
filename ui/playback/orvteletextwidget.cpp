#include "orvteletextwidget.h"

#include "app/core/applicationservices.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "orvzuplayerfacade.h"
#include "player/orvplayer.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {
// Without background, revealed is off, empty and search pages give nothing.
const OrvPlayer::TeletextRenderFlags teletextWidgetRenderFlags(OrvPlayer::TeletextRender_NoBackground
                                                               | OrvPlayer::TeletextRender_Flag4
                                                               | OrvPlayer::TeletextRender_Flag8);

// The page number of one to three hexadecimal digits; -1 for anything else.
int teletextWidgetPageNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}
} // namespace

class OrvTeletextWidgetPrivate
{
public:
    OrvTeletextWidget *q = nullptr;
    QPointer<OrvPlayer> player;
    int page = -1;
    int magazine = -1;
    QPointer<OrvZuPlayerFacade> facade;

    OrvZuPlayerFacade *playerFacade() const
    {
        if (facade)
            return facade;
        const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
        return services ? services->playerFacade() : nullptr;
    }
};

OrvTeletextWidget::OrvTeletextWidget(OrvPlayer *player, QWidget *parent) : QWidget(parent), d(new OrvTeletextWidgetPrivate)
{
    d->q = this;
    d->player = player;
    if (player)
        connect(player, &OrvPlayer::teletextPageUpdated, this, &OrvTeletextWidget::onTeletextPageUpdated);
}

OrvTeletextWidget::~OrvTeletextWidget() = default;

void OrvTeletextWidget::setPlayerFacade(OrvZuPlayerFacade *facade)
{
    d->facade = facade;
}

int OrvTeletextWidget::magazine() const
{
    return d->magazine;
}

int OrvTeletextWidget::page() const
{
    return d->page;
}

void OrvTeletextWidget::setTeletextPage(const QString &text)
{
    const int value = teletextWidgetPageNumber(text);
    if (value < 0 && !text.isEmpty()) {
        // A page text that is no page must not select page 0.
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "TELETEXT:" << "not a page:" << QStringLiteral("\"%1\"").arg(text.left(16));
    }
    setVisible(value >= 0);
    d->magazine = value < 0 ? -1 : (value & 0xF00) >> 8;
    d->page = value < 0 ? -1 : value & 0xFF;
    if (OrvZuPlayerFacade *facade = d->playerFacade())
        facade->setTeletextPage(value);
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "TELETEXT:" << "string page =" << QStringLiteral("\"%1\"").arg(text.left(16))
                                             << "magazine =" << d->magazine << "page =" << d->page;
}

void OrvTeletextWidget::onTeletextPageUpdated(int magazine, int number)
{
    if (magazine == d->magazine && number == d->page)
        update();
}

void OrvTeletextWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!d->player || d->magazine < 0 || d->page < 0)
        return;
    QRect rect;
    const QImage *image = d->player->renderTeletextPage(uchar(d->magazine), uchar(d->page), teletextWidgetRenderFlags, &rect);
    if (!image || image->isNull()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "virtual void OrvTeletextWidget::paintEvent(QPaintEvent*)" << "image is null!";
        return;
    }
    // A box as large as the whole page holds no subtitle.
    if (rect.size() == image->size())
        return;
    rect = rect.intersected(image->rect());
    if (rect.isEmpty())
        return;
    const QRect contents = contentsRect();
    const QSize fitted = image->size().scaled(contents.size(), Qt::KeepAspectRatio);
    const double xFactor = double(fitted.width()) / image->width();
    const double yFactor = double(fitted.height()) / image->height();
    const QSize target(int(rect.width() * xFactor), int(rect.height() * yFactor));
    const QRect targetRect(contents.left() + (contents.width() - target.width()) / 2,
                           contents.bottom() - target.height() + 1, target.width(), target.height());
    QPainter painter(this);
    painter.drawImage(targetRect, *image, rect);
}

#include "moc_orvteletextwidget.cpp"
