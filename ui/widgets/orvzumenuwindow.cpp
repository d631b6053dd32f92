#include "widgets/orvzumenuwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

OrvZuMenuWindow::OrvZuMenuWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_header(new QLabel(this))
    , m_list(new QListView(this))
{
    m_header->setObjectName(QStringLiteral("OrvZuMenuWindow_Header"));
    m_list->setObjectName(QStringLiteral("OrvZuMenuWindow_List"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_list);
    // The list takes the focus given to the window.
    setFocusProxy(m_list);
}

OrvZuMenuWindow::~OrvZuMenuWindow() = default;

void OrvZuMenuWindow::setModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
}

QAbstractItemModel *OrvZuMenuWindow::model() const
{
    return m_list->model();
}

void OrvZuMenuWindow::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuMenuWindow::headerText() const
{
    return m_header->text();
}

QModelIndex OrvZuMenuWindow::currentIndex() const
{
    return m_list->currentIndex();
}

void OrvZuMenuWindow::setCurrentIndex(const QModelIndex &index)
{
    m_list->setCurrentIndex(index);
}

QListView *OrvZuMenuWindow::listView() const
{
    return m_list;
}
