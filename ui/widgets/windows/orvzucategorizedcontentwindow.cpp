#include "orvzucategorizedcontentwindow.h"

#include "catalogue/accountwindowfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "orvzucategorypanel.h"
#include "orvzuheaderwidget.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvuishell.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzuiconhint.h"
#include "windowrelayout_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QMetaMethod>
#include <QtWidgets/QLabel>

OrvZuCategorizedContentWindow::OrvZuCategorizedContentWindow(QWidget *parent)
    : QWidget(parent)
    , m_panel(new OrvZuCategoryPanel(this))
    , m_header(new OrvZuHeaderWidget(this))
    , m_info(new QLabel(this))
    , m_actions(new OrvButtonBox(this))
    , m_leftHint(createIconHint(this, Qt::AlignLeft | Qt::AlignVCenter))
    , m_rightHint(createIconHint(this, Qt::AlignRight | Qt::AlignVCenter))
    , m_selectionFrame(new OrvRectDecorator)
    , m_contentSelectionFrame(new OrvRectDecorator)
{
    // A screen: the main window gives it its whole contents rectangle.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_selectionFrame->setShowSelection(true);
    // Bright while the list has the focus, muted while it only keeps its row.
    m_selectionFrame->setFillingRole(QPalette::Highlight);
    m_selectionFrame->setColorGroup(QPalette::Inactive);
    m_panel->listView()->setSelectionFrame(m_selectionFrame.get());
    // The chosen category stays marked while its content has the focus.
    m_panel->listView()->setHighlightSelectionWithoutFocus(true);
    m_contentSelectionFrame->setShowSelection(true);
    m_contentSelectionFrame->setFillingRole(QPalette::Highlight);
    m_contentSelectionFrame->setColorGroup(QPalette::Inactive);
    m_panel->setObjectName(QStringLiteral("OrvZuCategoryPanel"));
    m_header->setObjectName(QStringLiteral("ContentHeader"));
    m_info->setObjectName(QStringLiteral("InfoText"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setForegroundRole(QPalette::Text);
    m_info->setWordWrap(true);
    m_info->setAlignment(Qt::AlignCenter);
    m_info->hide();
    m_actions->setObjectName(QStringLiteral("ActionPanel"));
    m_actions->hide();
    m_leftHint->setObjectName(QStringLiteral("LeftArrowHint"));
    m_rightHint->setObjectName(QStringLiteral("RightArrowHint"));
    connect(m_actions, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvZuCategorizedContentWindow::buttonClicked);
    connect(m_panel, &OrvZuCategoryPanel::alphabeticCategorySelected, this,
            &OrvZuCategorizedContentWindow::alphabeticCategorySelected);
    connect(m_panel, &OrvZuCategoryPanel::currentChanged, this, [this] { updateHeaderFromCategory(); });
    connect(m_panel, &OrvZuCategoryPanel::widthForNamesChanged, this, &OrvZuCategorizedContentWindow::layoutContents);
    updateArrowHints();
}

OrvZuCategorizedContentWindow::~OrvZuCategorizedContentWindow()
{
    // The views go after the frame they draw: they must not keep it.
    for (OrvListView *list : findChildren<OrvListView *>()) {
        if (list->selectionFrame() == m_selectionFrame.get() || list->selectionFrame() == m_contentSelectionFrame.get())
            list->setSelectionFrame(nullptr);
    }
}

OrvZuCategoryPanel *OrvZuCategorizedContentWindow::categoryPanel() const
{
    return m_panel;
}

void OrvZuCategorizedContentWindow::setObjectNameToCategoryPanel(const QString &name)
{
    m_panel->setObjectName(name);
    // Its list is named after it: a style can give one screen's names
    // another type.
    m_panel->listView()->setObjectName(name + QStringLiteral("_List"));
}

void OrvZuCategorizedContentWindow::setCategoryModel(QAbstractItemModel *model)
{
    m_panel->setModel(model);
    for (const QMetaObject::Connection &connection : std::as_const(m_categoryNames))
        disconnect(connection);
    m_categoryNames.clear();
    // Categories renamed in place (another language) rename the header.
    if (model) {
        const auto rename = [this] { updateHeaderFromCategory(); };
        m_categoryNames << connect(model, &QAbstractItemModel::dataChanged, this, rename)
                        << connect(model, &QAbstractItemModel::layoutChanged, this, rename)
                        << connect(model, &QAbstractItemModel::modelReset, this, rename);
    }
}

QAbstractItemModel *OrvZuCategorizedContentWindow::categoryModel() const
{
    return m_panel->model();
}

void OrvZuCategorizedContentWindow::setSkipCategorySeparators(bool skip)
{
    m_panel->setSkipSeparators(skip);
}

void OrvZuCategorizedContentWindow::setView(int number, OrvZuContentFrame *frame)
{
    if (!frame)
        return;
    // A frame put in another's place is no view any more: it must not stay
    // on screen where it was laid out.
    if (OrvZuContentFrame *replaced = view(number); replaced && replaced != frame)
        replaced->hide();
    frame->setParent(this);
    frame->hide();
    if (frame->listView() && !frame->listView()->selectionFrame())
        frame->listView()->setSelectionFrame(m_contentSelectionFrame.get());
    m_views.insert(number, frame);
    m_lastRegistered = number;
    connect(frame, &OrvZuContentFrame::currentChanged, this, [this, frame](const QModelIndex &current) {
        if (view(m_active) == frame)
            onContentCurrentChanged(current);
    });
    if (number == m_active) {
        frame->show();
        connectActiveModel();
    }
    layoutContents();
}

OrvZuContentFrame *OrvZuCategorizedContentWindow::view(int number) const
{
    return m_views.value(number);
}

void OrvZuCategorizedContentWindow::setContentModel(int number, QAbstractItemModel *model)
{
    OrvZuContentFrame *frame = view(number);
    if (!frame)
        return;
    frame->setModel(model);
    if (number == m_active)
        connectActiveModel();
}

void OrvZuCategorizedContentWindow::setActiveViewIndex(int number)
{
    if (number == m_active || !view(number))
        return;
    if (OrvZuContentFrame *old = view(m_active))
        old->hide();
    if (QWidget *detail = detailWidgetOfActiveView())
        detail->hide();
    const bool hadFocus = view(m_active) && view(m_active)->isAncestorOf(focusWidget());
    m_active = number;
    OrvZuContentFrame *frame = view(number);
    frame->show();
    if (hadFocus || m_state == 1)
        frame->setFocus();
    connectActiveModel();
    layoutContents();
}

int OrvZuCategorizedContentWindow::activeViewIndex() const
{
    return m_active;
}

void OrvZuCategorizedContentWindow::setActiveView(OrvZuContentFrame *frame)
{
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
        if (it.value() == frame) {
            setActiveViewIndex(it.key());
            return;
        }
    }
}

QAbstractItemModel *OrvZuCategorizedContentWindow::modelOfActiveView() const
{
    OrvZuContentFrame *frame = view(m_active);
    return frame ? frame->model() : nullptr;
}

void OrvZuCategorizedContentWindow::setDetailWidget(QWidget *widget)
{
    setDetailWidget(m_active >= 0 ? m_active : m_lastRegistered, widget);
}

void OrvZuCategorizedContentWindow::setDetailWidget(int number, QWidget *widget)
{
    if (!widget || number < 0)
        return;
    widget->setParent(this);
    widget->hide();
    m_details.insert(number, widget);
    layoutContents();
}

bool OrvZuCategorizedContentWindow::detailWidgetAvailableForActiveView() const
{
    return detailWidgetOfActiveView() != nullptr;
}

QWidget *OrvZuCategorizedContentWindow::detailWidgetOfActiveView() const
{
    return m_active >= 0 ? m_details.value(m_active).data() : nullptr;
}

OrvZuHeaderWidget *OrvZuCategorizedContentWindow::headerWidget() const
{
    return m_header;
}

void OrvZuCategorizedContentWindow::setCategoryHeader(const QString &header, const QString &subHeader)
{
    m_panel->headerWidget()->setHeaderText(header);
    m_panel->headerWidget()->setSubHeaderText(subHeader);
}

void OrvZuCategorizedContentWindow::setContentHeader(const QString &text)
{
    m_header->setHeaderText(text);
}

void OrvZuCategorizedContentWindow::setContentSubHeader(const QString &text)
{
    m_header->setSubHeaderText(text);
}

void OrvZuCategorizedContentWindow::setSubHeaderText(const QString &text)
{
    m_header->setSubHeaderText(text);
}

void OrvZuCategorizedContentWindow::setShowCategoryInHeader(bool show)
{
    m_showCategory = show;
    updateHeaderFromCategory();
}

void OrvZuCategorizedContentWindow::setShowCounterInSubHeader(bool show)
{
    m_header->setSubHeaderTextMode(show ? OrvZuHeaderWidget::CounterSubHeader : OrvZuHeaderWidget::NoSubHeader);
    m_header->setCurrentIndex(currentContentIndex());
}

void OrvZuCategorizedContentWindow::setSubHeaderTextRole(int role)
{
    m_header->setSubHeaderTextRole(role);
    m_header->setCurrentIndex(currentContentIndex());
}

void OrvZuCategorizedContentWindow::setInfoText(const QString &text)
{
    m_info->setText(text);
}

void OrvZuCategorizedContentWindow::setInfoTextVisible(bool visible)
{
    m_infoVisible = visible;
    m_info->setVisible(visible);
    if (visible)
        m_info->raise();
}

bool OrvZuCategorizedContentWindow::isInfoTextVisible() const
{
    return m_infoVisible;
}

void OrvZuCategorizedContentWindow::enableInfoHeader()
{
    if (m_infoHeader)
        return;
    m_infoHeader = new QLabel(this);
    m_infoHeader->setObjectName(QStringLiteral("InfoHeader"));
    m_infoHeader->setTextFormat(Qt::PlainText);
    m_infoHeader->show();
    layoutContents();
}

void OrvZuCategorizedContentWindow::setInfoHeader(const QString &text)
{
    if (!m_infoHeader)
        return;
    m_infoHeader->setText(text);
    // A line more or less moves the content under the header.
    layoutContents();
}

void OrvZuCategorizedContentWindow::setPixmapToInfoHeader(const QPixmap &pixmap)
{
    if (!m_infoHeader)
        return;
    m_infoHeader->setPixmap(pixmap);
    layoutContents();
}

void OrvZuCategorizedContentWindow::setInfoHeaderVisible(bool visible)
{
    if (!m_infoHeader || m_infoHeader->isHidden() == !visible)
        return;
    m_infoHeader->setVisible(visible);
    // The content takes the header's room, or gives it back.
    layoutContents();
}

void OrvZuCategorizedContentWindow::enableAlphabeticSelector()
{
    m_panel->enableAlphabeticSelector();
}

void OrvZuCategorizedContentWindow::stickAlphabeticSelectorToCategory(int categoryId)
{
    m_panel->stickAlphabeticSelectorToCategory(categoryId);
}

void OrvZuCategorizedContentWindow::setAlphabeticSelectorVisible(bool visible)
{
    m_panel->setAlphabeticSelectorVisible(visible);
}

void OrvZuCategorizedContentWindow::setActionButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    setStandardButtons(m_actions, buttons);
    layoutContents();
}

