// Pages of the internet services screens, in the "internet" group: search
// results with their counts, nothing found and the help text, the weather of
// the stored city, the exchange rates and the services menu. Cities,
// forecasts and rates come from the platform simulator.

#include "gallery.h"

#include "btvsourcedouble.h"
#include "demomedia.h"
#include "vodsourcedouble.h"

#include "catalogue/menulayouts.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "core/orvkeycodes.h"
#include "core/orvregistry.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "services/orvzucurrencymodule.h"
#include "services/orvzuinternetmenumodule.h"
#include "services/orvzusearchmodule.h"
#include "services/orvzuweathermodule.h"
#include "models/orvweathermodel.h"
#include "models/zucitymodel.h"
#include "typedtestclient.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

// Hints every screen gets from the shell.
void internetPagesOpen(OrvApplicationModule *module, QWidget *page)
{
    module->initView(page);
    module->view()->setGeometry(page->rect());
    module->addToolTipItem(Orv::Key_Back, QStringLiteral("TOOLTIP_BACK"));
    module->addToolTipItem(Qt::Key_Return, QStringLiteral("TOOLTIP_OK"));
    module->view()->show();
    module->activate();
}

// The catalogue's posters where the program keeps them: the served folder.
class SearchVodSource : public VodSourceDouble
{
public:
    QString defaultImagePath() const override { return posters; }
    QString posters;
};

// The search over a catalogue and a guide with long and short, Cyrillic and
// Latin names.
class SearchPagesRig : public QObject
{
public:
    explicit SearchPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        const QStringList titles{QStringLiteral("Москва слезам не верит"), QStringLiteral("Moscow on the Hudson"),
                                 QStringLiteral("Москва — Кассиопея"), QStringLiteral("Московская сага"),
                                 QStringLiteral("Ёжик в тумане")};
        int id = 100;
        QList<int> ids;
        for (const QString &title : titles) {
            OrvDataStorageItem movie = VodSourceDouble::record("movie", ++id, title);
            movie.insert("year", 1970 + id % 50);
            movie.insert("country", QStringLiteral("СССР"));
            // The demo operator's poster, as the catalogue names it.
            movie.insert("logo", QStringLiteral("m%1.png").arg(id));
            movies.allMovies << movie;
            ids << id;
        }
        movies.posters = Gallery::serveDemoPosters(ids);
        const qint64 evening = QDateTime(QDate(2026, 3, 14), QTime(19, 0)).toSecsSinceEpoch();
        programs.guides.insert(QStringLiteral("1"),
                               {BtvSourceDouble::program(201, 1, evening, evening + 1800,
                                                         QStringLiteral("Новости. Москва и Подмосковье: главное за день, "
                                                                        "прогноз погоды и обстановка на дорогах")),
                                BtvSourceDouble::program(202, 1, evening + 1800, evening + 5400,
                                                         QStringLiteral("Москва. Три вокзала")),
                                BtvSourceDouble::program(203, 1, evening + 5400, evening + 9000,
                                                         QStringLiteral("Мосфильм: 100 лет"))});
        // The demo operator's programme pictures, named by their whole
        // address as its guide names them.
        for (OrvDataStorageItem &program : programs.guides[QStringLiteral("1")]) {
            const int id = program.valueAsInt("id");
            const QString file = Gallery::servedFile(QStringLiteral("/epg/pictures/p%1.png").arg(id),
                                                     Gallery::demoPictureBytes(DemoMedia::Programme, id));
            if (!file.isEmpty())
                program.insert("clogo", QStringLiteral("file://") + file);
        }
        module = std::make_unique<OrvZuSearchModule>();
        internetPagesOpen(module.get(), page);
    }
    ~SearchPagesRig() override
    {
        delete module->view();
        module.reset();
    }

    SearchVodSource movies;
    BtvSourceDouble programs;
    std::unique_ptr<OrvZuSearchModule> module;
};

void searchPage(QWidget *page, const QString &text, bool onResults)
{
    auto *rig = new SearchPagesRig(page);
    rig->module->searchFrame()->setText(text);
    Gallery::afterStyles([rig, onResults] {
        Gallery::loadListPictures(rig->module->view()->window());
        // The focus where the module's state puts it, the keyboard; on the
        // results as the viewer moves there from the keyboard.
        OrvZuCategorizedContentWindow *window = rig->module->window();
        window->setState(window->state());
        if (onResults) {
            rig->module->searchFrame()->setCurrentIndexToFirst();
            rig->module->searchFrame()->listView()->setFocus();
        }
    });
}

