// Pages of the social networks screen, in the "internet" group: the news of
// every network, a post with its comments, the action panel, the keyboard
// of a new post and a network that is not logged in. The posts come from
// the loopback social-network provider and the platform simulator; the
// program's Russian translation supplies the texts.

#include "gallery.h"

#include "services/orvsocialnetworkpostlistmodel.h"
#include "services/orvzusocialmodule.h"
#include "socialscreenrig.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTextStream>
#include <QtWidgets/QWidget>

#include <functional>

namespace {

using Gallery::Screen;

// One set of networks for the whole run, gone with the application.
class SocialPagesNetworks : public QObject
{
public:
    SocialPagesNetworks() : QObject(qApp), rig(Gallery::simulator()) { }
    SocialScreenRig rig;
    bool started = false;
};

OrvSDPSocialNetworkModule *socialPagesNetworks()
{
    static SocialPagesNetworks *networks = [] {
        auto *made = new SocialPagesNetworks;
        QString error;
        made->started = made->rig.start(&error, false);
        if (!made->started)
            QTextStream(stderr) << "social pages without networks: " << error << Qt::endl;
        return made;
    }();
    return networks->started ? networks->rig.networks.get() : nullptr;
}

// Bounded: a page whose data never comes is drawn as it is.
void socialPagesWaitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(15000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct SocialPage
{
    OrvZuSocialModule *module = nullptr;
    OrvZuCategorizedContentWindow *window = nullptr;
    QAbstractItemModel *news = nullptr;
};

// The screen on the page, activated, with every network's news loaded.
SocialPage socialPagesScreen(QWidget *page)
{
    Gallery::inRussian(page);
    SocialPage screen;
    OrvSDPSocialNetworkModule *networks = socialPagesNetworks();
    if (!networks)
        return screen;
    screen.module = new OrvZuSocialModule(networks, page);
    screen.module->initView(page);
    screen.window = static_cast<OrvZuCategorizedContentWindow *>(screen.module->view());
    screen.window->setGeometry(page->rect());
    screen.window->show();
    screen.module->activate();
    screen.news = screen.window->view(0)->model();
    QAbstractItemModel *news = screen.news;
    socialPagesWaitFor([news] {
        if (news->rowCount() < 5)
            return false;
        for (int row = 0; row < news->rowCount(); ++row) {
            if (news->index(row, 0).data(Qt::DisplayRole).toString().isEmpty())
                return false;
        }
        return true;
    });
    OrvZuCategorizedContentWindow *window = screen.window;
    Gallery::afterStyles([window, page] {
        window->setGeometry(page->rect());
        Gallery::loadListPictures(page);
    });
    return screen;
}

void socialNewsPage(QWidget *page, const Screen &)
{
    SocialPage screen = socialPagesScreen(page);
    if (!screen.module)
        return;
    screen.module->processControllerKey(Qt::Key_Right);
    screen.window->setCurrentContentIndex(screen.news->index(1, 0));
}

void socialActionsPage(QWidget *page, const Screen &)
{
    SocialPage screen = socialPagesScreen(page);
    if (!screen.module)
        return;
    screen.module->processControllerKey(Qt::Key_Right);
    screen.window->setCurrentContentIndex(screen.news->index(1, 0));
    screen.module->processControllerKey(Qt::Key_Right);
}

void socialCommentsPage(QWidget *page, const Screen &)
{
    SocialPage screen = socialPagesScreen(page);
    if (!screen.module)
        return;
    screen.module->processControllerKey(Qt::Key_Right);
    screen.window->setCurrentContentIndex(screen.news->index(1, 0));
    screen.module->processControllerKey(Qt::Key_Return);
    QAbstractItemModel *comments = screen.window->view(1)->model();
    socialPagesWaitFor([comments] { return comments->rowCount() >= 2; });
}

void socialKeyboardPage(QWidget *page, const Screen &)
{
    SocialPage screen = socialPagesScreen(page);
    if (!screen.module)
        return;
    screen.module->processControllerKey(Qt::Key_Right);
    screen.window->setCurrentContentIndex(screen.news->index(1, 0));
    screen.module->processControllerKey(Qt::Key_Right);
    screen.module->processButton(65);
    // Laid out again with the styled keys, as on a styled screen.
    if (auto *keyboard = screen.window->findChild<OrvZuAlphaNumericKeyboardPanel *>())
        Gallery::afterStyles([keyboard] { keyboard->open(); });
}

void socialLoggedOutPage(QWidget *page, const Screen &)
{
    SocialPage screen = socialPagesScreen(page);
    if (!screen.module)
        return;
    QAbstractItemModel *categories = screen.window->categoryModel();
    for (int row = 0; row < categories->rowCount(); ++row) {
        if (categories->index(row, 0).data(OrvZuCategoryPanel::CategoryIdRole).toInt() == 2)
            screen.window->categoryPanel()->setCurrentIndex(categories->index(row, 0));
    }
}

Gallery::GroupPages socialPages()
{
    return {
        {QStringLiteral("internet-social-news"), socialNewsPage},
        {QStringLiteral("internet-social-actions"), socialActionsPage},
        {QStringLiteral("internet-social-comments"), socialCommentsPage},
        {QStringLiteral("internet-social-keyboard"), socialKeyboardPage},
        {QStringLiteral("internet-social-logged-out"), socialLoggedOutPage},
    };
}

const bool socialPagesRegistered = Gallery::registerPageGroup("internet", socialPages);

} // namespace