OrvButtonBox *OrvZuCategorizedContentWindow::actionPanel() const
{
    return m_actions;
}

void OrvZuCategorizedContentWindow::enableArrowHints()
{
    m_arrowHints = true;
    updateArrowHints();
}

void OrvZuCategorizedContentWindow::disableArrowHints()
{
    m_arrowHints = false;
    updateArrowHints();
}

void OrvZuCategorizedContentWindow::setLeftKeyAvailable(bool available)
{
    m_leftAvailable = available;
    updateArrowHints();
}

void OrvZuCategorizedContentWindow::setRightKeyAvailable(bool available)
{
    m_rightAvailable = available;
    updateArrowHints();
}

OrvZuIconHint *OrvZuCategorizedContentWindow::leftArrowHint() const
{
    return m_leftHint;
}

OrvZuIconHint *OrvZuCategorizedContentWindow::rightArrowHint() const
{
    return m_rightHint;
}

void OrvZuCategorizedContentWindow::setState(int state)
{
    if (state < 0 || state > 3)
        return;
    const int previous = m_state;
    m_state = state;
    if (state != 2) {
        for (const QPointer<QWidget> &detail : std::as_const(m_details)) {
            if (detail)
                detail->hide();
        }
    }
    if (state != 3)
        m_actions->hide();
    // The detail and the actions give their room back.
    if ((previous == 2 || previous == 3) && state != previous)
        layoutContents();
    OrvZuContentFrame *frame = view(m_active);
    switch (state) {
    case 0: m_panel->setFocus(); break;
    case 1:
        if (frame)
            frame->setFocus();
        break;
    case 2:
        if (QWidget *detail = detailWidgetOfActiveView()) {
            // The row the detail tells about stays drawn as chosen.
            if (frame && frame->listView())
                frame->listView()->setHighlightSelectionWithoutFocus(true);
            layoutContents();
            detail->show();
            detail->raise();
            detail->setFocus();
            // Key hints shown for the list would cover the detail's lower
            // part and name the keys of what it replaced: they go, as they do
            // when a screen changes.
            if (OrvUiShell *shell = OrvUiShell::instance())
                shell->showKeyHintToolTip({}, false);
            const QModelIndex current = currentContentIndex();
            if (detail->metaObject()->indexOfSlot("open(QModelIndex)") >= 0) {
                QMetaObject::invokeMethod(detail, "open", Q_ARG(QModelIndex, current));
                // The row's buttons decide the room the detail needs.
                layoutContents();
            }
        }
        break;
    case 3:
        // The content keeps its row drawn as chosen while the panel has the focus.
        if (frame && frame->listView())
            frame->listView()->setHighlightSelectionWithoutFocus(true);
        layoutContents();
        m_actions->show();
        m_actions->raise();
        m_actions->setFocus();
        break;
    }
    if (previous == 0 && state != 0)
        selectCurrentCategory();
    updateArrowHints();
}

