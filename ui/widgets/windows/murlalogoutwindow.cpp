#include "widgets/windows/murlalogoutwindow.h"

#include "catalogue/servicelayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/windowplacement_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QIdentityProxyModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const char MurlaLogoutWindowContext[] = "Zu::MurlaLogoutWindow";
const int MurlaLogoutWindowRowHeight = 56;

// Shows the entries' translation ids translated.
class MurlaLogoutWindowTexts : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant value = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || value.typeId() != QMetaType::QString)
            return value;
        return QCoreApplication::translate(MurlaLogoutWindowContext, value.toString().toUtf8().constData());
    }

    void languageChanged()
    {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
    }
};

} // namespace

namespace Zu {

MurlaLogoutWindow::MurlaLogoutWindow(QWidget *parent)
    : QWidget(parent), m_header(new QLabel(this)), m_list(new OrvListView(this)),
      m_texts(new MurlaLogoutWindowTexts(this))
{
    setObjectName(QStringLiteral("MurlaLogoutWindow"));
    m_header->setObjectName(QStringLiteral("MurlaLogoutWindow_HeaderLabel"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setAlignment(Qt::AlignCenter);
    m_list->setObjectName(QStringLiteral("MurlaLogoutWindow_ListView"));
    m_list->setFocusPolicy(Qt::StrongFocus);
    OrvItemRender *render = Renders::createRender(m_list, initMurlaLogoutRender, QStringLiteral("SettingsTreePageRender"));
    render->setHeight(MurlaLogoutWindowRowHeight);
    m_list->setItemRender(render);
    m_selectionFrame = std::make_unique<OrvRectDecorator>();
    m_list->setSelectionFrame(m_selectionFrame.get());
    // As high as its rows, whatever height the style gives them: no empty
    // room under the last.
    m_list->setMinimumWidth(480);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_list);
    retranslate();
}

MurlaLogoutWindow::~MurlaLogoutWindow()
{
    // The list only borrows the frame.
    m_list->setSelectionFrame(nullptr);
}

void MurlaLogoutWindow::setModel(QAbstractItemModel *model)
{
    m_texts->setSourceModel(model);
    m_list->setModel(model ? m_texts : nullptr);
    if (model && m_texts->rowCount() > 0)
        m_list->setCurrentIndex(m_texts->index(0, 0));
}

QModelIndex MurlaLogoutWindow::currentIndex() const
{
    return m_texts->mapToSource(m_list->currentIndex());
}

QString MurlaLogoutWindow::headerText() const
{
    return m_header->text();
}

OrvListView *MurlaLogoutWindow::listView() const
{
    return m_list;
}

bool MurlaLogoutWindow::event(QEvent *event)
{
    // The style gives the rows their height: the list asks for its new room.
    if (event->type() == QEvent::Type(OrvStyleManager::RelayoutEvent)) {
        m_list->doItemsLayout();
        m_list->updateGeometry();
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        placeWindowByCustomAlignment(this);
    return handled;
}

void MurlaLogoutWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MurlaLogoutWindow::retranslate()
{
    m_header->setText(tr("MURLA_ACCOUNT"));
    static_cast<MurlaLogoutWindowTexts *>(m_texts)->languageChanged();
}

} // namespace Zu

#include "moc_murlalogoutwindow.cpp"
