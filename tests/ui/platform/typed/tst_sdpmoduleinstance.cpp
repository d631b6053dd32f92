#include "platform/typed/sdpmoduleinstance.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtTest/QTest>

namespace {

// A feature module as the platform's are: the last one made is current
// until it goes.
class FeatureModule : public QObject
{
public:
    FeatureModule() { s_current = this; }
    ~FeatureModule() override
    {
        if (s_current == this)
            s_current = nullptr;
    }
    static FeatureModule *instance()
    {
        return Sdp::moduleInstance(s_current.data(), [] {
            ++s_made;
            return new FeatureModule;
        });
    }

    static QPointer<FeatureModule> s_current;
    static int s_made;
};

QPointer<FeatureModule> FeatureModule::s_current;
int FeatureModule::s_made = 0;

} // namespace

class tst_SdpModuleInstance : public QObject
{
    Q_OBJECT

private slots:
    // One made on demand serves every later call, also after another module
    // of the feature came and went; only once it is gone is a new one made.
    void madeOnceWhileItLives()
    {
        FeatureModule *made = FeatureModule::instance();
        QVERIFY(made);
        QCOMPARE(FeatureModule::instance(), made);
        QCOMPARE(FeatureModule::s_made, 1);

        auto *other = new FeatureModule;
        QCOMPARE(FeatureModule::instance(), other);
        delete other;
        QCOMPARE(FeatureModule::instance(), made);
        QCOMPARE(FeatureModule::s_made, 1);

        delete made;
        FeatureModule *again = FeatureModule::instance();
        QVERIFY(again);
        QCOMPARE(FeatureModule::s_made, 2);
    }
};

QTEST_GUILESS_MAIN(tst_SdpModuleInstance)
#include "tst_sdpmoduleinstance.moc"
