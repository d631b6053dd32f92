#include "catalogue/views/accountviewfactory.h"

#include "catalogue/listitemlayouts.h"
#include "catalogue/messagelayouts.h"
#include "catalogue/servicelayouts.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/newsdetailwindow.h"
#include "tvscreens/widgets/orvzuugcdetailswindow.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzumessagedetailswindow.h"
#include "widgets/windows/orvzuquestionarywidget.h"

#include <QtCore/QMargins>
#include <QtCore/QVariant>
#include <QtGui/QColor>

namespace {

const int AccountViewCentred = int(Qt::AlignCenter);
const QMargins AccountViewLanguageMargins(30, 100, 30, 100);
const int AccountViewNewsFrameWidth = 5;

// Role of the text each window shows below its header.
const int AccountViewServiceTextRole = 33;
const int AccountViewNotificationTextRole = 34;
const int AccountViewBannerTextRole = 32;
const int AccountViewNewsTextRole = 35;

void accountViewFill(QWidget *widget, QPalette::ColorRole role)
{
    widget->setBackgroundRole(role);
    widget->setAutoFillBackground(true);
}

void accountViewSetDetail(OrvZuContentFrame *frame, QWidget *detailWidget)
{
    if (detailWidget)
        frame->setDetailWidget(detailWidget);
}

} // namespace

OrvTextBrowserWindow *createServiceDetailWidget(QWidget *parent)
{
    auto *window = new OrvTextBrowserWindow(parent);
    window->setTextWidgetObjectName(QStringLiteral("ServiceDetailWidget_TextBrowser"));
    window->setObjectName(QStringLiteral("ServiceDetailWidget"));
    accountViewFill(window, QPalette::Shadow);
    window->setDynamicLayout(true);
    window->setButtonMode(OrvButtonBox::Mode_TextForSelected);
    // A card beside a list on the small screen has no room for a row of long captions.
    window->setButtonsStackedWhenNarrow(true);
    window->setRender(Renders::createRender(window, initServiceDetailsRender, QStringLiteral("ServiceDetailsRender")));
    window->setTextRole(AccountViewServiceTextRole);
    // The logo sits above the name; the description runs below both.
    window->setAreaForRenderItem(QStringLiteral("name"), Qt::AlignTop);
    window->setAreaForRenderItem(QStringLiteral("image"), Qt::AlignTop);
    return window;
}

OrvTextBrowserWindow *createNotificationDetailsWindow(QWidget *parent)
{
    auto *window = new OrvTextBrowserWindow(parent);
    window->setTextWidgetObjectName(QStringLiteral("NotificationDetailsWindow_TextBrowser"));
    window->setObjectName(QStringLiteral("NotificationDetailsWindow"));
    accountViewFill(window, QPalette::Shadow);
    window->setRender(
        Renders::createRender(window, initNotificationDetailsRender, QStringLiteral("NotificationDetailsRender")));
    window->setTextRole(AccountViewNotificationTextRole);
    window->setAreaForRenderItem(QStringLiteral("name"), Qt::AlignTop);
    return window;
}

OrvTextBrowserWindow *createPopupBannerWindow(QWidget *parent, const QString &layoutName)
{
    auto *window = new OrvTextBrowserWindow(parent);
    window->setTextWidgetObjectName(QStringLiteral("PopupBannerWindow_TextBrowser"));
    // Named after its text widget, so the style files can reach it.
    window->setObjectName(QStringLiteral("PopupBannerWindow"));
    accountViewFill(window, QPalette::Shadow);
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    setCustomAlignment(window, Qt::AlignCenter);
    window->setRender(Renders::createRender(window, initPopupBannerRender, layoutName));
    window->setTextRole(AccountViewBannerTextRole);
    // The captions stand in the middle of their buttons, the buttons and the
    // offer's text under the middle of the title and the picture.
    window->setButtonAlignment(Qt::AlignCenter);
    window->setButtonRowAlignment(Qt::AlignHCenter);
    window->setTextAlignment(Qt::AlignHCenter);
    window->setAreaForRenderItem(QStringLiteral("image"), Qt::AlignTop);
    // The text follows the picture as drawn, known once it arrives.
    window->setDynamicLayout(true);
    return window;
}

