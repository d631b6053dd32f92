#include "services/media/orvzufilebrowsermodule.h"

#include "fakemassstorage.h"
#include "mediabrowserrig.h"
#include "testnotificationengine.h"
#include "ugcsourcedouble.h"
#include "windowkeys.h"

#include "app/actiondispatcher.h"
#include "core/orvkeycodes.h"
#include "models/orvugcplainfilesystemmodel.h"
#include "services/media/orvzufilebrowser.h"
#include "services/media/orvzufileinfowidget.h"
#include "toolkit/orvstatemachine.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>

namespace {

QString fileBrowserTestLabel(const QAbstractItemModel *model, int row)
{
    return model->index(row, 0).data().toString();
}

} // namespace

// The disk browser end to end on a real folder tree: keys open folders,
// play, ask, show pictures; the action strings decode to the paths.
class tst_OrvZuFileBrowserModule : public QObject
{
    Q_OBJECT

    QTemporaryDir root;
    RawNameFiles rawNames;
    QString media;
    QString usb;
    QString lastName; // 255 bytes
    FakeDeviceManager manager;

    // Torn down from the window up: the views go before their models.
    struct Rig
    {
        FakeMassStorage devices;
        TestNotificationEngine notices;
        UgcSourceDouble uploads;
        std::unique_ptr<OrvZuFileBrowserModule> module;
        std::unique_ptr<QSignalSpy> actions;
        bool internalDisk = false;
        MediaBrowserHost host;

        OrvZuFileBrowser *browser() const { return module->browser(); }
        OrvUgcPlainFileSystemModel *files() const { return module->fileModel(); }
        int state() const { return module->stateMachine()->currentState(); }
        void press(int key) { WindowKeys::press(browser(), key); }
        // The decoded "url" of every "play" asked for so far.
        QStringList played() const
        {
            QStringList out;
            for (const QList<QVariant> &args : *actions) {
                const Zu::ParsedAction action(args.at(0).toString());
                if (action.verb() == QLatin1String("play"))
                    out << action.value(QStringLiteral("url"));
            }
            return out;
        }
    };

    std::unique_ptr<Rig> makeRig(bool withHdd = true)
    {
        auto rig = std::make_unique<Rig>();
        if (withHdd) {
            rig->devices.addDevice(QStringLiteral("sda"), FakeMassStorage::Internal);
            rig->devices.addPartition(QStringLiteral("sda"), 1, FakeMassStorage::mounted(media + QStringLiteral("/hdd"), 2, 0));
        }
        rig->devices.addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
        rig->devices.addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
        rig->module = std::make_unique<OrvZuFileBrowserModule>(&rig->devices, manager.relay(), media);
        Rig *raw = rig.get();
        rig->module->setInternalDiskCheck([raw] { return raw->internalDisk; });
        rig->module->fileModel()->setReloadInterval(0);
        rig->module->imageListModel()->setReloadInterval(0);
        rig->actions = std::make_unique<QSignalSpy>(rig->module.get(), &OrvApplicationModule::requestAction);
        rig->module->initView(&rig->host);
        rig->browser()->setGeometry(0, 0, 1280, 720);
        rig->browser()->show(); // as the module controller does
        if (!rig->host.showActive())
            return nullptr;
        rig->module->activate();
        return rig;
    }

    // Selects the row with the label (waiting for the folder to be read).
    bool select(Rig *rig, const QString &label)
    {
        if (!QTest::qWaitFor([&] { return !rig->files()->isLoading(); }, 5000))
            return false;
        // "name*": the first row whose label starts so (names that are no UTF-8).
        const bool prefix = label.endsWith(QLatin1Char('*'));
        for (int row = 0; row < rig->files()->rowCount(); ++row) {
            const QString shown = fileBrowserTestLabel(rig->files(), row);
            if (prefix ? shown.startsWith(label.chopped(1)) : shown == label) {
                rig->browser()->setCurrentFileListIndex(rig->files()->index(row, 0));
                return true;
            }
        }
        return false;
    }

    QStringList listedLabels(Rig *rig) const
    {
        QStringList out;
        for (int row = 0; row < rig->files()->rowCount(); ++row)
            out << fileBrowserTestLabel(rig->files(), row);
        return out;
    }

    bool openUsb(Rig *rig)
    {
        if (!select(rig, QStringLiteral("USB")))
            return false;
        rig->press(Qt::Key_Return);
        return QTest::qWaitFor([&] { return !rig->files()->isLoading() && rig->files()->rowCount() > 1; }, 5000);
    }

