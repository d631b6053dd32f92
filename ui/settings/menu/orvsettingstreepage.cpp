#include "settings/menu/orvsettingstreepage.h"

#include "catalogue/menulayouts.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "settings/menu/orvsettingsmodel.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvkeyboardbutton.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

namespace {

// The longest PIN and the longest other typed value.
const int TreePagePasswordLength = 4;
const int TreePageTextLength = 100;
const uint TreePageDigitGroups = 36;

// The path to a level in the room: the nearest levels whole, the far ones
// given up for a leading "…"; a nearest level too long on its own keeps
// its start.
QString treePagePath(const QFontMetrics &metrics, const QStringList &levels, int room)
{
    const QString separator = QStringLiteral(" / ");
    const QString cut = QString(QChar(0x2026)) + separator;
    for (int first = 0; first < levels.size(); ++first) {
        const QString path = (first > 0 ? cut : QString()) + levels.mid(first).join(separator);
        if (metrics.horizontalAdvance(path) <= room)
            return path;
    }
    return levels.isEmpty() ? QString() : elidedToWidth(metrics, cut + levels.last(), Qt::ElideRight, room);
}

} // namespace

class OrvSettingsTreePagePrivate
{
public:
    explicit OrvSettingsTreePagePrivate(OrvSettingsTreePage *page) : owner(page) { }

    void init();
    void relayout();
    // Below the header: the list's room, whole rows or not.
    QRect listArea() const;
    void placeKeyboard();
    void showList();
    void updateHeader();
    void onBack();
    bool listHasFocus() const;
    bool handleKey(int key);

    OrvSettingsTreePage *owner;
    OrvZuHeaderWidget *headerWidget = nullptr;
    OrvListView *listView = nullptr;
    OrvRectDecorator selectionFrame;
    OrvSettingsModel *settingsModel = nullptr;
    OrvZuAlphaNumericKeyboardPanel *keyboardPanel = nullptr;
    QPersistentModelIndex editedIndex;
    QPersistentModelIndex rootIndex;
};

void OrvSettingsTreePagePrivate::init()
{
    listView = createSettingListView(owner);
    listView->setItemRender(Renders::createRender(listView, initListPageRender, QStringLiteral("SettingsTreePageRender")));
    QObject::connect(listView, &OrvAbstractItemView::activated, owner, &OrvSettingsTreePage::onActivated);
    // The frame is held here; the view only draws it.
    listView->setSelectionFrame(&selectionFrame);
    headerWidget = new OrvZuHeaderWidget(owner);
    headerWidget->setObjectName(QStringLiteral("OrvSettingsTreePage_OrvZuHeaderWidget"));
    keyboardPanel = createAlphaNumericKeyboardPanel(owner);
    QObject::connect(keyboardPanel, &OrvZuAlphaNumericKeyboardPanel::inputFinished, owner,
                     &OrvSettingsTreePage::onKeyboardInputFinished);
    // Home and Back close the panel without an answer: the list takes over.
    QObject::connect(keyboardPanel, &OrvZuAlphaNumericKeyboardPanel::closed, owner, [this] {
        editedIndex = QPersistentModelIndex();
        showList();
    });
    owner->setFocusProxy(listView);
    // The list would move its cursor on Left and Right: the page's keys go first.
    listView->installEventFilter(owner);
}

void OrvSettingsTreePagePrivate::relayout()
{
    const QRect contents = owner->contentsRect();
    // As wide as the page, its texts first (the path is elided to that
    // width), then as high as they ask: a path adds a line.
    headerWidget->resize(contents.width(), headerWidget->height());
    updateHeader();
    headerWidget->resize(contents.width(), qMin(headerWidget->sizeHint().height(), contents.height()));
    alignWidget(headerWidget, Qt::AlignTop | Qt::AlignLeft);
    // Under the header, in whole rows: a long level ends on a row's edge,
    // its next row out of sight rather than cut across.
    listView->setGeometry(contents.left(), contents.top() + headerWidget->height(), contents.width(),
                          listView->wholeRowsHeight(listArea().height()));
    placeKeyboard();
}

