#include "settings/menu/orvsettingswidget.h"

#include "catalogue/menulayouts.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingstreepage.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/orvzumenuwindow.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

namespace {

// Time fields only; time and date fields.
const int SettingsWidgetTimeMode = 1;
const int SettingsWidgetDateTimeMode = 3;

// The tree page's share of the screen while no style sizes it.
QSize settingsWidgetTreePageSize(const QSize &screen)
{
    return QSize(screen.width() * 4 / 5, screen.height() * 17 / 20);
}

} // namespace

class OrvSettingsWidgetPrivate
{
public:
    explicit OrvSettingsWidgetPrivate(OrvSettingsWidget *widget) : owner(widget) { }

    void init();
    void relayout();
    void placeDateTimeDialog();
    void sizeStartPageEntries();
    void updateTranslatedText();

    OrvSettingsWidget *owner;
    OrvZuMenuWindow *startPage = nullptr;
    OrvSettingsTreePage *treePage = nullptr;
    OrvZuClockWidget *clockLabel = nullptr;
    OrvZuDateTimeDialog *dateTimeDialog = nullptr;
};

void OrvSettingsWidgetPrivate::init()
{
    clockLabel = createClockLabel(owner);
    startPage = new OrvZuMenuWindow(owner);
    startPage->setObjectName(QStringLiteral("OrvSettingsWidget_StartPage"));
    OrvItemRender *entries = createMenuRender(startPage);
    // A plain list asks the entries' size before any drawing builds the render.
    entries->reInit();
    startPage->setItemRender(entries);
    startPage->setEntriesAsTiles();
    // Home leaves the screen from any entry, not only from the first.
    startPage->listView()->installEventFilter(owner);
    QObject::connect(startPage, &OrvZuMenuWindow::activated, owner, &OrvSettingsWidget::onStartPageActivated);
    treePage = new OrvSettingsTreePage(owner);
    treePage->setAutoFillBackground(true);
    treePage->setBackgroundRole(QPalette::Shadow);
    treePage->hide();
    QObject::connect(treePage, &OrvSettingsTreePage::rootActivated, owner, &OrvSettingsWidget::onTreeWidgetRootActivated);
    QObject::connect(treePage, &OrvSettingsTreePage::itemActivated, owner, &OrvSettingsWidget::itemActivated);
    QObject::connect(treePage, &OrvSettingsTreePage::itemDeactivated, owner, &OrvSettingsWidget::itemDeactivated);
    QObject::connect(treePage, &OrvSettingsTreePage::itemEdited, owner, &OrvSettingsWidget::itemEdited);
    dateTimeDialog = createDateTimeDialog(owner);
    dateTimeDialog->hide();
    owner->setFocusProxy(startPage);
    owner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateTranslatedText();
}

void OrvSettingsWidgetPrivate::relayout()
{
    // Wide enough for the date and the time in the styled font.
    clockLabel->adjustSize();
    customAlignWithMargins(clockLabel);
    resizeToParent(startPage);
    sizeStartPageEntries();
    // The tree page is centred in the safe area under the clock's line.
    const QSize styled = treePage->minimumSize();
    const QRect safe = safeContentsRect(owner);
    const int top = qMax(safe.top(), clockLabel->isHidden() ? safe.top() : clockLabel->geometry().bottom() + 1);
    const QRect room(safe.left(), top, safe.width(), qMax(0, safe.bottom() - top + 1));
    const QSize wanted = styled.isEmpty() ? settingsWidgetTreePageSize(owner->size()) : styled;
    treePage->resize(room.isEmpty() ? wanted : wanted.boundedTo(room.size()));
    if (room.isEmpty())
        alignWidget(treePage, Qt::AlignCenter);
    else
        alignWidget(treePage, Qt::AlignCenter, room);
    if (dateTimeDialog->isVisible())
        placeDateTimeDialog();
    clockLabel->raise();
}

// The icon menu lays its entries out in a cell of the render's size: the
// top-level entries share the row, each at least an icon wide.
void OrvSettingsWidgetPrivate::sizeStartPageEntries()
{
    auto *render = qobject_cast<OrvItemRender *>(startPage->itemRender());
    if (!render)
        return;
    QSize icon = render->property("iconSize").toSize();
    if (!icon.isValid())
        icon = QSize(96, 96);
    QListView *list = startPage->listView();
    const int entries = startPage->model() ? qMax(1, startPage->model()->rowCount()) : 1;
    // The list itself is sized later, by its window's layout.
    const int room = startPage->entriesWidth();
    const int width = qBound(icon.width() + 32, (room - 24) / entries, icon.width() * 3);
    const QFontMetrics metrics(list->font());
    const int height = icon.height() + render->property("imageSpacing").toInt() + render->property("textSpacing").toInt()
                       + 2 * metrics.height() + metrics.descent();
    if (render->property("textLineCount").toInt() <= 0)
        render->setProperty("textLineCount", 2);
    render->setSize(QSize(width, height));
    // Styled properties (the text's line count) are read when it is built,
    // and the plain list never lays the render out: every cell is alike.
    render->reInit();
    OrvRenderOption cell;
    cell.initFrom(list->viewport());
    cell.rect = QRect(QPoint(0, 0), render->size());
    render->relayout(cell);
    list->doItemsLayout();
}