    void writeFile(const QString &path)
    {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        file.write("x");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        media = root.filePath(QStringLiteral("media"));
        usb = media + QStringLiteral("/usb1");
        QVERIFY(QDir().mkpath(usb + QStringLiteral("/Alpha/inner")));
        QVERIFY(QDir().mkpath(media + QStringLiteral("/hdd")));
        for (const QString &name :
             {QStringLiteral("song.mp3"), QStringLiteral("film.mkv"), QStringLiteral("notes.txt"),
              QStringLiteral("a&b#c%d+e?.mkv"), QStringLiteral("-lead.mp3"), QStringLiteral("Видео фильм.mkv"),
              QStringLiteral("line\nbreak.mp3"), QStringLiteral("Alpha/inner.mp3")})
            writeFile(usb + QLatin1Char('/') + name);
        lastName = QString(251, QLatin1Char('n')) + QStringLiteral(".mp3");
        writeFile(usb + QLatin1Char('/') + lastName);
        QVERIFY(writeMediaPicture(usb + QStringLiteral("/pic1.png"), 64, 48));
        QVERIFY(writeMediaPicture(usb + QStringLiteral("/pic2.jpg"), 48, 64));
        QVERIFY(writeMediaPicture(usb + QStringLiteral("/pic3.png"), 30, 30));
        // A name that is no UTF-8 at all.
        QVERIFY(rawNames.write(QFile::encodeName(usb) + "/bad\xff\xfe.mp3"));
    }

    void partitionsAndFolders()
    {
        auto rig = makeRig();
        QVERIFY(rig);
        QAbstractItemModelTester tester(rig->files());
        QCOMPARE(rig->files()->rowCount(), 2);
        QCOMPARE(fileBrowserTestLabel(rig->files(), 0), QStringLiteral("HARDDRIVE"));
        QCOMPARE(rig->browser()->headerWidget()->headerText(), QStringLiteral("MODULE_HEADER"));

        QVERIFY(openUsb(rig.get()));
        QCOMPARE(rig->browser()->currentFileListIndex().row(), 0);
        // A name that is no UTF-8 cannot be named back to the disk: it is left out.
        QVERIFY(!select(rig.get(), QStringLiteral("bad*")));
        QCOMPARE(listedLabels(rig.get()).size(), 13);
        QCOMPARE(rig->browser()->headerWidget()->subHeaderText(), rig->files()->userFrendlyPath());
        QVERIFY(select(rig.get(), QStringLiteral("Alpha")));
        rig->press(Qt::Key_Return);
        QTRY_VERIFY(!rig->files()->isLoading());
        QTRY_COMPARE(rig->files()->rowCount(), 3);
        QCOMPARE(rig->browser()->currentFileListIndex().row(), 0);
        QCOMPARE(rig->state(), 0);

        // ".." goes back and selects the folder just left.
        rig->press(Qt::Key_Return);
        QTRY_VERIFY(!rig->files()->isLoading() && rig->files()->rowCount() > 3);
        QTRY_COMPARE(fileBrowserTestLabel(rig->files(), rig->browser()->currentFileListIndex().row()), QStringLiteral("Alpha"));
        // And from the partition's top to the partitions.
        QVERIFY(select(rig.get(), QStringLiteral("..")));
        rig->press(Qt::Key_Return);
        QTRY_COMPARE(rig->files()->rowCount(), 2);
        QCOMPARE(fileBrowserTestLabel(rig->files(), rig->browser()->currentFileListIndex().row()), QStringLiteral("USB"));
        QVERIFY(rig->played().isEmpty());
    }

