#include "toolkit/orvrenderbuttonwidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"

OrvRenderButtonWidget::OrvRenderButtonWidget(QWidget *parent) : OrvRenderWidget(parent), m_buttonBox(new OrvButtonBox(this))
{
    setFocusProxy(m_buttonBox);
    connect(m_buttonBox, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvRenderButtonWidget::buttonPressed);
}

OrvRenderButtonWidget::~OrvRenderButtonWidget() = default;

OrvButtonBox *OrvRenderButtonWidget::buttonBox() const
{
    return m_buttonBox;
}

void OrvRenderButtonWidget::clearButtons()
{
    m_buttonBox->clearButtons();
}

void OrvRenderButtonWidget::addButton(OrvButton *button, const QVariant &userData)
{
    m_buttonBox->addButton(button, userData);
    relayout();
}

void OrvRenderButtonWidget::setButtons(const QList<OrvButton *> &buttons)
{
    m_buttonBox->clearButtons();
    for (OrvButton *button : buttons)
        m_buttonBox->addButton(button, QVariant());
    relayout();
}

QVariant OrvRenderButtonWidget::userDataForButton(int id) const
{
    return m_buttonBox->userData(id);
}

Qt::Alignment OrvRenderButtonWidget::buttonAlignment() const
{
    return m_buttonAlignment;
}

void OrvRenderButtonWidget::setButtonAlignment(Qt::Alignment alignment)
{
    m_buttonAlignment = alignment;
}

void OrvRenderButtonWidget::setObjectNameToButtonBox(const QString &name)
{
    m_buttonBox->setObjectName(name);
}

void OrvRenderButtonWidget::relayout()
{
    OrvRenderWidget::relayout();
    if (!m_buttonBox)
        return;
    QRect geometry(m_buttonBox->pos(), m_buttonBox->sizeHint());
    alignRect(contentsRect(), &geometry, m_buttonAlignment);
    m_buttonBox->setGeometry(geometry);
}

#include "moc_orvrenderbuttonwidget.cpp"
