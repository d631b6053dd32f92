#include "services/orvzucontactselectormodule.h"

#include "services/orvcontactmodel.h"

#include "contactrig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/orvzucontactselectorwidget.h"

#include <QtCore/QLocale>
#include <QtCore/QStringListModel>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

// The screen that activated the selector for a result.
class ContactReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QPersistentModelIndex> chosen;
    QStringList ids;

public Q_SLOTS:
    void onContactChosen(const QModelIndex &index)
    {
        chosen.append(index);
        ids.append(index.data(OrvContactModel::ContactIdRole).toString());
    }
};

class tst_OrvZuContactSelectorModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void result_data();
    void result();

private:
    void press(int key);

    std::unique_ptr<ContactRig> m_rig;
    std::unique_ptr<QWidget> m_host;
    OrvZuContactSelectorModule *m_module = nullptr;
};

void tst_OrvZuContactSelectorModule::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void tst_OrvZuContactSelectorModule::init()
{
    m_rig = std::make_unique<ContactRig>();
    QVERIFY(m_rig->start());
    m_rig->serveFriends({{{"id", "f1"}, {"profileId", "3"}, {"nickName", "Вера"}, {"name", "Вера"}},
                         {{"id", "f2"}, {"profileId", "4"}, {"name", "Алексей Константинопольский"}},
                         {{"id", "f3"}, {"profileId", "6"}, {"name", "42"}}});
    m_rig->social->onCurrentProfileChanged();
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->social->userHasFriends(16), 20000);
    m_host = std::make_unique<QWidget>();
    m_host->resize(1280, 720);
    m_module = new OrvZuContactSelectorModule(m_rig->social.get(), m_host.get());
    m_module->initView(m_host.get());
    m_module->view()->setGeometry(340, 110, 600, 500);
    m_module->view()->show();
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
}

void tst_OrvZuContactSelectorModule::cleanup()
{
    m_host.reset();
    m_module = nullptr;
    m_rig.reset();
}

void tst_OrvZuContactSelectorModule::press(int key)
{
    QWindow *window = m_host->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                          Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                          key, Qt::NoModifier);
}

void tst_OrvZuContactSelectorModule::result_data()
{
    QTest::addColumn<QString>("letter"); // chosen in the alphabet first; empty: none
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("callback");
    QTest::addColumn<QString>("contactId"); // empty: an invalid index

    QTest::newRow("OK on the first") << QString() << QList<int>{Qt::Key_Return} << true << "6";
    QTest::newRow("OK on the second") << QString() << QList<int>{Qt::Key_Down, Qt::Key_Return} << true << "4";
    QTest::newRow("back") << QString() << QList<int>{Qt::Key_Down, int(Orv::Key_Back)} << true << QString();
    QTest::newRow("home") << QString() << QList<int>{Qt::Key_Home} << true << QString();
    QTest::newRow("no callback") << QString() << QList<int>{Qt::Key_Return} << false << QString();
    QTest::newRow("letter") << QString::fromUtf8("В") << QList<int>{Qt::Key_Return} << true << "3";
    QTest::newRow("digits") << "123" << QList<int>{Qt::Key_Return} << true << "6";
    QTest::newRow("letter without contacts") << "Z" << QList<int>{Qt::Key_Return} << true << QString();
}

void tst_OrvZuContactSelectorModule::result()
{
    QFETCH(QString, letter);
    QFETCH(QList<int>, keys);
    QFETCH(bool, callback);
    QFETCH(QString, contactId);
    ContactReceiver receiver;
    if (callback)
        m_module->setCallbackForResult(OrvCallback(&receiver, "onContactChosen"));
    QSignalSpy exits(m_module, &OrvApplicationModule::exit);
    m_module->activate();
    OrvZuContactSelectorWidget *selector = m_module->selector();
    QCOMPARE(customAlignment(selector), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(m_module->contactModel()->rowCount(), 3);
    QVERIFY(selector->contactListView()->hasFocus());
    if (!letter.isEmpty()) {
        QStringListModel letters({letter});
        m_module->onAlphabeticCategorySelected(letters.index(0));
    }
    for (int key : keys)
        press(key);

    QCOMPARE(exits.size(), 1);
    QCOMPARE(receiver.chosen.size(), callback ? 1 : 0);
    if (!callback)
        return;
    QCOMPARE(receiver.chosen.first().isValid(), !contactId.isEmpty());
    QCOMPARE(receiver.ids.first(), contactId);
}

QTEST_MAIN(tst_OrvZuContactSelectorModule)
#include "tst_orvzucontactselectormodule.moc"
