#include "core/orvapplication.h"
#include "imagetesthelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorage_p.h"
#include "toolkit/orvsdpviewscontext.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <QTest>

class tst_OrvViewsContext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void remoteControlSuspension()
    {
        OrvSDPViewsContext context;
        QVERIFY(!context.isRCUSuspended());
        context.suspendRCU();
        QVERIFY(OrvApplication::instance()->isRCUSuspended());
        QVERIFY(context.isRCUSuspended());
        context.resumeRCU();
        QTRY_VERIFY(!context.isRCUSuspended());
        // Whoever suspended the input, the context reports it.
        OrvApplication::instance()->suspendRCU();
        QVERIFY(context.isRCUSuspended());
        OrvApplication::instance()->resumeRCU();
        QTRY_VERIFY(!context.isRCUSuspended());
    }

    void animationLockAndResources()
    {
        OrvSDPViewsContext context;
        context.lockAnimation();
        QVERIFY(OrvAnimationLock::instance()->isLocked());
        context.unlockAnimation();
        QVERIFY(!OrvAnimationLock::instance()->isLocked());

        QTemporaryDir dir;
        const QString path = dir.filePath("a.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodedImage(QSize(4, 4), "PNG"));
        file.close();
        QWidget widget;
        QWidget other;
        context.releaseResources(&widget); // nothing pending: nothing happens
        QStringList log;
        OrvImageStorage *storage = OrvImageStorage::instance();
        storage->getImageFromFile(path, OrvImageRequest::Builder().listener(new RecordingListener("w", &log, &widget)).build());
        storage->getImageFromFile(path, OrvImageRequest::Builder().listener(new RecordingListener("o", &log, &other)).build());
        context.releaseResources(&widget);
        QCOMPARE(OrvImageStoragePrivate::get(storage)->requests.value(path).size(), 1);
        QTRY_COMPARE(log, QStringList{"o:ready"});
    }

    void globalContext()
    {
        QVERIFY(!OrvAbstractItemView::context());
        initGlobalViewsContext();
        QVERIFY(OrvAbstractItemView::context());
        QCOMPARE(OrvAbstractItemView::context()->parent(), OrvApplication::instance());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_OrvViewsContext test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvviewscontext.moc"
