#include "widgets/orvzuuiloadingscreen.h"

#include "infrastructure/helpers/orvimagepath.h"

#include <QtGui/QPainter>

OrvZuUILoadingScreen::OrvZuUILoadingScreen(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

OrvZuUILoadingScreen::~OrvZuUILoadingScreen() = default;

void OrvZuUILoadingScreen::setLogoPath(const QString &path)
{
    m_logoPath = path;
    QString file = path;
    OrvImagePath::removeFilePrefix(file);
    m_logo = QPixmap(file);
    update();
}

QString OrvZuUILoadingScreen::logoPath() const
{
    return m_logoPath;
}

bool OrvZuUILoadingScreen::hasLogo() const
{
    return !m_logo.isNull();
}

void OrvZuUILoadingScreen::setIgnoreLogoTop(bool ignore)
{
    m_ignoreLogoTop = ignore;
}

bool OrvZuUILoadingScreen::ignoreLogoTop() const
{
    return m_ignoreLogoTop;
}

void OrvZuUILoadingScreen::paintEvent(QPaintEvent *)
{
    if (m_logo.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_logo);
}

#include "moc_orvzuuiloadingscreen.cpp"
