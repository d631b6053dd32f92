// The pictures and texts the list models name are in the style bundles and
// in both translations.
#include "models/orvplainfilesystemmodel.h"
#include "models/orvquestionarylistmodel.h"
#include "resources/orvresourcepaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QResource>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtTest/QTest>

class tst_OrvModelResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void icons_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QStringList names;
        for (const char *kind : {"Folder", "Video", "Music", "Picture", "Unsupported"})
            names << QStringLiteral("files/%1").arg(QLatin1String(kind));
        for (const char *package : {"tv", "vod", "radio", "interactive_tv", "quota", "karaoke"})
            names << QStringLiteral("services/package_%1").arg(QLatin1String(package));
        names << QStringLiteral("services/bonus_program");
        for (const char *arrow : {"up", "down", "stable"})
            names << QStringLiteral("rate_of_exchange_%1").arg(QLatin1String(arrow));
        for (const char *state : {"on", "off", "empty_on", "empty_off"})
            names << QStringLiteral("wifi_%1").arg(QLatin1String(state));
        for (int step = 0; step <= 4; ++step)
            names << QStringLiteral("wifi_signal_%1").arg(step);
        names << QStringLiteral("message_read") << QStringLiteral("message_unread");
        for (bool hd : {true, false}) {
            for (const QString &name : std::as_const(names)) {
                QTest::addRow("%s %s", hd ? "hd" : "sd", qPrintable(name)) << hd << name << 1;
                if (name.startsWith(QLatin1String("files/")))
                    QTest::addRow("%s %s_big", hd ? "hd" : "sd", qPrintable(name)) << hd << name + QStringLiteral("_big") << 2;
            }
        }
    }

    void icons()
    {
        QFETCH(bool, hd);
        QFETCH(QString, name);
        QFETCH(int, scale);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
        QVERIFY(QResource::registerResource(bundle));
        const int side = (hd ? 48 : 32) * scale;
        const QImage image(QStringLiteral(":/style/pix/") + name + QStringLiteral(".png"));
        QVERIFY(QResource::unregisterResource(bundle));
        QCOMPARE(image.size(), QSize(side, side));
        // Something was drawn.
        bool drawn = false;
        for (int y = 0; y < side && !drawn; ++y) {
            for (int x = 0; x < side && !drawn; ++x)
                drawn = image.pixelColor(x, y).alpha() > 0;
        }
        QVERIFY(drawn);
    }

    // The questionnaire's answer marks, by the paths its model names.
    void answerMarks_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QString>("path");
        for (bool hd : {true, false}) {
            for (const char *path :
                 {OrvQuestionaryListModel::CheckBoxOnPicture, OrvQuestionaryListModel::CheckBoxOffPicture,
                  OrvQuestionaryListModel::RadioButtonOnPicture, OrvQuestionaryListModel::RadioButtonOffPicture})
                QTest::addRow("%s %s", hd ? "hd" : "sd", path) << hd << QString::fromLatin1(path);
        }
    }
    void answerMarks()
    {
        QFETCH(bool, hd);
        QFETCH(QString, path);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(hd);
        QVERIFY(QResource::registerResource(bundle));
        const QImage image(path);
        QVERIFY(QResource::unregisterResource(bundle));
        QVERIFY(!image.isNull());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        const QList<QPair<const char *, const char *>> texts{
            {"OrvPlainFileSystemModel", "LOADING..."},
            {"OrvPlainFileSystemModel", "DEVICES"},
            {"OrvPlainFileSystemModel", "HARDDRIVE"},
            {"OrvPlainFileSystemModel", "USB"},
            {"OrvPlainFileSystemModel", "STORAGEDEVICE"},
            {"OrvProgramListModel", "CURRENT_PROGRAM"},
            {"OrvProgramListModel", "RECORDED_PROGRAM_ERROR"},
            {"OrvProgramListModel", "FILE_SIZE: %1"},
            {"OrvWifiListModel", "HIDDEN"},
            {"OrvWeatherModel", "PRESSURE_UNITS"},
            {"OrvWeatherModel", "WIND_SPEED_UNITS"},
            {"OrvUGCListModel", "NOT_UPLOADED"},
            {"OrvUGCListModel", "UPLOADING"},
            {"OrvUGCListModel", "DOWNLOADED_FROM:"},
            {"OrvUGCListModel", "READY_TO_VIEW"},
            {"OrvUGCListModel", "DOWNLOAD_ERROR"},
            {"OrvUGCListModel", "%1 MB"},
            {"OrvRadioGenresModel", "GENRE_ALL"},
            {"SdpServicePresentation", "%1 (DISCOUNT)"},
            {"SdpServicePresentation", "%1 (PROMOTION)"},
            {"Zu::Messages::MessageListModel", "MESSAGE_LINK_TO_CONTENT"},
            {"QObject", "Bytes"},
            {"QObject", "KB"},
            {"QObject", "MB"},
            {"QObject", "GB"},
            {"QObject", "%1_RUB."},
        };
        for (const char *language : {"ru", "en"}) {
            for (const auto &text : texts)
                QTest::addRow("%s %s %s", language, text.first, text.second) << language << text.first << text.second;
        }
        // The English price with kopecks keeps its id on purpose.
        QTest::addRow("ru QObject %%1.%%2_RUB.") << "ru"
                                                 << "QObject"
                                                 << "%1.%2_RUB.";
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator translator;
        QVERIFY(translator.load(OrvResourcePaths::translationFile(language)));
        const QString text = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
        QVERIFY2(!text.isEmpty(), qPrintable(context + QLatin1Char(' ') + source));
    }

    void modelsUseTheTranslation()
    {
        QTranslator translator;
        QVERIFY(translator.load(OrvResourcePaths::translationFile(QStringLiteral("ru"))));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        OrvPlainFileSystemModel model(nullptr, nullptr, QStringLiteral("/nonexistent-media"));
        QCOMPARE(model.userFrendlyPath(), QStringLiteral("Устройства"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(tst_OrvModelResources)
#include "tst_orvmodelresources.moc"