OrvTextBrowserWindow *createLangSelectorWindow(QWidget *parent)
{
    OrvTextBrowserWindow *window = createOfferWindow(parent);
    window->setContentsMargins(AccountViewLanguageMargins);
    setCustomAlignment(window, Qt::AlignCenter);
    return window;
}

OrvZuUGCDetailswindow *createUGCDetailsWindow(QWidget *parent)
{
    auto *window = new OrvZuUGCDetailswindow(parent);
    prepareDetailsWindow(window);
    return window;
}

OrvZuMessageDetailsWindow *createMessageDetailsWindow(QWidget *parent)
{
    auto *window = new OrvZuMessageDetailsWindow(parent);
    prepareDetailsWindow(window);
    window->setProperty("custom_alignment", AccountViewCentred);
    return window;
}

Zu::NewsDetailWindow *createNewsDetailWindow(QWidget *parent, const QString &objectName)
{
    auto *window = new Zu::NewsDetailWindow(parent);
    window->setObjectName(objectName);
    window->setRenderName(QStringLiteral("NewsHeaderRender"));
    window->setRenderInitFunction(initNewsHeaderRender);
    window->setTextRole(AccountViewNewsTextRole);
    window->setDecoration(createFrame(AccountViewNewsFrameWidth, QPalette::Mid));
    accountViewFill(window, QPalette::Window);
    setColor(window, QPalette::Window, QColor(Qt::black));
    return window;
}

OrvZuContentInfoFrame *createMessageView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame =
        createContentInfoFrame(parent, initMessageListRender, QStringLiteral("MessageListRender"),
                               initMessageInfoRender, QStringLiteral("MessageInfoRender"));
    accountViewSetDetail(frame, detailWidget);
    return frame;
}

OrvZuContentFrame *createNotificationView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentFrame *frame =
        createContentListFrame(parent, initNotificationFeedRender, QStringLiteral("NotificationFeedRender"));
    accountViewSetDetail(frame, detailWidget);
    return frame;
}

OrvZuContentInfoFrame *createQuestionaryView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame =
        createContentInfoFrame(parent, initQuestionaryFormRender, QStringLiteral("QuestionaryFormRender"));
    accountViewSetDetail(frame, detailWidget);
    return frame;
}

OrvZuContentFrame *createNewsFrame(QWidget *parent)
{
    OrvZuContentFrame *frame = createContentListFrame(parent, initNewsFeedRender, QStringLiteral("NewsFeedRender"));
    // The style keeps the stories apart; each row as tall as its title
    // and its start of the story.
    frame->listView()->setObjectName(QStringLiteral("NewsFeedList"));
    frame->setUniformItemSizes(false);
    // Stories differ in height: scrolling keeps no part of a neighbour in
    // sight, so a list that ends on a whole story stays so.
    frame->setAutoScrollMargin(0);
    Zu::NewsDetailWindow *detail = createNewsDetailWindow(parent, QStringLiteral("NewsDetailWindow"));
    frame->setDetailWidget(detail);
    // The frame takes its detail widget in; the news screens place the
    // window beside the list, so it goes back to the frame's parent.
    detail->setParent(parent);
    detail->hide();
    return frame;
}

OrvZuContentFrame *createPurchaseHistoryView(QWidget *parent)
{
    auto *frame = new OrvZuContentFrame(parent);
    frame->setViewRender(createPurchaseHistoryRender(frame));
    // Styled apart: a purchase's lines stand clear of the next one's.
    frame->listView()->setObjectName(QStringLiteral("PurchaseHistoryList"));
    frame->setFetchMoreEnabled(true);
    // A month's heading and a purchase without a gift line are as high as
    // their own lines.
    frame->setUniformItemSizes(false);
    return frame;
}

OrvZuContentInfoFrame *createBillsView(QWidget *parent)
{
    auto *frame = new OrvZuContentInfoFrame(parent);
    frame->setViewRender(createBillRender(frame));
    return frame;
}

OrvZuQuestionaryWidget *createQuestionaryWidget(QWidget *parent)
{
    auto *widget = new OrvZuQuestionaryWidget(parent);
    accountViewFill(widget, QPalette::Shadow);
    widget->setProperty("custom_alignment", AccountViewCentred);
    return widget;
}