    void audioPlaysAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "song.mp3";
        QTest::newRow("leading dash") << "-lead.mp3";
        QTest::newRow("newline") << "line\nbreak.mp3";
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + QStringLiteral(".mp3");
    }

    void audioPlaysAtOnce()
    {
        QFETCH(QString, name);
        auto rig = makeRig();
        QVERIFY(rig);
        rig->internalDisk = true;
        QVERIFY(openUsb(rig.get()));
        QVERIFY2(select(rig.get(), name),
                 qPrintable(name + QStringLiteral(" in ") + listedLabels(rig.get()).join(QLatin1Char('|'))));
        const QString path = rig->browser()->currentFileListIndex().data(34).toString();
        rig->press(Qt::Key_Return);
        QCOMPARE(rig->played(), QStringList{path});
        QVERIFY(rig->notices.queue.isEmpty());
        QCOMPARE(rig->state(), 0);
    }

    void video_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hdd");
        QTest::addColumn<int>("uploadState"); // -1: no upload record
        QTest::addColumn<QString>("dialog");  // empty: plays at once
        QTest::addColumn<QStringList>("actions");

        const QStringList ask{"PLAY", "COPY_TO_HDD"};
        const QStringList resume{"CANCEL", "RENEW", "CONTINUE"};
        QTest::newRow("no disk plays") << "film.mkv" << false << -1 << QString() << QStringList();
        QTest::newRow("disk asks") << "film.mkv" << true << -1 << "ugcActions" << ask;
        QTest::newRow("&#%+? in the name") << "a&b#c%d+e?.mkv" << false << -1 << QString() << QStringList();
        QTest::newRow("Cyrillic") << "Видео фильм.mkv" << false << -1 << QString() << QStringList();
        QTest::newRow("state 0 asks to resume") << "film.mkv" << true << 0 << "ugcAlreadyUploaded" << resume;
        QTest::newRow("state 1 is uploading") << "film.mkv" << true << 1 << "ugcAlreadyUploaded" << QStringList();
        QTest::newRow("state 2 plays") << "film.mkv" << true << 2 << QString() << QStringList();
        QTest::newRow("state 3 as without record") << "film.mkv" << true << 3 << "ugcActions" << ask;
        QTest::newRow("state 3 without disk plays") << "film.mkv" << false << 3 << QString() << QStringList();
        QTest::newRow("state 4 plays") << "film.mkv" << true << 4 << QString() << QStringList();
        QTest::newRow("state 5 asks to resume") << "film.mkv" << false << 5 << "ugcAlreadyUploaded" << resume;
    }

    void video()
    {
        QFETCH(QString, name);
        QFETCH(bool, hdd);
        QFETCH(int, uploadState);
        QFETCH(QString, dialog);
        QFETCH(QStringList, actions);
        auto rig = makeRig();
        QVERIFY(rig);
        rig->internalDisk = hdd;
        const QString path = usb + QLatin1Char('/') + name;
        if (uploadState >= 0) {
            rig->uploads.ids.insert(QFileInfo(path).canonicalFilePath(), 7);
            rig->uploads.ids.insert(path, 7);
            rig->uploads.states.insert(7, uploadState);
        }
        QVERIFY(openUsb(rig.get()));
        QVERIFY(select(rig.get(), name));
        const QString listed = rig->browser()->currentFileListIndex().data(34).toString();
        rig->press(Qt::Key_Return);
        QCOMPARE(rig->state(), 0);
        if (dialog.isEmpty()) {
            QCOMPARE(rig->played(), QStringList{listed});
            QVERIFY(rig->notices.queue.isEmpty());
            return;
        }
        QVERIFY(rig->played().isEmpty());
        QCOMPARE(rig->notices.queue.size(), 1);
        const OrvNotification *notice = rig->notices.queue.first();
        QCOMPARE(notice->id(), dialog);
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QStringList texts;
        for (const OrvNotification::Action &action : notice->actions())
            texts << action.text;
        QCOMPARE(texts, actions);
        QCOMPARE(notice->text().contains(listed), false); // the name only, not the folder
        if (uploadState == 1)
            return;
        // The default action runs the module's slot with its data.
        const OrvNotification::Action chosen = notice->defaultAction();
        QVERIFY(QMetaObject::invokeMethod(chosen.receiver.data(), chosen.slot.constData(), Q_ARG(QString, chosen.command)));
        if (dialog == QLatin1String("ugcActions"))
            QCOMPARE(rig->played(), QStringList{listed});
        else
            QCOMPARE(rig->uploads.calls, QStringList{"resume 7"});
    }

    void pictureAndPaging()
    {
        auto rig = makeRig();
        QVERIFY(rig);
        QVERIFY(openUsb(rig.get()));
        QTRY_COMPARE(rig->module->imageListModel()->rowCount(), 3);
        QVERIFY(select(rig.get(), QStringLiteral("pic2.jpg")));
        rig->press(Qt::Key_Return);
        QCOMPARE(rig->state(), 1);
        QCOMPARE(rig->browser()->mode(), OrvZuFileBrowser::ImageViewerMode);
        QCOMPARE(rig->browser()->imageViewer()->imageUrl(), QStringLiteral("file://") + usb + QStringLiteral("/pic2.jpg"));
        QVERIFY(rig->played().isEmpty());

        // Right pages through the pictures only, in the picture list's order.
        rig->module->setTimerScaleForTesting(1000.0);
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            rig->press(Qt::Key_Right);
            seen << QFileInfo(rig->browser()->imageViewer()->imageName()).fileName();
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()), (QSet<QString>{"pic1.png", "pic2.jpg", "pic3.png"}));
        QCOMPARE(seen.last(), QStringLiteral("pic2.jpg"));
        rig->press(Orv::Key_Back);
        QCOMPARE(rig->state(), 0);
    }

    void unsupportedNotice()
    {
        auto rig = makeRig();
        QVERIFY(rig);
        QVERIFY(openUsb(rig.get()));
        QVERIFY(select(rig.get(), QStringLiteral("notes.txt")));
        rig->press(Qt::Key_Return);
        QCOMPARE(rig->state(), 0);
        QCOMPARE(rig->notices.queue.size(), 1);
        QCOMPARE(rig->notices.queue.first()->header(), QStringLiteral("UNSUPPORTED_FILE_CAPTION"));
        QCOMPARE(rig->notices.queue.first()->text(), QStringLiteral("UNSUPPORTED_FILE_TEXT"));
        QVERIFY(rig->played().isEmpty());
    }

    void ejectWhileViewing()
    {
        auto rig = makeRig(false);
        QVERIFY(rig);
        QVERIFY(openUsb(rig.get()));
        QVERIFY(select(rig.get(), QStringLiteral("pic1.png")));
        rig->press(Qt::Key_Return);
        QCOMPARE(rig->state(), 1);
        rig->devices.devices.remove(QStringLiteral("sdb"));
        manager.deviceEjected(QStringLiteral("sdb1"));
        QTRY_COMPARE(rig->files()->rowCount(), 0);
        QTRY_COMPARE(rig->state(), 0);
        QCOMPARE(rig->browser()->mode(), OrvZuFileBrowser::FileListMode);
        QVERIFY(!rig->browser()->infoWidget()->fileIndex().isValid());
        QVERIFY(rig->browser()->infoLabel()->isVisible());
    }

    void uploadAnswers()
    {
        auto rig = makeRig();
        QVERIFY(rig);
        const QString path = usb + QStringLiteral("/film.mkv");
        rig->uploads.importAnswer = 3;
        rig->module->importFile(path);
        rig->uploads.importAnswer = 0;
        rig->module->importFile(path);
        rig->uploads.uploadAnswer = 0;
        rig->uploads.lastErrorCode = 8;
        rig->uploads.lastErrorText = QStringLiteral("disk full");
        rig->module->uploadFile(path);
        rig->uploads.lastErrorCode = 4;
        rig->module->uploadFile(path);
        rig->uploads.uploadAnswer = 9;
        rig->module->uploadFile(path);
        QStringList shown;
        for (const OrvNotification *n : rig->notices.queue)
            shown << n->header() + QLatin1Char('|') + n->text();
        QCOMPARE(shown, (QStringList{"UGC_IMPORT_FILE_SUCCESS_CAPTION|UGC_IMPORT_FILE_SUCCESS_TEXT",
                                     "UGC_IMPORT_FILE_ERROR_CAPTION|LOCAL_UGC_IMPORT_ERROR",
                                     "UGC_UPLOAD_FILE_ERROR_CAPTION|error 8 (disk full)", "UGC_UPLOAD_FILE_ERROR_CAPTION|error 4",
                                     "UGC_UPLOAD_FILE_SUCCESS_CAPTION|UGC_UPLOAD_FILE_SUCCESS_TEXT"}));
        QCOMPARE(rig->uploads.calls.at(2), QStringLiteral("upload %1 'film.mkv' ''").arg(path));
        rig->module->reloadFile(QStringLiteral("12"));
        rig->uploads.resumeAnswer = false;
        rig->module->resumeFile(QStringLiteral("12"));
        QCOMPARE(rig->uploads.calls.mid(5), (QStringList{"reload 12", "resume 12"}));
        QCOMPARE(rig->notices.queue.size(), 5);
    }

    void uploadRecordRepaintsItsRow()
    {
        auto rig = makeRig();
        QVERIFY(rig);
        QVERIFY(openUsb(rig.get()));
        QVERIFY(select(rig.get(), QStringLiteral("film.mkv")));
        // The panel follows the selection, which trails the current row.
        QTRY_COMPARE(QModelIndex(rig->browser()->infoWidget()->fileIndex()), rig->browser()->currentFileListIndex());
        QVERIFY(!rig->browser()->infoWidget()->isUsingInUgc());
        const QString path = rig->browser()->currentFileListIndex().data(34).toString();
        rig->uploads.ids.insert(path, 5);
        Q_EMIT rig->uploads.itemUpdated(OrvId(5));
        QVERIFY(rig->browser()->infoWidget()->isUsingInUgc());
    }
};

QTEST_MAIN(tst_OrvZuFileBrowserModule)
#include "tst_orvzufilebrowsermodule.moc"