int OrvZuCategorizedContentWindow::state() const
{
    return m_state;
}

QModelIndex OrvZuCategorizedContentWindow::currentCategoryIndex() const
{
    return m_panel->currentIndex();
}

QVariant OrvZuCategorizedContentWindow::currentCategoryId() const
{
    return currentCategoryIndex().data(OrvZuCategoryPanel::CategoryIdRole);
}

QString OrvZuCategorizedContentWindow::currentCategoryName() const
{
    return currentCategoryIndex().data(Qt::DisplayRole).toString();
}

void OrvZuCategorizedContentWindow::setCurrentCategoryIndex(const QModelIndex &index)
{
    m_panel->setCurrentIndex(index);
    selectCurrentCategory();
}

void OrvZuCategorizedContentWindow::selectCurrentCategory()
{
    const QModelIndex current = currentCategoryIndex();
    if (!current.isValid())
        return;
    if (m_dontEmitInvisible && !isVisible())
        return;
    Q_EMIT categorySelected(current);
}

void OrvZuCategorizedContentWindow::setDontEmitCategorySelectedWhenInvisible(bool dontEmit)
{
    m_dontEmitInvisible = dontEmit;
}

QModelIndex OrvZuCategorizedContentWindow::currentContentIndex() const
{
    return currentContentIndex(m_active);
}