void OrvSettingsTreePagePrivate::showList()
{
    listView->show();
    setFocusInSubWindow(listView);
}

QRect OrvSettingsTreePagePrivate::listArea() const
{
    const QRect contents = owner->contentsRect();
    return contents.adjusted(0, qMin(headerWidget->height(), contents.height()), 0, 0);
}

void OrvSettingsTreePagePrivate::placeKeyboard()
{
    // Over the list, under the header: the path to the edited value stays
    // in view, none of its lines cut by the panel.
    const QRect area = listArea();
    QRect panel(QPoint(), keyboardPanel->size().boundedTo(area.size()));
    panel.moveCenter(QPoint(owner->contentsRect().center().x(), area.center().y()));
    panel.moveTop(area.top()); // from the first row on: no row cut across
    keyboardPanel->setGeometry(panel);
}

void OrvSettingsTreePagePrivate::updateHeader()
{
    if (!settingsModel)
        return;
    QStringList path;
    QModelIndex at = listView->currentIndex().isValid() ? listView->currentIndex().parent() : listView->rootIndex();
    const QModelIndex top = rootIndex;
    while (at.isValid() && at != top) {
        path.prepend(at.data(Qt::DisplayRole).toString());
        at = at.parent();
    }
    headerWidget->setHeaderText(at.data(Qt::DisplayRole).toString().toUpper());
    // A deep path keeps its nearest levels in view.
    const int room = headerWidget->contentsRect().width();
    headerWidget->setSubHeaderText(room > 0 ? treePagePath(headerWidget->fontMetrics(), path, room)
                                            : path.join(QStringLiteral(" / ")));
}

void OrvSettingsTreePagePrivate::onBack()
{
    const QModelIndex root = listView->rootIndex();
    if (!root.isValid() || root == QModelIndex(rootIndex)) {
        Q_EMIT owner->rootActivated();
        return;
    }
    const QPersistentModelIndex left = root;
    owner->onDeactivated(left);
    const QModelIndex parent = left.parent();
    if (settingsModel)
        settingsModel->refreshChildren(parent);
    const bool correcting = listView->isAutoCorrectionCurrentEnabled();
    listView->setAutoCorrectionCurrentEnabled(false);
    listView->setRootIndex(parent);
    listView->setAutoCorrectionCurrentEnabled(correcting);
    if (left.isValid())
        listView->setCurrentIndex(left);
    updateHeader();
}

bool OrvSettingsTreePagePrivate::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Home:
    case Orv::Key_Back:
        onBack();
        return true;
    case Qt::Key_Right:
        owner->onActivated(listView->currentIndex());
        return true;
    default:
        return false;
    }
}

bool OrvSettingsTreePagePrivate::listHasFocus() const
{
    // The window's focus widget takes the keys even while no window is
    // active (a box without a window manager): the application's focus is
    // no test for it.
    return listView->window()->focusWidget() == listView && !keyboardPanel->isVisible();
}

OrvSettingsTreePage::OrvSettingsTreePage(QWidget *parent) : QWidget(parent), d(new OrvSettingsTreePagePrivate(this))
{
    setObjectName(QStringLiteral("OrvSettingsTreePage"));
    d->init();
}

OrvSettingsTreePage::~OrvSettingsTreePage()
{
    // The view must not draw a frame that goes before it.
    d->listView->setSelectionFrame(nullptr);
    delete d;
}

void OrvSettingsTreePage::setSettingsModel(OrvSettingsModel *model)
{
    d->settingsModel = model;
    d->listView->setModel(model);
}

bool OrvSettingsTreePage::setRootIndex(const QModelIndex &index)
{
    if (!d->settingsModel || !d->settingsModel->activate(index))
        return false;
    d->rootIndex = index;
    d->listView->setRootIndex(index);
    d->listView->setCurrentIndex(d->settingsModel->index(0, 0, index));
    d->updateHeader();
    return true;
}

OrvListView *OrvSettingsTreePage::listView() const
{
    return d->listView;
}

OrvZuHeaderWidget *OrvSettingsTreePage::headerWidget() const
{
    return d->headerWidget;
}