// The dialog is a window of its own: it is placed when it opens. Moving it
// while hidden, from the style pass's relayout, upset that pass.
void OrvSettingsWidgetPrivate::placeDateTimeDialog()
{
    dateTimeDialog->resize(dateTimeDialog->sizeHint().expandedTo(dateTimeDialog->minimumSize()));
    alignWidget(dateTimeDialog, Qt::AlignCenter);
}

void OrvSettingsWidgetPrivate::updateTranslatedText()
{
    startPage->setHeaderText(QCoreApplication::translate("OrvSettingsWidget", "MODULE_HEADER"));
}

OrvSettingsWidget::OrvSettingsWidget(QWidget *parent)
    : QWidget(parent, Qt::SubWindow)
    , d(new OrvSettingsWidgetPrivate(this))
{
    setObjectName(QStringLiteral("OrvSettingsWidget"));
    d->init();
}

OrvSettingsWidget::~OrvSettingsWidget()
{
    delete d;
}

void OrvSettingsWidget::setSettingsModel(OrvSettingsModel *model)
{
    d->startPage->setModel(model);
    d->treePage->setSettingsModel(model);
    d->sizeStartPageEntries();
    if (model)
        connect(model, &OrvSettingsModel::profileMenuRefreshed, this, &OrvSettingsWidget::resetToInitialState,
                Qt::UniqueConnection);
}

bool OrvSettingsWidget::execTimeDialog(QTime *time, const QString &header)
{
    if (!time)
        return false;
    d->dateTimeDialog->setTime(*time);
    d->dateTimeDialog->setHeaderText(header);
    d->dateTimeDialog->setMode(SettingsWidgetTimeMode);
    d->placeDateTimeDialog();
    const int result = d->dateTimeDialog->orv_exec();
    *time = d->dateTimeDialog->time();
    return result != 0;
}

bool OrvSettingsWidget::execDateTimeDialog(QDateTime *dateTime, const QString &header)
{
    if (!dateTime)
        return false;
    d->dateTimeDialog->setDateTime(*dateTime);
    d->dateTimeDialog->setHeaderText(header);
    d->dateTimeDialog->setMode(SettingsWidgetDateTimeMode);
    d->placeDateTimeDialog();
    const int result = d->dateTimeDialog->orv_exec();
    *dateTime = d->dateTimeDialog->dateTime();
    return result != 0;
}

OrvZuMenuWindow *OrvSettingsWidget::startPage() const
{
    return d->startPage;
}

OrvSettingsTreePage *OrvSettingsWidget::treePage() const
{
    return d->treePage;
}

OrvZuDateTimeDialog *OrvSettingsWidget::dateTimeDialog() const
{
    return d->dateTimeDialog;
}

void OrvSettingsWidget::resetToInitialState()
{
    d->treePage->hide();
    d->startPage->show();
    if (!d->startPage->currentIndex().isValid() && d->startPage->model())
        d->startPage->setCurrentIndex(d->startPage->model()->index(0, 0));
    // The focus the hidden tree page had goes to the start page.
    if (QWidget *focused = QApplication::focusWidget(); focused && d->treePage->isAncestorOf(focused))
        setFocusInSubWindow(d->startPage);
}

void OrvSettingsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvSettingsWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d->relayout();
    QWidget::customEvent(event);
}

bool OrvSettingsWidget::event(QEvent *event)
{
    // The clock's text outgrew its place (a new day, another language).
    if (event->type() == QEvent::LayoutRequest && d->clockLabel->width() < d->clockLabel->sizeHint().width())
        d->relayout();
    return QWidget::event(event);
}

void OrvSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->updateTranslatedText();
    QWidget::changeEvent(event);
}

bool OrvSettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Ignored and marked handled, so the key goes on to this widget's
    // parents (and the module) instead of moving the list's cursor.
    if (watched == d->startPage->listView() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Home) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrvSettingsWidget::onStartPageActivated(const QModelIndex &index)
{
    const QPersistentModelIndex entry = index;
    Q_EMIT startPageActivated(entry);
    d->startPage->hide();
    if (entry.isValid() && d->treePage->setRootIndex(entry)) {
        d->treePage->show();
        d->treePage->raise();
        setFocusInSubWindow(d->treePage);
        return;
    }
    d->startPage->show();
    setFocusInSubWindow(d->startPage);
}

void OrvSettingsWidget::onTreeWidgetRootActivated()
{
    d->treePage->hide();
    d->startPage->show();
    setFocusInSubWindow(d->startPage);
}

#include "moc_orvsettingswidget.cpp"
