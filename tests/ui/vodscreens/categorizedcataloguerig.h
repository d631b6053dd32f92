#ifndef CATEGORIZEDCATALOGUERIG_H
#define CATEGORIZEDCATALOGUERIG_H

// The simulator's catalogue loaded into a VOD module with the VOD
// catalogue as its callback, for the catalogue screens' category models.
// The current profile may see up to age 12. Beside the generated genres
// (1 to 4, 11 and 12 with movies) it has:
//   50 "Только взрослым": movie 1000 alone, for 18 and over;
//   51 "Детское" (external id "KIDS"): movie 1001 alone, for 6 and over;
//   52 the roulette's genre ("MOVIEROULETTE"): movies 1002 and 1003;
//   53 "Пустой": no movie.
// Movies 1006 and 1018 are expected premieres. Movies 1004 and 1008 are
// rated 9, every other plain movie 5, so the top places after the second
// rotate through one long tie.

#include "core/orvconfig.h"
#include "models/orvmoviefilter.h"
#include "vod/orvsdpvodmodule.h"
#include "vodmodulerig.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QBuffer>

#include <memory>

class CategorizedCatalogueRig
{
public:
    VodModuleRig rig;
    std::unique_ptr<Zu::Vod::VodCatalog> catalog;

    // The movie screen's filter for ordinary films: no serial episodes
    // unless shown as VOD, no subscription content, nothing erotic.
    static Orv::MovieFilter ordinaryFilter()
    {
        Orv::MovieFilter filter;
        filter.bundleSwitch = 0;
        filter.subscription = 0;
        filter.erotic = 0;
        return filter;
    }

    // False when the simulator, the profiles or the load failed.
    bool start()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        if (!rig.start())
            return false;
        rig.sim.setAnswer(QStringLiteral("AccessLevelDictionary/list"), accessLevels());
        rig.sim.setAnswer(QStringLiteral("ServiceAccount/list_profiles"), profiles());
        rig.factory.engine->load();
        if (rig.factory.engine->maxAccessLevelOrderOfCurrentProfile() < 0)
            return false;
        addGenre(50, QStringLiteral("Только взрослым"), QByteArray(), 20);
        addGenre(51, QStringLiteral("Детское"), "KIDS", 21);
        addGenre(52, QStringLiteral("Рулетка"), "MOVIEROULETTE", 22);
        addGenre(53, QStringLiteral("Пустой"), QByteArray(), 23);
        setMovie(1000, {50}, "18");
        setMovie(1001, {51}, "6");
        setMovie(1002, {52}, "6");
        setMovie(1003, {52}, "6");
        for (auto it = rig.routes.movies.begin(); it != rig.routes.movies.end(); ++it) {
            if (!it->vectors.contains("bundles"))
                it->fields["rating"] = it->id() == 1004 || it->id() == 1008 ? "9.0" : "5.0";
        }
        catalog = std::make_unique<Zu::Vod::VodCatalog>(rig.client.get(), rig.module.get());
        rig.module->setCallback(catalog.get());
        return rig.load() && !rig.module->movie(OrvId(1000)).isEmpty();
    }

    ~CategorizedCatalogueRig()
    {
        if (rig.module)
            rig.module->setCallback(nullptr);
        catalog.reset();
    }

private:
    static QByteArray accessLevels()
    {
        QList<QHash<QString, QString>> levels;
        for (int age : {0, 6, 12, 16, 18})
            levels.append({{QStringLiteral("AccessLevelDictionary_ID"), QString::number(age)},
                           {QStringLiteral("AccessLevelDictionary_name"), QStringLiteral("%1+").arg(age)},
                           {QStringLiteral("AccessLevelDictionary_sortOrder"), QString::number(age + 1)}});
        return SdpSimulator::okAnswer(levels);
    }

    static QByteArray profiles()
    {
        return SdpSimulator::okAnswer({{{QStringLiteral("id"), QStringLiteral("5")},
                                        {QStringLiteral("name"), QStringLiteral("Дети")},
                                        {QStringLiteral("isMaster"), QStringLiteral("0")},
                                        {QStringLiteral("isCurrent"), QStringLiteral("1")},
                                        {QStringLiteral("maxAllow"), QStringLiteral("12")},
                                        {QStringLiteral("lastAccessLevelId"), QStringLiteral("12")}}});
    }

    void addGenre(int id, const QString &name, const QByteArray &externalId, int sortOrder)
    {
        rig.routes.genres += "<row><GenreDictionary_ID>" + QByteArray::number(id) + "</GenreDictionary_ID><GenreDictionary_name>"
                             + name.toUtf8() + "</GenreDictionary_name>"
                             + (externalId.isEmpty() ? QByteArray()
                                                     : "<GenreDictionary_externalId>" + externalId + "</GenreDictionary_externalId>")
                             + "<GenreDictionary_sortOrder>" + QByteArray::number(sortOrder)
                             + "</GenreDictionary_sortOrder><GenreDictionary_isFinal>true</GenreDictionary_isFinal></row>";
    }

    void setMovie(int id, const QVector<int> &genres, const QByteArray &al)
    {
        SdpVodRoutes::Row &row = rig.routes.movies[id];
        row.vectors["genres"] = genres;
        row.fields["al"] = al;
        row.fields.remove("isErotic");
        row.fields.remove("skoro");
        row.fields.remove("eDate");
        row.fields["sDate"] = QByteArray::number(VodModuleRig::nowSeconds() - 86400);
    }
};

#endif // CATEGORIZEDCATALOGUERIG_H
