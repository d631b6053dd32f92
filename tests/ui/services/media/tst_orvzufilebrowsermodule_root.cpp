// The disk browser on real file systems: an ext4 image filled by mke2fs and
// an NTFS partition written through ntfs-3g, on loop devices mounted by the
// real mass-storage manager. Runs only as root, in a private mount namespace
// entered before the first test.
#include "services/media/orvzufilebrowsermodule.h"

#include "massstorageroot.h"
#include "app/actiondispatcher.h"
#include "mediabrowserrig.h"
#include "testnotificationengine.h"
#include "ugcsourcedouble.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmassstorageadapter.h"
#include "models/orvugcplainfilesystemmodel.h"
#include "services/media/orvzufilebrowser.h"
#include "storage/orvmassstoragemanager.h"
#include "toolkit/orvstatemachine.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

QString g_fileBrowserRootSkip;

const QString FileBrowserRootVideo = QStringLiteral("Film a&b#c%d.mkv");

bool fileBrowserRootWrite(const QString &path, const QByteArray &data = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The tree every file system gets: a video at the top, pictures in a folder.
bool fileBrowserRootFill(const QString &folder)
{
    return QDir().mkpath(folder + QStringLiteral("/Pictures")) && fileBrowserRootWrite(folder + QLatin1Char('/') + FileBrowserRootVideo)
           && fileBrowserRootWrite(folder + QStringLiteral("/song.mp3"))
           && writeMediaPicture(folder + QStringLiteral("/Pictures/pic.png"), 64, 48)
           && writeMediaPicture(folder + QStringLiteral("/Pictures/tall.jpg"), 40, 90);
}

} // namespace

class tst_OrvZuFileBrowserModuleRoot : public QObject
{
    Q_OBJECT

    // Torn down from the window up: the views go before their models, the
    // models before the manager and its mounts.
    struct Rig
    {
        RootRig root;
        std::unique_ptr<OrvMassStorageManagerImpl> manager;
        std::unique_ptr<OrvMassStorageAdapter> adapter;
        std::unique_ptr<OrvMassStorageManager> relay;
        TestNotificationEngine notices;
        UgcSourceDouble uploads;
        std::unique_ptr<OrvZuFileBrowserModule> module;
        std::unique_ptr<QSignalSpy> actions;
        MediaBrowserHost host;

        OrvZuFileBrowser *browser() const { return module->browser(); }
        OrvUgcPlainFileSystemModel *files() const { return module->fileModel(); }
        void press(int key) { WindowKeys::press(browser(), key); }
        QStringList played() const
        {
            QStringList out;
            for (const QList<QVariant> &args : *actions) {
                const QString action = args.at(0).toString();
                const Zu::ParsedAction parsed(action);
                if (parsed.verb() == QLatin1String("play"))
                    out << parsed.value(QStringLiteral("url"));
            }
            return out;
        }
        bool settled() const
        {
            return QTest::qWaitFor([this] { return !files()->isLoading(); }, 10000);
        }
        bool select(const QString &label)
        {
            if (!settled())
                return false;
            for (int row = 0; row < files()->rowCount(); ++row) {
                if (files()->index(row, 0).data().toString() == label) {
                    browser()->setCurrentFileListIndex(files()->index(row, 0));
                    return true;
                }
            }
            return false;
        }
        QStringList labels() const
        {
            QStringList out;
            for (int row = 0; row < files()->rowCount(); ++row)
                out << files()->index(row, 0).data().toString();
            return out;
        }
    };

private Q_SLOTS:
    void init()
    {
        if (!g_fileBrowserRootSkip.isEmpty())
            QSKIP(qPrintable(g_fileBrowserRootSkip));
    }

