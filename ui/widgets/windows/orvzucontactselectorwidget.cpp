#include "orvzucontactselectorwidget.h"

#include "catalogue/sociallayouts.h"
#include "catalogue/widgetfactory.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvlistview.h"
#include "toolkit/renders.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QKeyEvent>

OrvZuContactSelectorWidget::OrvZuContactSelectorWidget(QWidget *parent)
    : QWidget(parent)
    , m_alphabet(createAlphabeticSelector(this))
    , m_list(new OrvListView(this))
{
    m_list->setObjectName(QStringLiteral("OrvZuContactSelectorWidget_ListView"));
    // Contact names come from the social networks: the render draws them
    // as plain text.
    m_list->setItemRender(Renders::createRender(this, initContactListRender, QStringLiteral("ContactListRender")));
    m_list->setSelectionFrame(&m_selectionFrame);
    m_letterFrame.setDrawingType(OrvRectDecorator::Outline);
    m_letterFrame.setOutlineWidth(2);
    m_alphabet->setSelectionFrame(&m_letterFrame);
    m_alphabet->setFocusPolicy(Qt::StrongFocus);
    m_list->setFocusPolicy(Qt::StrongFocus);
    m_alphabet->installEventFilter(this);
    m_list->installEventFilter(this);
    setFocusProxy(m_list);
}

OrvZuContactSelectorWidget::~OrvZuContactSelectorWidget() = default;

void OrvZuContactSelectorWidget::setModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
    if (model && model->rowCount() > 0 && !m_list->currentIndex().isValid())
        m_list->setCurrentIndex(model->index(0, 0));
}

QAbstractItemModel *OrvZuContactSelectorWidget::model() const
{
    return m_list->model();
}

QModelIndex OrvZuContactSelectorWidget::currentContactIndex() const
{
    return m_list->currentIndex();
}

OrvListView *OrvZuContactSelectorWidget::contactListView() const
{
    return m_list;
}

OrvCenteredItemView *OrvZuContactSelectorWidget::alphabeticSelector() const
{
    return m_alphabet;
}

QSize OrvZuContactSelectorWidget::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(640 + margins.left() + margins.right(), 480 + margins.top() + margins.bottom());
}

bool OrvZuContactSelectorWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_alphabet) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // A letter is not a contact: the owner must not take this OK.
                Q_EMIT alphabeticCategorySelected(m_alphabet->currentIndex());
                return true;
            }
            if (key == Qt::Key_Right) {
                m_list->setFocus(Qt::OtherFocusReason);
                return true;
            }
        } else if (watched == m_list && key == Qt::Key_Left) {
            m_alphabet->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuContactSelectorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void OrvZuContactSelectorWidget::layoutContents()
{
    const QRect area = contentsRect();
    const int width = qBound(24, m_alphabet->sizeHint().width(), qMax(24, area.width() / 4));
    m_alphabet->setGeometry(area.x(), area.y(), width, area.height());
    m_list->setGeometry(QRect(QPoint(area.x() + width, area.y()), area.bottomRight()));
}

#include "moc_orvzucontactselectorwidget.cpp"
