#include "widgets/keyhinttooltip.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvuishell.h"
#include "widgets/orvzutooltip.h"

#include <QtWidgets/QWidget>

namespace {

const struct
{
    int key;
    const char *image;
} s_keyHintImages[] = {
    {Qt::Key_Return, "Ok.png"},
    {Orv::Key_Back, "Exit.png"},
    {Qt::Key_Up, "Up.png"},
    {Qt::Key_Down, "Down.png"},
    {Qt::Key_Left, "Left.png"},
    {Qt::Key_Right, "Right.png"},
    // The Qt keys Back and Forward, pictured as rewind and fast forward.
    {Qt::Key_Back, "Rewind_on.png"},
    {Qt::Key_Forward, "Forward_on.png"},
};

const char s_keyHintImagePrefix[] = ":/style/pix/standardbuttons/";

} // namespace

namespace Zu {

KeyHintToolTip::KeyHintToolTip(QWidget *window, OrvConfig *config) : m_toolTip(new OrvZuToolTip(window, 1))
{
    m_toolTip->setObjectName(QStringLiteral("ToolTip"));
    markWidgetAsTopmost(m_toolTip);
    if (config)
        m_toolTip->setShowRowDelay(
            config->value(QStringLiteral("UI"), QStringLiteral("toolTipHideDelay"), m_toolTip->showRowDelay()).toInt());
    m_toolTip->setBackgroundRole(QPalette::ToolTipBase);
}

QString KeyHintToolTip::keyImage(int key)
{
    for (const auto &row : s_keyHintImages) {
        if (row.key == key)
            return QLatin1String(s_keyHintImagePrefix) + QLatin1String(row.image);
    }
    return QString();
}

void KeyHintToolTip::show(const QList<QPair<int, QString>> &hints, bool autoHide)
{
    if (m_toolTip->isVisible())
        m_toolTip->orvHide();
    m_toolTip->clear();
    m_toolTip->setAutoHideEnabled(autoHide);
    // The key pictures take the tool tip's styled size.
    for (const QPair<int, QString> &hint : hints)
        m_toolTip->addToolTipItem(OrvZuToolTipItem::PictureWithText, keyImage(hint.first), hint.second);
    if (hints.isEmpty())
        return;
    m_toolTip->addToolTipItem(OrvZuToolTipItem::Empty, QString(), QString());
    if (QWidget *window = m_toolTip->parentWidget())
        m_toolTip->resize(window->contentsRect().width(), m_toolTip->height());
    setCustomAlignment(m_toolTip, Qt::AlignBottom | Qt::AlignHCenter);
    m_toolTip->raise();
    m_toolTip->orvShow();
}

void KeyHintToolTip::hide()
{
    m_toolTip->orvHide();
}

OrvZuToolTip *KeyHintToolTip::toolTip() const
{
    return m_toolTip;
}

} // namespace Zu
