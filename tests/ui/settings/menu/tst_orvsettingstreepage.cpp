// The tree page over the settings model: levels, header, Back, Right and
// the keyboard, with keys through the window system.
#include "core/orvkeycodes.h"
#include "settings/menu/orvsettingstreepage.h"
#include "settings/system/intvalidator.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "settingsmenurig.h"
#include "windowkeys.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace {

QStringList treePageTitles(const QSignalSpy &spy)
{
    QStringList titles;
    for (const QList<QVariant> &call : spy)
        titles << call.at(0).toModelIndex().data().toString();
    return titles;
}

} // namespace

class tst_OrvSettingsTreePage : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsMenuRig> rig;
    std::unique_ptr<QWidget> window;
    OrvSettingsTreePage *page = nullptr;

    void open(const QStringList &entry)
    {
        window.reset(new QWidget);
        window->resize(1280, 720);
        // A screen of its own, as the settings widget is.
        auto *screen = new QWidget(window.get(), Qt::SubWindow);
        screen->setGeometry(window->rect());
        page = new OrvSettingsTreePage(screen);
        page->setGeometry(100, 50, 1000, 600);
        page->setSettingsModel(rig->model.get());
        QVERIFY(page->setRootIndex(rig->find(entry)));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        page->setFocus();
        QVERIFY(page->listView()->hasFocus());
    }
    void press(int key) { WindowKeys::press(window.get(), key); }
    // Title and path each whole in the header, one under the other, the
    // list under both.
    bool headerLinesApart() const
    {
        const OrvZuHeaderWidget *header = page->headerWidget();
        QList<const QLabel *> lines;
        for (const QLabel *label : header->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                lines << label;
        }
        if (lines.size() != 2 || lines[0]->geometry().intersects(lines[1]->geometry()))
            return false;
        for (const QLabel *line : lines) {
            if (!header->rect().contains(line->geometry()) || line->height() < line->sizeHint().height())
                return false;
        }
        return page->listView()->geometry().top() > header->geometry().bottom();
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SettingsMenuRig(TestSettingsStb::desktopOutputs()));
        rig->makeModel();
    }
    void cleanup()
    {
        window.reset();
        rig.reset();
    }

    void levelsAndHeader()
    {
        open({"SYSTEM_SETTINGS"});
        QCOMPARE(page->headerWidget()->headerText(), QStringLiteral("SYSTEM_SETTINGS"));
        QCOMPARE(page->headerWidget()->subHeaderText(), QString());
        QCOMPARE(page->listView()->currentIndex(), rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT"}));
        QSignalSpy activated(page, &OrvSettingsTreePage::itemActivated);
        press(Qt::Key_Return);
        QCOMPARE(page->listView()->rootIndex(), rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT"}));
        QCOMPARE(page->headerWidget()->subHeaderText(), QStringLiteral("VIDEO_OUTPUT"));
        // The path takes a line of its own: the title stays whole above it.
        QTRY_VERIFY(headerLinesApart());
        press(Qt::Key_Down);
        QCOMPARE(page->listView()->currentIndex(), rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"}));
        press(Qt::Key_Right); // opens like OK
        QCOMPARE(page->headerWidget()->subHeaderText(), QStringLiteral("VIDEO_OUTPUT / RESOLUTION"));
        QCOMPARE(page->headerWidget()->headerText(), QStringLiteral("SYSTEM_SETTINGS"));
        QCOMPARE(treePageTitles(activated), (QStringList{"VIDEO_OUTPUT", "RESOLUTION"}));
    }

    void backClimbs_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Back") << int(Orv::Key_Back);
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Home") << int(Qt::Key_Home);
    }
    void backClimbs()
    {
        QFETCH(int, key);
        open({"SYSTEM_SETTINGS"});
        press(Qt::Key_Return);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QSignalSpy deactivated(page, &OrvSettingsTreePage::itemDeactivated);
        QSignalSpy root(page, &OrvSettingsTreePage::rootActivated);
        press(key);
        QCOMPARE(treePageTitles(deactivated), QStringList{"RESOLUTION"});
        QCOMPARE(page->listView()->currentIndex(), rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"}));
        QCOMPARE(page->headerWidget()->subHeaderText(), QStringLiteral("VIDEO_OUTPUT"));
        press(key);
        QCOMPARE(treePageTitles(deactivated), (QStringList{"RESOLUTION", "VIDEO_OUTPUT"}));
        QCOMPARE(page->headerWidget()->subHeaderText(), QString());
        QCOMPARE(root.count(), 0);
        // On the entry's own level Back leaves the page and leaves nothing.
        press(key);
        QCOMPARE(root.count(), 1);
        QCOMPARE(deactivated.count(), 2);
    }

    // A level longer than the page ends on a row's edge, at every height.
    void longLevelShowsWholeRows_data()
    {
        QTest::addColumn<int>("pageHeight");
        for (int height : {600, 577, 433, 250})
            QTest::addRow("%d", height) << height;
    }
    void longLevelShowsWholeRows()
    {
        QFETCH(int, pageHeight);
        MenuItemBase *root = rig->model->itemForIndex(QModelIndex());
        auto *parent = new MenuItemBase(QStringLiteral("LONG_PAGE"));
        rig->model->insertItem(root, int(root->children.size()), parent);
        for (int i = 0; i < 30; ++i)
            parent->appendRow(new SimpleMenuItem(QStringLiteral("ROW_%1").arg(i)));
        open({"LONG_PAGE"});
        page->resize(page->width(), pageHeight);
        OrvListView *list = page->listView();
        QVERIFY(list->geometry().top() >= page->headerWidget()->geometry().bottom());
        QVERIFY(page->contentsRect().contains(list->geometry()));
        const QRect shown = list->contentsRect();
        int whole = 0;
        for (int row = 0; row < 30; ++row) {
            const QRect item = list->visualRect(rig->model->index(row, 0, rig->find({"LONG_PAGE"})));
            if (!item.intersects(shown))
                continue;
            QVERIFY2(shown.contains(item), qPrintable(QStringLiteral("row %1 cut").arg(row)));
            ++whole;
        }
        QVERIFY(whole > 0);
        // The list scrolls on: the row after the last whole one comes in whole.
        for (int i = 0; i < whole; ++i)
            press(Qt::Key_Down);
        const QRect next = list->visualRect(list->currentIndex());
        QVERIFY2(shown.contains(next),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(next.x()).arg(next.y()).arg(next.width()).arg(next.height())));
    }

    // A path wider than the header gives up its far levels whole, behind
    // a leading "…"; the nearest level, itself too long, keeps its start.
    void deepPathKeepsWholeLevels_data()
    {
        QTest::addColumn<int>("spare");
        QTest::addColumn<QString>("path");
        const QString cut = QString(QChar(0x2026)) + QStringLiteral(" / ");
        QTest::newRow("room for the two nearest") << 0 << cut + QStringLiteral("SECOND_LEVEL_NAME / THIRD_LEVEL");
        QTest::newRow("room for the nearest") << -4 << cut + QStringLiteral("THIRD_LEVEL");
    }
    void deepPathKeepsWholeLevels()
    {
        QFETCH(int, spare);
        QFETCH(QString, path);
        MenuItemBase *root = rig->model->itemForIndex(QModelIndex());
        auto *deep = new MenuItemBase(QStringLiteral("DEEP_PAGE"));
        rig->model->insertItem(root, int(root->children.size()), deep);
        auto *first = new MenuItemBase(QStringLiteral("FIRST_LEVEL_WITH_A_LONG_NAME"));
        auto *second = new MenuItemBase(QStringLiteral("SECOND_LEVEL_NAME"));
        auto *third = new MenuItemBase(QStringLiteral("THIRD_LEVEL"));
        deep->appendRow(first);
        first->appendRow(second);
        second->appendRow(third);
        third->appendRow(new SimpleMenuItem(QStringLiteral("LEAF")));
        open({"DEEP_PAGE"});
        OrvZuHeaderWidget *header = page->headerWidget();
        const QFontMetrics metrics = header->fontMetrics();
        const QString twoLevels = QString(QChar(0x2026)) + QStringLiteral(" / SECOND_LEVEL_NAME / THIRD_LEVEL");
        // The header as wide as the two nearest levels, or a little less.
        const int frame = page->width() - header->contentsRect().width();
        page->resize(frame + metrics.horizontalAdvance(twoLevels) + spare, page->height());
        for (int level = 0; level < 3; ++level)
            press(Qt::Key_Return);
        QCOMPARE(page->listView()->rootIndex().data().toString(), QStringLiteral("THIRD_LEVEL"));
        QCOMPARE(header->subHeaderText(), path);
        QVERIFY(metrics.horizontalAdvance(header->subHeaderText()) <= header->contentsRect().width());
    }

    void keysThePageDoesNotUseGoOn()
    {
        open({"SYSTEM_SETTINGS"});
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &event);
        QVERIFY(!event.isAccepted());
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &digit);
        QVERIFY(!digit.isAccepted());
    }

    void keyboard_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("password") << true << 4;
        QTest::newRow("text") << false << 100;
    }
    void keyboard()
    {
        QFETCH(bool, password);
        QFETCH(int, maxLength);
        MenuItemBase *root = rig->model->itemForIndex(QModelIndex());
        auto *parent = new MenuItemBase(QStringLiteral("TEST_PAGE"));
        rig->model->insertItem(root, int(root->children.size()), parent);
        auto *value = new EditableSimpleMenuItem(QStringLiteral("QUOTA"), 27);
        value->value = QStringLiteral("5");
        value->validator = new Zu::IntValidator(0, 10);
        if (password)
            value->flags |= MenuItemBase::PasswordInput;
        parent->appendRow(value);
        open({"TEST_PAGE"});
        OrvZuAlphaNumericKeyboardPanel *panel = page->keyboardPanel();
        QSignalSpy edited(page, &OrvSettingsTreePage::itemEdited);
        press(Qt::Key_Return);
        QVERIFY(panel->isVisible());
        // No row shows cut at the panel's sides: the list waits under it.
        QVERIFY(!page->listView()->isVisible());
        QCOMPARE(panel->lineEdit()->maxLength(), maxLength);
        QCOMPARE(panel->titleText(), QStringLiteral("QUOTA"));
        QCOMPARE(panel->text(), QStringLiteral("5"));

        // Refused input keeps the keyboard open and says why.
        Q_EMIT panel->inputFinished(QStringLiteral("11"));
        QVERIFY(panel->isVisible());
        QCOMPARE(edited.count(), 0);
        const OrvNotification *error = rig->notifications.queue.isEmpty() ? nullptr : rig->notifications.queue.last();
        const OrvNotificationPtr queued =
            rig->notifications.notifications().isEmpty() ? OrvNotificationPtr() : rig->notifications.notifications().last();
        QVERIFY(error || queued);
        QCOMPARE(error ? error->header() : queued->header(), QStringLiteral("INPUT_ERROR"));

        Q_EMIT panel->inputFinished(QStringLiteral("7"));
        QVERIFY(!panel->isVisible());
        QCOMPARE(edited.count(), 1);
        QCOMPARE(value->value, QStringLiteral("7"));
        QVERIFY(page->listView()->isVisible());
        QVERIFY(page->listView()->hasFocus());

        // Back closes the panel without an answer: the list is back, focused.
        press(Qt::Key_Return);
        QVERIFY(panel->isVisible());
        QVERIFY(!page->listView()->isVisible());
        press(Orv::Key_Back);
        QVERIFY(!panel->isVisible());
        QCOMPARE(value->value, QStringLiteral("7"));
        QVERIFY(page->listView()->isVisible());
        QVERIFY(page->listView()->hasFocus());
    }

    // On a short page the keyboard's keys grow shorter: every key whole
    // inside the panel, the panel inside the page under its header.
    void keyboardKeysWholeOnAShortPage_data()
    {
        QTest::addColumn<int>("pageHeight");
        for (int height : {600, 400, 330})
            QTest::addRow("%d", height) << height;
    }
    void keyboardKeysWholeOnAShortPage()
    {
        QFETCH(int, pageHeight);
        MenuItemBase *root = rig->model->itemForIndex(QModelIndex());
        auto *parent = new MenuItemBase(QStringLiteral("TEST_PAGE"));
        rig->model->insertItem(root, int(root->children.size()), parent);
        auto *value = new EditableSimpleMenuItem(QStringLiteral("QUOTA"), 27);
        value->value = QStringLiteral("5");
        value->keyboardButtonGroups = 36;
        parent->appendRow(value);
        open({"TEST_PAGE"});
        page->resize(page->width(), pageHeight);
        OrvZuAlphaNumericKeyboardPanel *panel = page->keyboardPanel();
        // Keys as tall as the program's.
        panel->keyboard()->setButtonHeight(60);
        panel->keyboard()->setButtonSpacing(10);
        press(Qt::Key_Return);
        QVERIFY(panel->isVisible());
        QVERIFY(page->contentsRect().contains(panel->geometry()));
        QVERIFY(panel->y() > page->headerWidget()->geometry().bottom());
        const OrvKeyboard *keys = panel->keyboard();
        QTRY_VERIFY(panel->rect().contains(keys->geometry()));
        QVERIFY(!keys->buttonItems().isEmpty());
        for (const ButtonItem &item : keys->buttonItems()) {
            const QRect key(keys->mapTo(panel, item.rect.topLeft()), item.rect.size());
            QVERIFY2(panel->contentsRect().contains(key), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6")
                                                                         .arg(item.button.text())
                                                                         .arg(key.x())
                                                                         .arg(key.y())
                                                                         .arg(key.width())
                                                                         .arg(key.height())
                                                                         .arg(panel->height())));
        }
    }
};

QTEST_MAIN(tst_OrvSettingsTreePage)
#include "tst_orvsettingstreepage.moc"