QModelIndex OrvZuCategorizedContentWindow::currentContentIndex(int number) const
{
    OrvZuContentFrame *frame = view(number);
    return frame ? frame->currentIndex() : QModelIndex();
}

void OrvZuCategorizedContentWindow::setCurrentContentIndex(const QModelIndex &index)
{
    if (OrvZuContentFrame *frame = view(m_active))
        frame->setCurrentIndex(index);
}

void OrvZuCategorizedContentWindow::selectCurrentContentIndex()
{
    if (OrvZuContentFrame *frame = view(m_active))
        frame->selectCurrentIndex();
}

void OrvZuCategorizedContentWindow::scrollToCurrentContentIndex()
{
    OrvZuContentFrame *frame = view(m_active);
    if (frame && frame->listView())
        frame->listView()->scrollTo(frame->currentIndex());
}

QRect OrvZuCategorizedContentWindow::visualRect(const QModelIndex &index) const
{
    OrvZuContentFrame *frame = view(m_active);
    if (!frame || !frame->listView())
        return QRect();
    OrvListView *list = frame->listView();
    const QRect rect = list->visualRect(index);
    if (rect.isEmpty())
        return QRect();
    return QRect(list->mapTo(this, rect.topLeft()), rect.size());
}

bool OrvZuCategorizedContentWindow::isActiveViewEmpty() const
{
    const QAbstractItemModel *model = modelOfActiveView();
    return !model || model->rowCount() == 0;
}

bool OrvZuCategorizedContentWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Styled fonts and new header texts change the heights of the headers.
    if (Zu::isWindowRelayoutEvent(event))
        layoutContents();
    return handled;
}

int OrvZuCategorizedContentWindow::selectionFrameWidth() const
{
    const OrvZuContentFrame *frame = view(m_active);
    if (!frame || !frame->listView())
        return 0;
    const auto *outline = dynamic_cast<const OrvRectDecorator *>(frame->listView()->selectionFrame());
    return outline ? outline->outlineWidth() : 0;
}

int OrvZuCategorizedContentWindow::contentSelectionFrameWidth() const
{
    return m_contentSelectionFrame->outlineWidth();
}

