#include "settings/system/orvzunetworksettingswidget.h"

#include "catalogue/menulayouts.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvwifilistmodel.h"
#include "settings/system/orvwifilogindialog.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"
#include "widgets/windows/orvmenucontroller.h"
#include "widgets/windows/orvmenuitem.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QPainter>

class OrvZuNetworkSettingsWidgetPrivate
{
public:
    explicit OrvZuNetworkSettingsWidgetPrivate(OrvZuNetworkSettingsWidget *widget) : owner(widget) { }

    void init();
    void relayout();
    void retranslate();

    OrvZuNetworkSettingsWidget *owner;
    OrvListView *menuView = nullptr;
    OrvListView *wifiView = nullptr;
    OrvRectDecorator selectionFrame;
    OrvMenuController *menuController = nullptr;
    // On the top-level window, which may delete it first.
    QPointer<OrvWiFiLoginDialog> wifiDialog;
    OrvZuHeaderWidget *header = nullptr;
    QSize pageSize;
};

void OrvZuNetworkSettingsWidgetPrivate::init()
{
    menuView = createSettingListView(owner);
    menuView->setItemRender(Renders::createRender(menuView, initMenuRender, QStringLiteral("SettingsTreePageRender")));
    menuView->setSelectionFrame(&selectionFrame);
    menuView->setAttribute(Qt::WA_InputMethodEnabled);

    wifiView = createSettingListView(owner);
    wifiView->setItemRender(Renders::createRender(wifiView, initWifiListRender, QStringLiteral("WifiListRender")));
    wifiView->setSelectionFrame(&selectionFrame);
    QObject::connect(wifiView, &OrvAbstractItemView::activated, owner, &OrvZuNetworkSettingsWidget::wifiPointActivated);

    menuController = new OrvMenuController(owner);
    menuController->setView(menuView);

    wifiDialog = new OrvWiFiLoginDialog(owner->window());
    setCustomAlignment(wifiDialog, Qt::AlignCenter);
    wifiDialog->setAutoFillBackground(true);
    wifiDialog->setBackgroundRole(QPalette::Shadow);
    wifiDialog->hide();

    header = new OrvZuHeaderWidget(owner);
    header->setObjectName(QStringLiteral("OrvZuNetworkSettingsWidget_OrvZuHeaderWidget"));
    retranslate();

    owner->setAutoFillBackground(true);
    QPalette palette = owner->palette();
    palette.setColor(QPalette::Window, Qt::black);
    owner->setPalette(palette);
}

void OrvZuNetworkSettingsWidgetPrivate::relayout()
{
    const QRect contents = owner->contentsRect();
    const QSize hint = header->sizeHint();
    header->resize(qMin(hint.width(), contents.width()), hint.height());
    alignWidget(header, Qt::AlignTop | Qt::AlignLeft);
    const QRect lists = contents.adjusted(0, header->height(), 0, 0);
    menuView->setGeometry(lists);
    wifiView->setGeometry(lists);
}

void OrvZuNetworkSettingsWidgetPrivate::retranslate()
{
    header->setHeaderText(OrvZuNetworkSettingsWidget::tr("SYSTEM_SETTINGS").toUpper());
    header->setSubHeaderText(OrvZuNetworkSettingsWidget::tr("NETWORK_SETTINGS"));
}

OrvZuNetworkSettingsWidget::OrvZuNetworkSettingsWidget(QWidget *parent)
    : QWidget(parent, Qt::SubWindow), d(new OrvZuNetworkSettingsWidgetPrivate(this))
{
    setObjectName(QStringLiteral("OrvZuNetworkSettingsWidget"));
    d->init();
}

OrvZuNetworkSettingsWidget::~OrvZuNetworkSettingsWidget()
{
    // The dialog lives on the top-level window, which may outlive this view.
    delete d->wifiDialog;
}

OrvMenuItem *OrvZuNetworkSettingsWidget::menu() const
{
    return d->menuController->menuRoot();
}

void OrvZuNetworkSettingsWidget::setMenu(OrvMenuItem *root, const QVariant &id)
{
    if (id.isValid())
        d->menuController->setMenuRootById(root, id);
    else
        d->menuController->setMenuRoot(root);
}

