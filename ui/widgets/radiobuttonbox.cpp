#include "widgets/radiobuttonbox.h"

#include <QtGui/QPainter>

namespace Zu {

RadioButtonBox::RadioButtonBox(QWidget *parent) : OrvButtonBox(parent)
{
    connect(this, qOverload<int>(&OrvButtonBox::buttonPressed), this, [this](int id) { select(indexOfButton(id)); });
}

RadioButtonBox::~RadioButtonBox() = default;

void RadioButtonBox::setAutoSelection(bool on)
{
    m_autoSelection = on;
}

bool RadioButtonBox::autoSelection() const
{
    return m_autoSelection;
}

int RadioButtonBox::selectedIndex() const
{
    return m_selected < buttonCount() ? m_selected : -1;
}

int RadioButtonBox::selectedButton() const
{
    const int index = selectedIndex();
    if (index < 0)
        return -1;
    // The box addresses buttons by id; ids of button boxes are small.
    for (int id = -1; id < MaxButtonId; ++id) {
        if (indexOfButton(id) == index)
            return id;
    }
    return -1;
}

void RadioButtonBox::setSelectedIndex(int index)
{
    select(index);
}

void RadioButtonBox::paintEvent(QPaintEvent *event)
{
    OrvButtonBox::paintEvent(event);
    const QRect button = buttonRect(selectedIndex());
    if (button.isNull())
        return;
    QPainter painter(this);
    const int markHeight = qMax(2, button.height() / 12);
    painter.fillRect(QRect(button.left() + button.width() / 4, button.bottom() - markHeight, button.width() / 2, markHeight),
                     palette().color(QPalette::Highlight));
}

void RadioButtonBox::onCurrentIndexChanged(int index)
{
    OrvButtonBox::onCurrentIndexChanged(index);
    if (m_autoSelection)
        select(index);
}

void RadioButtonBox::select(int index)
{
    if (index < 0 || index >= buttonCount() || index == m_selected)
        return;
    m_selected = index;
    update();
    const int id = selectedButton();
    Q_EMIT selectedButtonChanged(id, userData(id));
}

} // namespace Zu

#include "moc_radiobuttonbox.cpp"