OrvZuAlphaNumericKeyboardPanel *OrvSettingsTreePage::keyboardPanel() const
{
    return d->keyboardPanel;
}

void OrvSettingsTreePage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter, this);
}

void OrvSettingsTreePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

bool OrvSettingsTreePage::event(QEvent *event)
{
    // The header asks for another height when the path appears or goes.
    if (event->type() == QEvent::LayoutRequest
        && d->headerWidget->height() != qMin(d->headerWidget->sizeHint().height(), contentsRect().height()))
        d->relayout();
    return QWidget::event(event);
}

void OrvSettingsTreePage::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvSettingsTreePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->updateHeader();
    QWidget::changeEvent(event);
}

void OrvSettingsTreePage::keyPressEvent(QKeyEvent *event)
{
    if (!d->listHasFocus() || !d->handleKey(event->key()))
        event->ignore();
}

bool OrvSettingsTreePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->listView && event->type() == QEvent::KeyPress && d->listHasFocus())
        return d->handleKey(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void OrvSettingsTreePage::onActivated(const QModelIndex &index)
{
    if (!index.isValid() || !d->settingsModel)
        return;
    const QPersistentModelIndex item = index;
    // The module may fill the item's children now.
    Q_EMIT itemActivated(item);
    if (!item.isValid() || !d->settingsModel->activate(item))
        return;
    const QModelIndex firstChild = d->settingsModel->index(0, 0, item);
    if (firstChild.isValid()) {
        d->settingsModel->refreshChildren(item);
        d->listView->setRootIndex(item);
        d->listView->setCurrentIndex(d->settingsModel->index(0, 0, item));
        d->updateHeader();
        return;
    }
    const QVariant editValue = item.data(OrvSettingsModel::EditValueRole);
    if (!editValue.isValid()) {
        d->settingsModel->setData(item, QVariant(), Qt::EditRole);
        d->listView->update();
        return;
    }
    d->editedIndex = item;
    const bool password = item.data(OrvSettingsModel::PasswordModeRole).toInt() != 0;
    d->keyboardPanel->setText(editValue.toString());
    d->keyboardPanel->setTitleText(item.data(Qt::DisplayRole).toString());
    d->keyboardPanel->setEnabledButtonGroups(
        OrvKeyboardButton::ButtonGroups(int(item.data(OrvSettingsModel::KeyboardButtonGroupsRole).toUInt())));
    const uint groups = item.data(OrvSettingsModel::KeyboardButtonGroupsRole).toUInt();
    // Digit entry (digits and backspace) opens on the digits.
    d->keyboardPanel->setCurrentLayout(groups == TreePageDigitGroups ? OrvZuKeyboardController::Digits
                                                                     : OrvZuKeyboardController::EnglishSmall);
    d->keyboardPanel->setPasswordMode(password);
    d->keyboardPanel->setMaximumInputTextLength(password ? TreePagePasswordLength : TreePageTextLength);
    d->relayout();
    // The panel stands where the rows are: they go while it is open, rather
    // than show cut at its sides.
    d->listView->hide();
    d->keyboardPanel->open();
    d->placeKeyboard();
}

void OrvSettingsTreePage::onDeactivated(const QModelIndex &index)
{
    const QPersistentModelIndex item = index;
    Q_EMIT itemDeactivated(item);
    if (d->settingsModel && item.isValid())
        d->settingsModel->deactivate(item);
}

void OrvSettingsTreePage::onKeyboardInputFinished(const QString &text)
{
    if (!d->settingsModel || !d->editedIndex.isValid())
        return;
    if (!d->settingsModel->setData(d->editedIndex, text, Qt::EditRole)) {
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
            engine->addNotification(QCoreApplication::translate("OrvSettingsTreePage", "INPUT_ERROR"),
                                    d->settingsModel->lastEditError());
        return;
    }
    const QPersistentModelIndex edited = d->editedIndex;
    d->editedIndex = QPersistentModelIndex();
    d->keyboardPanel->hide();
    d->showList();
    d->listView->update();
    Q_EMIT itemEdited(edited);
}

#include "moc_orvsettingstreepage.cpp"