    void folderPictureAndPlay_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("ext4 by mke2fs -d") << "ext4";
        QTest::newRow("ntfs through ntfs-3g") << "ntfs";
    }

    void folderPictureAndPlay()
    {
        QFETCH(QString, type);
        if (!kernelMounts(type))
            QSKIP("this kernel does not mount the file system type");
        Rig rig;
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        NewPartition partition{type, QStringLiteral("MEDIA"), QString()};
        if (type.startsWith(QLatin1String("ext"))) {
            QVERIFY(fileBrowserRootFill(tree.path()));
            partition.contents = tree.path();
        }
        QVERIFY(rig.root.addDisk(QStringLiteral("sdb"), {partition}));
        rig.manager = rig.root.manager();
        const QString mount = rig.manager->partitionMountPoint(QStringLiteral("sdb"), 1);
        QVERIFY2(!mount.isEmpty(), qPrintable(type));
        // NTFS gets its files through the manager's ntfs-3g mount.
        if (!type.startsWith(QLatin1String("ext")))
            QVERIFY(fileBrowserRootFill(mount));
        rig.adapter = std::make_unique<OrvMassStorageAdapter>(rig.manager.get());
        rig.relay = std::make_unique<OrvMassStorageManager>(rig.manager.get(), nullptr);
        rig.module = std::make_unique<OrvZuFileBrowserModule>(rig.adapter.get(), rig.relay.get(), rig.root.rig.env.mediaRoot);
        rig.module->setInternalDiskCheck([] { return false; });
        rig.files()->setReloadInterval(0);
        rig.module->imageListModel()->setReloadInterval(0);
        rig.actions = std::make_unique<QSignalSpy>(rig.module.get(), &OrvApplicationModule::requestAction);
        rig.module->initView(&rig.host);
        rig.browser()->setGeometry(0, 0, 1280, 720);
        rig.browser()->show();
        QVERIFY(rig.host.showActive());
        rig.module->activate();
        QAbstractItemModelTester tester(rig.files());

        // The one partition, opened by Return.
        QVERIFY(rig.settled());
        QCOMPARE(rig.files()->rowCount(), 1);
        rig.browser()->setCurrentFileListIndex(rig.files()->index(0, 0));
        rig.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.files()->isLoading() && rig.labels().contains(QStringLiteral("Pictures")), 10000);
        QVERIFY2(rig.labels().contains(FileBrowserRootVideo), qPrintable(rig.labels().join(QLatin1Char('|'))));

        // "play" of the video: the decoded address is its path on the disk.
        QVERIFY(rig.select(FileBrowserRootVideo));
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.played(), QStringList{mount + QLatin1Char('/') + FileBrowserRootVideo});
        QVERIFY(QFile::exists(rig.played().first()));

        // Into the folder; a picture read from the disk into the viewer.
        QVERIFY(rig.select(QStringLiteral("Pictures")));
        rig.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.files()->isLoading() && rig.labels().contains(QStringLiteral("pic.png")), 10000);
        QVERIFY(rig.select(QStringLiteral("pic.png")));
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.module->stateMachine()->currentState(), 1);
        QCOMPARE(rig.browser()->mode(), OrvZuFileBrowser::ImageViewerMode);
        QCOMPARE(rig.browser()->imageViewer()->imageUrl(), QStringLiteral("file://") + mount + QStringLiteral("/Pictures/pic.png"));
        QTRY_COMPARE_WITH_TIMEOUT(rig.browser()->imageViewer()->imageSize(), QSize(64, 48), 10000);
        QVERIFY(!rig.browser()->imageViewer()->hasFailed());
        rig.press(Orv::Key_Back);
        QCOMPARE(rig.module->stateMachine()->currentState(), 0);
        QCOMPARE(rig.played().size(), 1);
        rig.module->deactivate();
    }
};

int main(int argc, char *argv[])
{
    g_fileBrowserRootSkip = enterPrivateMountNamespace();
    QApplication app(argc, argv);
    tst_OrvZuFileBrowserModuleRoot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvzufilebrowsermodule_root.moc"
