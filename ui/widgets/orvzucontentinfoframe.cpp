#include "widgets/orvzucontentinfoframe.h"

#include "toolkit/orvrenderwidget.h"

namespace {

bool hasSlot(QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

} // namespace

OrvZuContentInfoFrame::OrvZuContentInfoFrame(QWidget *parent) : OrvZuContentFrame(parent)
{
    setObjectName(QStringLiteral("OrvZuContentInfoFrame"));
}

OrvZuContentInfoFrame::~OrvZuContentInfoFrame() = default;

void OrvZuContentInfoFrame::setInfoWidget(QWidget *widget)
{
    if (m_info)
        disconnect(this, nullptr, m_info, nullptr);
    m_info = widget;
    if (!widget)
        return;
    widget->setParent(this);
    if (hasSlot(widget, "setContentIndex(QModelIndex)")) {
        connect(this, SIGNAL(selectionChanged(QModelIndex)), widget, SLOT(setContentIndex(QModelIndex)));
        // A list that never selects on its own (no selection delay) would
        // leave the panel empty: it follows the current row instead.
        connect(this, &OrvZuContentFrame::currentChanged, widget, [this](const QModelIndex &current) {
            if (listView() && listView()->autoSelectionDelay() < 0)
                setDataToInfoWidget(current);
        });
        if (listView() && listView()->autoSelectionDelay() < 0 && currentIndex().isValid())
            setDataToInfoWidget(currentIndex());
    }
    if (model() && hasSlot(widget, "setModel(QAbstractItemModel*)"))
        QMetaObject::invokeMethod(widget, "setModel", Q_ARG(QAbstractItemModel *, model()));
    widget->show();
    layoutContents();
}

QWidget *OrvZuContentInfoFrame::infoWidget() const
{
    return m_info;
}

void OrvZuContentInfoFrame::setInfoRenderWidget(OrvRenderWidget *widget)
{
    m_renderInfo = widget;
    setInfoWidget(widget);
    if (widget)
        connect(this, &OrvZuContentFrame::dataFieldChanged, widget, &OrvRenderWidget::updateDataField);
}

OrvRenderWidget *OrvZuContentInfoFrame::infoRenderWidget() const
{
    return m_renderInfo;
}

void OrvZuContentInfoFrame::setInfoWidgetWidth(int width)
{
    m_infoWidth = qMax(0, width);
    layoutContents();
}

int OrvZuContentInfoFrame::infoWidgetWidth() const
{
    return m_infoWidth;
}

void OrvZuContentInfoFrame::setMinimumListWidth(int width)
{
    m_minimumListWidth = qMax(0, width);
    layoutContents();
}

int OrvZuContentInfoFrame::minimumListWidth() const
{
    return m_minimumListWidth;
}

void OrvZuContentInfoFrame::setInfoWidgetSpacing(int spacing)
{
    m_infoSpacing = qMax(0, spacing);
    layoutContents();
}

int OrvZuContentInfoFrame::infoWidgetSpacing() const
{
    return m_infoSpacing;
}

void OrvZuContentInfoFrame::setDataToInfoWidget(const QModelIndex &index)
{
    if (hasSlot(m_info, "setContentIndex(QModelIndex)"))
        QMetaObject::invokeMethod(m_info, "setContentIndex", Q_ARG(QModelIndex, index));
}

void OrvZuContentInfoFrame::enableInfoAnimation()
{
    if (!m_renderInfo)
        return;
    connect(this, &OrvZuContentFrame::currentChanged, m_renderInfo, &OrvRenderWidget::stopAnimation);
    m_renderInfo->setBuddy(listView());
}

void OrvZuContentInfoFrame::layoutContents()
{
    const QRect area = contentsRect();
    if (!m_info || !listView()) {
        OrvZuContentFrame::layoutContents();
        return;
    }
    const int width = qMin(m_infoWidth, area.width());
    // The gap comes out of the list's side.
    const int gap = qMin(m_infoSpacing, area.width() - width);
    const bool infoShown =
        !m_infoCovered && !m_emptyShown && !m_infoHidden && area.width() - width - gap >= m_minimumListWidth;
    const int infoWidth = infoShown ? width : 0;
    listView()->setGeometry(area.adjusted(0, 0, -infoWidth - (infoShown ? gap : 0), 0));
    m_info->setGeometry(QRect(area.right() - infoWidth + 1, area.top(), infoWidth, area.height()));
    m_info->setVisible(infoShown);
    updateEmptyLabel();
}

void OrvZuContentInfoFrame::setInfoWidgetCovered(bool covered)
{
    if (m_infoCovered == covered)
        return;
    m_infoCovered = covered;
    layoutContents();
}

void OrvZuContentInfoFrame::setInfoWidgetHidden(bool hidden)
{
    if (m_infoHidden == hidden)
        return;
    m_infoHidden = hidden;
    layoutContents();
}

void OrvZuContentInfoFrame::emptyTextShownChanged(bool shown)
{
    m_emptyShown = shown;
    layoutContents();
}

#include "moc_orvzucontentinfoframe.cpp"
