#ifndef SPORTSRIG_H
#define SPORTSRIG_H

// Shared by the sports screens' tests: the broadcast-TV module over the
// simulator's line-up with a genre guide of four programmes around a frozen
// "now" (91 and 92 passed, 93 on air, 94 to come), the guide's programme
// source installed, the news feed on a loopback HTTP server, and a shell
// that records the programme cards it is asked to open.

#include "../livetv/livetvplatform.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "models/orvbtvmodulesource.h"
#include "orvtesthttpserver.h"
#include "tvscreens/genreepg/genreepg.h"

#include <QtCore/QBuffer>
#include <QtCore/QStringList>

#include <memory>

class CardRecorder : public Zu::ApplicationControllerInterface
{
public:
    QStringList cards;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void openProgramCard(const OrvDataStorageItem &program, const QString &returnModule) override
    {
        cards << QStringLiteral("%1 from %2").arg(program.valueAsInt("id")).arg(returnModule);
    }
};

struct SportsRig
{
    static QDateTime now() { return QDateTime(QDate(2026, 6, 14), QTime(18, 0), Qt::UTC); }

    static QByteArray programme(int id, int channel, qint64 startOffset, qint64 length)
    {
        const QByteArray text = QByteArray::number(id);
        const qint64 start = now().toSecsSinceEpoch() + startOffset;
        return "<item><id>" + text + "</id><s_id>" + text + "</s_id><c_id>" + QByteArray::number(channel) + "</c_id><sdate>"
               + QByteArray::number(start) + "</sdate><fdate>" + QByteArray::number(start + length)
               + "</fdate><name>Матч " + text + "</name></item>";
    }

    static QByteArray feed(int items)
    {
        QByteArray xml = "<rss version=\"2.0\"><channel>";
        for (int i = 1; i <= items; ++i)
            xml += "<item><title>Новость " + QByteArray::number(i) + "</title><description>Текст " + QByteArray::number(i)
                   + "</description></item>";
        return xml + "</channel></rss>";
    }

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    std::unique_ptr<Zu::GenreEpg> guide;
    std::unique_ptr<OrvBtvModuleSource> source;
    OrvTestHttpServer server;
    CardRecorder shell;
    Zu::ApplicationContext context;

    // False when any part did not come up.
    bool start()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        orv_freezeTime(now());
        platform = std::make_unique<LiveTvPlatform>();
        if (!platform->start() || !server.listen())
            return false;
        platform->routes.generate(2, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
        platform->setPackages({QStringLiteral("1")});
        platform->routes.genreAnswer = programme(92, 2, -7200, 3600) + programme(91, 1, -10800, 3600)
                                       + programme(93, 1, -1800, 3600) + programme(94, 3, 7200, 3600);
        tv = std::make_unique<OrvSDPBTVModule>(platform->client.get(), nullptr);
        tv->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        tv->setEnabled(true);
        guide = std::make_unique<Zu::GenreEpg>(platform->client.get(), tv.get());
        guide->setGenreId(5);
        if (!runInitialLoad(*tv))
            return false;
        if (!QTest::qWaitFor([this] { return guide->allPrograms().size() == 4; }, 20000))
            return false;
        source = std::make_unique<OrvBtvModuleSource>(tv.get());
        OrvBtvModelSource::setInstance(source.get());
        server.setReply(QStringLiteral("/news.xml"), feed(3));
        context.setAppController(&shell);
        setGlobalApplicationContext(&context);
        return true;
    }

    ~SportsRig()
    {
        setGlobalApplicationContext(nullptr);
        context.setAppController(nullptr);
        OrvBtvModelSource::setInstance(nullptr);
        source.reset();
        guide.reset();
        tv.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    static void configure(const QString &section, const QList<QPair<QString, QVariant>> &values)
    {
        for (const auto &value : values)
            OrvConfig::instance()->insert(section, value.first, value.second);
    }
};

#endif // SPORTSRIG_H