void searchResultsPage(QWidget *page, const Screen &)
{
    searchPage(page, QStringLiteral("Моск"), true);
}

void searchNothingFoundPage(QWidget *page, const Screen &)
{
    searchPage(page, QStringLiteral("Zzyzx Road"), false);
}

void searchHelpPage(QWidget *page, const Screen &)
{
    searchPage(page, QString(), false);
}

// A platform client over the gallery's simulator with the dictionary
// answers of the weather and rates screens.
class PlatformPagesRig : public QObject
{
public:
    explicit PlatformPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        SdpSimulator *sim = Gallery::simulator();
        answer(sim, QStringLiteral("City/list_stb"),
               {{{"City_ID", "2"}, {"City_name", "Санкт-Петербург"}, {"City_sortOrder", "1"}},
                {{"City_ID", "1"}, {"City_name", "Москва"}, {"City_sortOrder", "2"}},
                {{"City_ID", "3"}, {"City_name", "Петропавловск-Камчатский"}, {"City_sortOrder", "3"}},
                {{"City_ID", "4"}, {"City_name", "Йошкар-Ола"}, {"City_sortOrder", "4"}},
                {{"City_ID", "5"}, {"City_name", "Нижний Новгород"}, {"City_sortOrder", "5"}}});
        QList<SdpTypedRoutes::Row> forecast;
        const char *const skies[] = {"cloudy", "rain", "clear", "snow", "partly_cloudy"};
        const char *const winds[] = {"NW", "N", "calm", "SE", "W"};
        for (int day = 0; day < 5; ++day) {
            const qint64 noon = QDateTime(QDate(2026, 3, 14 + day), QTime(15, 0)).toSecsSinceEpoch();
            for (int hour : {-6, 0}) {
                forecast.append({{"cityId", "1"},
                                 {"forecastDateUnix", QString::number(noon + hour * 3600)},
                                 {"temperature", QString::number(day * 3 - 7 + hour / 2)},
                                 {"windSpeed", QString::number(2 + day)},
                                 {"windType", winds[day]},
                                 {"humidity", QString::number(60 + day * 7)},
                                 {"pressure", QString::number(740 + day * 2)},
                                 {"s", skies[day]}});
            }
        }
        sim->setAnswer(QStringLiteral("ForecaWeather/get_foreca_forecast"),
                       SdpSimulator::rowsAnswer("<weatherlist>" + SdpTypedRoutes::rows(forecast) + "</weatherlist>"));
        answer(sim, QStringLiteral("CurrencyDictionary/list"),
               {{{"CurrencyDictionary_currencyCode", "USD"}, {"CurrencyDictionary_ID", "1"},
                 {"CurrencyDictionary_sortOrder", "10"}, {"CurrencyDictionary_name", "Доллар США"}},
                {{"CurrencyDictionary_currencyCode", "EUR"}, {"CurrencyDictionary_ID", "2"},
                 {"CurrencyDictionary_sortOrder", "20"}, {"CurrencyDictionary_name", "Евро"}},
                {{"CurrencyDictionary_currencyCode", "CNY"}, {"CurrencyDictionary_ID", "3"},
                 {"CurrencyDictionary_sortOrder", "30"}, {"CurrencyDictionary_name", "Китайский юань жэньминьби"}}});
        QList<SdpTypedRoutes::Row> rates;
        const qint64 today = QDateTime(QDate(2026, 3, 14), QTime(0, 0)).toSecsSinceEpoch();
        const char *const courses[] = {"91.2040", "90.8815", "92.3005", "92.3005", "91.0170"};
        for (int day = 0; day < 5; ++day) {
            rates.append({{"currency_id", "1"}, {"date", QString::number(today - day * 86400)},
                          {"course", courses[day]}, {"diff", day % 2 ? "-0.3225" : "0.4190"}});
        }
        rates.append({{"currency_id", "2"}, {"date", QString::number(today)}, {"course", "99.5001"}, {"diff", "0"}});
        rates.append({{"currency_id", "3"}, {"date", QString::number(today)}, {"course", "12.6012"}, {"diff", "0.01"}});
        answer(sim, QStringLiteral("ExchangeRate/get_rates"), rates);
        client = std::make_unique<TypedTestClient>(sim);
    }

    static void answer(SdpSimulator *sim, const QString &service, const QList<SdpTypedRoutes::Row> &rows)
    {
        sim->setAnswer(service, SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(rows)));
    }

    std::unique_ptr<TypedTestClient> client;
};

