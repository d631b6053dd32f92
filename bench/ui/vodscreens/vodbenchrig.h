#ifndef VODBENCHRIG_H
#define VODBENCHRIG_H

// A catalogue of 20 000 plain movies (20 packages of 1 000) in 60 genres,
// each movie in two of them, and serialsPerPackage serials per package, loaded from the local simulator into a VOD
// module with the VOD catalogue as its callback.

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "core/orvconfig.h"
#include "vodmodulerig.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QBuffer>

#include <functional>
#include <memory>

class VodBenchRig
{
public:
    static constexpr int Packages = 20;
    static constexpr int MoviesPerPackage = 1000;
    static constexpr int Genres = 60;

    VodModuleRig rig;
    std::unique_ptr<Zu::Vod::VodCatalog> catalog;
    // Serials of each package, each with one season of one episode.
    int serialsPerPackage = 0;
    // Changes the generated catalogue before it loads.
    std::function<void(SdpVodRoutes &)> edit;

    // False when the simulator, the profiles or the load failed.
    bool start()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        SdpVodRoutes::Shape shape;
        shape.packages = Packages;
        shape.moviesPerPackage = MoviesPerPackage;
        shape.serialsPerPackage = serialsPerPackage;
        shape.seasonsPerSerial = 1;
        shape.episodesPerSeason = 1;
        if (!rig.start(shape))
            return false;
        rig.routes.genres.clear();
        for (int g = 1; g <= Genres; ++g)
            rig.routes.genres += "<row><GenreDictionary_ID>" + QByteArray::number(g)
                                 + "</GenreDictionary_ID><GenreDictionary_name>" + QStringLiteral("Жанр %1").arg(g).toUtf8()
                                 + "</GenreDictionary_name><GenreDictionary_sortOrder>" + QByteArray::number(g)
                                 + "</GenreDictionary_sortOrder><GenreDictionary_isFinal>true</GenreDictionary_isFinal></row>";
        // Every movie loads: none has ended.
        const QByteArray now = QByteArray::number(VodModuleRig::nowSeconds());
        for (auto it = rig.routes.movies.begin(); it != rig.routes.movies.end(); ++it) {
            if (!it->vectors.contains("bundles"))
                it->vectors["genres"] = {1 + it->id() % Genres, 1 + (it->id() / Genres) % Genres};
            if (it->fields.contains("eDate") && it->fields.value("eDate").toLongLong() <= now.toLongLong())
                it->fields.remove("eDate");
        }
        if (edit)
            edit(rig.routes);
        catalog = std::make_unique<Zu::Vod::VodCatalog>(rig.client.get(), rig.module.get());
        rig.module->setCallback(catalog.get());
        return rig.load();
    }

    ~VodBenchRig()
    {
        if (rig.module)
            rig.module->setCallback(nullptr);
        catalog.reset();
    }
};

// The program's services and context over a started rig's VOD module and
// catalogue, installed while this object lives.
class VodBenchProgram : public Zu::ApplicationServices
{
public:
    explicit VodBenchProgram(VodBenchRig &rig) : m_module(rig.rig.module.get()), m_catalog(rig.catalog.get())
    {
        Zu::ApplicationServices::setInstance(this);
        setGlobalApplicationContext(&m_context);
    }
    ~VodBenchProgram() override
    {
        setGlobalApplicationContext(nullptr);
        Zu::ApplicationServices::setInstance(nullptr);
    }
    OrvSDPVodModule *vodModule() const override { return m_module; }
    Zu::VodCatalogAccess *vodCatalog() const override { return m_catalog; }

private:
    OrvSDPVodModule *m_module;
    Zu::Vod::VodCatalog *m_catalog;
    Zu::ApplicationContext m_context;
};

#endif // VODBENCHRIG_H