void OrvZuNetworkSettingsWidget::setWifiListModel(QAbstractItemModel *model)
{
    // The list's signal steps and radio marks are the style's pictures,
    // unless the model's owner chose others.
    if (auto *wifi = qobject_cast<OrvWifiListModel *>(model)) {
        if (wifi->signalImagePath().isEmpty())
            wifi->setSignalImagePath(QStringLiteral(":/style/pix/wifi_signal_%1.png"));
        if (wifi->iconPath().isEmpty())
            wifi->setIconPath(QStringLiteral(":/style/pix/wifi_%1.png"));
    }
    d->wifiView->setModel(model);
}

OrvWiFiLoginDialog *OrvZuNetworkSettingsWidget::wifiDialog() const
{
    return d->wifiDialog;
}

int OrvZuNetworkSettingsWidget::execWifiDialog(const QModelIndex &index)
{
    d->wifiDialog->setWiFiModelIndex(index);
    placeWifiDialog();
    return execDialogWithToolTip(d->wifiDialog);
}

void OrvZuNetworkSettingsWidget::placeWifiDialog()
{
    OrvWiFiLoginDialog *dialog = d->wifiDialog;
    QWidget *area = dialog ? dialog->parentWidget() : nullptr;
    if (!area)
        return;
    QRect rect(QPoint(), QSize(dialog->width(), dialog->sizeHint().height()));
    rect.moveCenter(area->contentsRect().center());
    QAbstractItemModel *model = d->wifiView->model();
    if (d->wifiView->isVisibleTo(area) && model) {
        // Across the list's width, up to the top of the row under the
        // dialog's top, down to the bottom of the row under its bottom: no
        // row shows half its name beside or above the dialog.
        const QRect list(d->wifiView->mapTo(area, QPoint()), d->wifiView->size());
        const QRect firstRow = d->wifiView->visualRect(model->index(0, 0));
        const QRect across(d->wifiView->mapTo(area, firstRow.topLeft()), firstRow.size());
        if (across.width() > rect.width()) {
            rect.setLeft(across.left());
            rect.setRight(across.right());
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            QRect item = d->wifiView->visualRect(model->index(row, 0));
            item = QRect(d->wifiView->mapTo(area, item.topLeft()), item.size()).intersected(list);
            if (item.isEmpty())
                continue;
            if (item.top() < rect.top() && item.bottom() >= rect.top())
                rect.moveTop(item.top());
            if (item.top() <= rect.bottom() && item.bottom() > rect.bottom())
                rect.setBottom(item.bottom());
        }
    }
    dialog->setGeometry(rect);
}

void OrvZuNetworkSettingsWidget::setState(State state)
{
    switch (state) {
    case Menu:
        d->wifiView->hide();
        d->menuView->show();
        setFocusInSubWindow(d->menuView);
        break;
    case WifiList:
        d->menuView->hide();
        d->wifiView->show();
        setFocusInSubWindow(d->wifiView);
        break;
    default:
        d->menuView->hide();
        d->wifiView->hide();
        break;
    }
}

OrvAbstractItemView *OrvZuNetworkSettingsWidget::menuView() const
{
    return d->menuView;
}

OrvAbstractItemView *OrvZuNetworkSettingsWidget::wifiView() const
{
    return d->wifiView;
}

OrvMenuController *OrvZuNetworkSettingsWidget::menuController() const
{
    return d->menuController;
}

OrvZuHeaderWidget *OrvZuNetworkSettingsWidget::header() const
{
    return d->header;
}

QSize OrvZuNetworkSettingsWidget::pageSize() const
{
    return d->pageSize;
}

void OrvZuNetworkSettingsWidget::setPageSize(const QSize &size)
{
    d->pageSize = size;
    updateGeometry();
}

QSize OrvZuNetworkSettingsWidget::sizeHint() const
{
    if (!parentWidget())
        return d->pageSize.isEmpty() ? QWidget::sizeHint() : d->pageSize;
    const QSize room = parentWidget()->contentsRect().size();
    return d->pageSize.isEmpty() ? room : d->pageSize.boundedTo(room);
}

void OrvZuNetworkSettingsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter, this);
}

void OrvZuNetworkSettingsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuNetworkSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        d->relayout();
    }
    QWidget::changeEvent(event);
}

#include "moc_orvzunetworksettingswidget.cpp"