class WeatherPagesRig : public PlatformPagesRig
{
public:
    explicit WeatherPagesRig(QWidget *page) : PlatformPagesRig(page)
    {
        cities = std::make_unique<OrvSDPCityDictionary>(client.get());
        cities->load();
        weather = std::make_unique<OrvSDPWeatherModule>(client.get(), cities.get());
        weather->setEnabled(true);
        // The forecasts' loader takes the default transport: this client's,
        // while they come over loopback. The screen shows what the module
        // holds when it opens.
        OrvSdpTransport *previous = OrvSdpTransport::instance();
        OrvSdpTransport::setInstance(client.get());
        weather->load();
        const QDeadlineTimer deadline(10000);
        while (!weather->isReady() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        OrvSdpTransport::setInstance(previous);
        registry.setValue(QStringLiteral("weatherCity"), 1, OrvRegistry::Persistent);
        module = std::make_unique<OrvZuWeatherModule>();
        module->cityModel()->setDataSource(cities.get());
        module->cityModel()->refresh();
        module->forecastModel()->setDataSource(weather.get());
        internetPagesOpen(module.get(), page);
    }
    ~WeatherPagesRig() override
    {
        delete module->view();
        module.reset();
    }

    // The user's weather city, Moscow.
    MemoryRegistry registry;
    std::unique_ptr<OrvSDPCityDictionary> cities;
    std::unique_ptr<OrvSDPWeatherModule> weather;
    std::unique_ptr<OrvZuWeatherModule> module;
};

void weatherPage(QWidget *page, const Screen &)
{
    auto *rig = new WeatherPagesRig(page);
    // The focus where the module's state puts it: the city list.
    Gallery::afterStyles([rig] { rig->module->window()->setState(rig->module->window()->state()); });
}

class RatesPagesRig : public PlatformPagesRig
{
public:
    explicit RatesPagesRig(QWidget *page) : PlatformPagesRig(page)
    {
        currencies = std::make_unique<OrvSDPCurrencyModule>(client.get());
        currencies->setEnabled(true);
        currencies->load();
        module = std::make_unique<OrvZuCurrencyModule>();
        internetPagesOpen(module.get(), page);
    }
    ~RatesPagesRig() override
    {
        delete module->view();
        module.reset();
    }

    std::unique_ptr<OrvSDPCurrencyModule> currencies;
    std::unique_ptr<OrvZuCurrencyModule> module;
};

void ratesPage(QWidget *page, const Screen &)
{
    auto *rig = new RatesPagesRig(page);
    // The focus where the module's state puts it.
    Gallery::afterStyles([rig] { rig->module->window()->setState(rig->module->window()->state()); });
}

// The menu of a set-top box with karaoke packages, drawn with the icon
// menu render the program gives its menus.
class MenuPagesRig : public QObject
{
public:
    explicit MenuPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        client = std::make_unique<OrvSDP>(&factory);
        // The box type is the process's: the pages after this one keep theirs.
        previousType = client->deviceType();
        client->setDeviceType(1);
        OrvDataStorageItem package;
        package.insert("id", 9);
        factory.services->all[QLatin1String(OrvSdpServiceControl::KaraokePackageType)] << package;
        module = std::make_unique<OrvZuInternetMenuModule>(client.get());
        internetPagesOpen(module.get(), page);
        module->menuWindow()->setItemRender(createMenuRender(module->menuWindow()));
    }
    ~MenuPagesRig() override
    {
        delete module->view();
        module.reset();
        client->setDeviceType(previousType);
        client.reset();
    }

    PlatformTestStb stb;
    TestSubsystemFactory factory;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvZuInternetMenuModule> module;
    int previousType = 0;
};

void menuPage(QWidget *page, const Screen &)
{
    auto *rig = new MenuPagesRig(page);
    Gallery::afterStyles([rig] {
        rig->module->menuWindow()->setCurrentIndex(rig->module->menuModel()->index(1, 0));
        rig->module->menuWindow()->setFocus();
    });
}

Gallery::GroupPages internetPages()
{
    return {
        {QStringLiteral("internet-search-results"), searchResultsPage},
        {QStringLiteral("internet-search-nothing-found"), searchNothingFoundPage},
        {QStringLiteral("internet-search-help"), searchHelpPage},
        {QStringLiteral("internet-weather"), weatherPage},
        {QStringLiteral("internet-rates"), ratesPage},
        {QStringLiteral("internet-menu"), menuPage},
    };
}

const bool internetPagesRegistered = Gallery::registerPageGroup("internet", internetPages);

} // namespace