void OrvZuCategorizedContentWindow::setContentSelectionFrameWidth(int width)
{
    m_contentSelectionFrame->setOutlineWidth(qMax(0, width));
    for (const QPointer<OrvZuContentFrame> &frame : std::as_const(m_views)) {
        if (frame && frame->listView() && frame->listView()->selectionFrame() == m_contentSelectionFrame.get())
            frame->listView()->update();
    }
}

int OrvZuCategorizedContentWindow::categoryColumnMaximum() const
{
    return m_columnMaximum;
}

void OrvZuCategorizedContentWindow::setCategoryColumnMaximum(int percent)
{
    m_columnMaximum = qBound(25, percent, 55);
    layoutContents();
}

int OrvZuCategorizedContentWindow::detailListMinimumWidth() const
{
    return m_detailListMinimum;
}

void OrvZuCategorizedContentWindow::setDetailListMinimumWidth(int width)
{
    m_detailListMinimum = qMax(0, width);
    layoutContents();
}

int OrvZuCategorizedContentWindow::keyHintHeight() const
{
    return m_keyHintHeight;
}

void OrvZuCategorizedContentWindow::setKeyHintHeight(int height)
{
    m_keyHintHeight = qMax(0, height);
    layoutContents();
}

void OrvZuCategorizedContentWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void OrvZuCategorizedContentWindow::layoutContents()
{
    // The window covers the screen; its parts stay inside the safe area,
    // and above the key hints' band where it shows over the screen's foot.
    QRect area = safeContentsRect(this);
    if (m_keyHintHeight > 0)
        area.setBottom(qMax(area.top(), qMin(area.bottom(), height() - m_keyHintHeight - 1)));
    // The categories' bar reaches over the list's left margin: the names,
    // which start at the margin, keep it as padding inside the bar, as the
    // counters keep theirs inside their badges at its right end.
    const OrvListView *categories = m_panel->listView();
    const int padding = categories->rowsMargin();
    m_selectionFrame->setAdjustments(-padding, 0, 0, 0);
    // A screen without categories hides the column: the content takes its
    // room. Else the column is as wide as its names ask, within bounds that
    // keep the content its room.
    int panelWidth =
        m_panel->isHidden() ? 0 : qBound(area.width() / 4, m_panel->widthForNames(), area.width() * m_columnMaximum / 100);
    // A detail that needs more than two thirds of the room beside the column
    // (a small screen) takes the column's room while it is shown: the focus
    // is in the detail, and the list beside it keeps more than it would
    // between both.
    // A detail's least width is its own or the style's (a text read at a
    // readable measure), whichever is wider.
    const QWidget *shownDetail = m_state == 2 ? detailWidgetOfActiveView() : nullptr;
    const int leastDetailWidth = shownDetail ? qMax(shownDetail->minimumSizeHint().width(), shownDetail->minimumWidth()) : 0;
    // So does one that would leave the list beside it less than the style's
    // least width for its rows.
    const int besideColumn = area.width() - panelWidth;
    const bool panelGivesWay = shownDetail && panelWidth > 0
                               && (leastDetailWidth > besideColumn * 2 / 3
                                   || (m_detailListMinimum > 0 && besideColumn - leastDetailWidth < m_detailListMinimum));
    if (panelGivesWay)
        panelWidth = 0;
    // The actions stand under the list, or under the whole screen where
    // their captions would not fit beside the column: the column then ends
    // above them. The list keeps to the rows above the actions.
    const int actionsHeight = m_actions->sizeHint().height();
    const bool actionsShown = m_state == 3 && !m_actions->isEmpty();
    const bool actionsWide = actionsShown && m_actions->sizeHint().width() > area.width() - panelWidth;
    const int actionsTop = area.bottom() - actionsHeight + 1;
    const int panelHeight = actionsWide ? actionsTop - area.y() : area.height();
    m_panel->setGeometry(area.x(), area.y(), panelGivesWay ? 0 : qMax(panelWidth, 1), qMax(panelHeight, 1));
    const QRect right(QPoint(area.x() + panelWidth, area.y()), area.bottomRight());
    int top = right.y();
    const int headerHeight = m_header->sizeHint().height();
    m_header->setGeometry(right.x(), top, right.width(), headerHeight);
    top += headerHeight;
    if (m_infoHeader && !m_infoHeader->isHidden()) {
        const int h = m_infoHeader->sizeHint().height();
        m_infoHeader->setGeometry(right.x(), top, right.width(), h);
        top += h;
    }
    QRect content(QPoint(right.x(), top), right.bottomRight());
    if (actionsWide)
        m_actions->setGeometry(area.x(), actionsTop, area.width(), actionsHeight);
    else
        m_actions->setGeometry(content.x(), actionsTop, content.width(), actionsHeight);
    QRect listRoom = content;
    if (actionsShown)
        listRoom.setBottom(actionsTop - 1);
    // The detail sits on the right half, beside the row it tells about;
    // while it is shown, a list gives it that half, or up to two thirds
    // where the detail asks for more (its buttons, a small screen), or less
    // where the list keeps the style's least width for its names and the
    // detail's buttons stay whole. A frame with its own information panel
    // puts the panel away meanwhile: the detail takes its place.
    auto *infoFrame = qobject_cast<OrvZuContentInfoFrame *>(view(m_active));
    const bool detailShown = shownDetail != nullptr;
    for (const QPointer<OrvZuContentFrame> &frame : std::as_const(m_views)) {
        if (auto *panelled = qobject_cast<OrvZuContentInfoFrame *>(frame.data()))
            panelled->setInfoWidgetCovered(detailShown && panelled == infoFrame);
    }
    int detailWidth = content.right() - content.center().x() + 1;
    if (detailShown) {
        // A details window asks for its button rows side by side, though it
        // can do with less; any other detail asks for its least width.
        int wanted = leastDetailWidth;
        int least = leastDetailWidth;
        if (const auto *details = qobject_cast<const OrvZuDetailsWindow *>(shownDetail)) {
            wanted = qMax(wanted, shownDetail->sizeHint().width());
            least = qMax(details->buttonRowsMinimumWidth(), shownDetail->minimumWidth());
        }
        int most = content.width() * 2 / 3;
        if (m_detailListMinimum > 0)
            most = qMin(most, qMax(content.width() - m_detailListMinimum, least));
        detailWidth = qBound(qMin(detailWidth, most), wanted, most);
    }
    const QRect detail(QPoint(content.right() - detailWidth + 1, content.y()), content.bottomRight());
    const QRect beside(content.topLeft(), QPoint(detail.left() - 1, content.bottom()));
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
        if (it.value())
            it.value()->setGeometry(it.value()->wholeRowsGeometry(detailShown && it.key() == m_active ? beside : listRoom));
    }
    for (const QPointer<QWidget> &widget : std::as_const(m_details)) {
        if (widget)
            widget->setGeometry(detail);
    }
    m_info->setGeometry(content);
    const QSize hint = m_leftHint->sizeHint();
    m_leftHint->setGeometry(content.x(), content.center().y() - hint.height() / 2, hint.width(), hint.height());
    const QSize rightHint = m_rightHint->sizeHint();
    m_rightHint->setGeometry(content.right() - rightHint.width() + 1, content.center().y() - rightHint.height() / 2,
                             rightHint.width(), rightHint.height());
}

void OrvZuCategorizedContentWindow::connectActiveModel()
{
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    QAbstractItemModel *model = modelOfActiveView();
    if (model) {
        m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this,
                                      &OrvZuCategorizedContentWindow::activeModelReset);
        m_modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this,
                                      &OrvZuCategorizedContentWindow::activeModelLayoutChanged);
        // Rows that come or go change whether the last one must stand whole.
        m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this,
                                      &OrvZuCategorizedContentWindow::layoutContents, Qt::QueuedConnection);
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            m_modelConnections << connect(model, signal, this, &OrvZuCategorizedContentWindow::layoutContents,
                                          Qt::QueuedConnection);
    }
    m_header->setCurrentIndex(currentContentIndex());
}

void OrvZuCategorizedContentWindow::updateArrowHints()
{
    const bool left = m_arrowHints && m_state != 0 && m_leftAvailable;
    const bool right = m_arrowHints && (m_state == 0 || m_rightAvailable);
    m_leftHint->setAllowShowing(left);
    m_leftHint->setHintEnabled(left);
    m_rightHint->setAllowShowing(right);
    m_rightHint->setHintEnabled(right);
}

void OrvZuCategorizedContentWindow::updateHeaderFromCategory()
{
    if (m_showCategory)
        m_header->setHeaderText(currentCategoryName());
}

void OrvZuCategorizedContentWindow::onContentCurrentChanged(const QModelIndex &current)
{
    m_header->setCurrentIndex(current);
}

#include "moc_orvzucategorizedcontentwindow.cpp"
