#include "gallery.h"
#include "demomedia.h"
#include "demooperator.h"
#include "layoutcases/layoutcases.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrandom.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platformdoubles.h"
#include "programstyles.h"
#include "screengeometry.h"
#include "sdpclientconnection.h"
#include "resources/orvresourcepaths.h"
#include "sdpsimulator.h"
#include "teststbbase.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvuishell.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QBuffer>
#include <QtCore/QCommandLineParser>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QResource>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <utility>

namespace Gallery {

namespace {

struct Page
{
    QString name;
    GroupPageBuilder builder;
    QString group;
};

QList<Page> &pages()
{
    static QList<Page> list;
    return list;
}

QList<std::pair<QString, GroupPages (*)()>> &pageGroups()
{
    static QList<std::pair<QString, GroupPages (*)()>> list;
    return list;
}

void expandPageGroups()
{
    for (const auto &group : std::as_const(pageGroups())) {
        const GroupPages members = group.second();
        for (const auto &member : members)
            pages().append(Page{member.first, member.second, group.first});
    }
}

QList<std::function<void()>> &pendingSteps()
{
    static QList<std::function<void()>> steps;
    return steps;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The program's styles over the page, in the program's start-up order.
bool applyStylesInStartupOrder(QWidget *page, bool hd)
{
    QString file;
    QString error;
    if (applyProgramStyles(page, hd, &file, &error))
        return true;
    err() << "cannot apply " << file << ": " << error << Qt::endl;
    return false;
}

// Runs the event loop until the delayed layouts are done and the page's
// window holds the focus (bounded: a page that never gets it is still saved).
void settle(QWidget *page)
{
    page->show();
    page->activateWindow();
    const QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired() && QGuiApplication::focusWindow() != page->windowHandle())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The program's translator that also names, once each, the text ids it has
// no translation for, so a page showing a raw id is found without reading it.
class ReportingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        static const QRegularExpression idShape(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9%]+)+$"));
        // Qt asks its own layout direction id of every translator.
        if (text.isEmpty() && sourceText && idShape.match(QLatin1String(sourceText)).hasMatch()
            && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") != 0) {
            const QString key = QLatin1String(context) + QLatin1Char('/') + QLatin1String(sourceText);
            if (!m_reported.contains(key)) {
                m_reported.insert(key);
                err() << "untranslated text id " << key << Qt::endl;
            }
        }
        return text;
    }

private:
    mutable QSet<QString> m_reported;
};

// The program's Russian translator and locale for as long as it lives.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(QWidget *page) : m_russian(QLocale::Russian, QLocale::Russia)
    {
        if (m_translator.load(OrvResourcePaths::translationFile(QStringLiteral("ru"))))
            QCoreApplication::installTranslator(&m_translator);
        else
            err() << "cannot load the Russian translation" << Qt::endl;
        QLocale::setDefault(m_russian);
        page->setLocale(m_russian);
        OrvZuStandardButtons::instance()->reTranslate();
    }
    ~ProgramLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_previous);
        OrvZuStandardButtons::instance()->reTranslate();
    }
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

private:
    ReportingTranslator m_translator;
    const QLocale m_previous;
    const QLocale m_russian;
};

// Names the page's geometry faults on the standard output, one a line:
// "fault <page> <width>x<height>: <what>".
int reportGeometryFaults(QWidget *page, const QString &name)
{
    const QStringList faults = ScreenGeometry::faults(page);
    QTextStream out(stdout);
    for (const QString &fault : faults)
        out << "fault " << name << ' ' << page->width() << 'x' << page->height() << ": " << fault << Qt::endl;
    return int(faults.size());
}

const quint32 GalleryRandomSeed = 20240301;

// The gallery's present: the demo operator's today and every page's clock.
// The VOD pages' catalogue, kept for the process, was loaded at it too.
const QDateTime GalleryNow(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);

OrvStb::GraphicResolution resolutionOf(const Screen &screen)
{
    return screen.hd ? OrvStb::HD720 : OrvStb::SD576;
}

// A device a page's rig made, or one a platform kept from an earlier page,
// shows the page's screen too.
void deviceOnScreen(const Screen &screen)
{
    if (auto *device = dynamic_cast<TestDeviceOperations<OrvStb> *>(OrvStb::instance()))
        device->resolution = resolutionOf(screen);
}

// The main window's blackout over the page, as the program has it: what
// shows over a screen with it (a notice of the notification presenter)
// dims the rest in the style's shade.
class PageShell : public OrvUiShell
{
public:
    explicit PageShell(QWidget *page) : m_page(page), m_before(instance())
    {
        m_blackout = new QWidget(page);
        m_blackout->setObjectName(QStringLiteral("Blackout"));
        m_blackout->setAutoFillBackground(true);
        m_blackout->setBackgroundRole(QPalette::Base);
        m_blackout->setGeometry(page->rect());
        m_blackout->hide();
        setInstance(this);
    }
    ~PageShell() override
    {
        if (instance() == this)
            setInstance(m_before);
    }

    QWidget *appWindow() const override { return m_page; }
    void showBlackoutUnder(QWidget *widget) override
    {
        if (!widget || widget->parentWidget() != m_page)
            return;
        m_under.removeAll(widget);
        m_under.append(widget);
        m_blackout->stackUnder(widget);
        m_blackout->show();
    }
    void hideBlackout(QWidget *widget) override
    {
        if (!m_under.removeAll(widget))
            return;
        if (m_under.isEmpty())
            m_blackout->hide();
        else
            m_blackout->stackUnder(m_under.last());
    }

private:
    QWidget *m_page;
    OrvUiShell *m_before;
    QWidget *m_blackout = nullptr;
    QList<QPointer<QWidget>> m_under;
};

bool renderPage(const Page &entry, const Screen &screen, const QString &folder, bool styled, int *faults)
{
    // The box under the page, as the program always has one: screens size
    // themselves by its graphics resolution, whatever pages ran before.
    TestStbBase device;
    device.resolution = resolutionOf(screen);
    // The program's shuffles start from the same draw on every page, however
    // many numbers the pages before took.
    Helpers::seedRandomGenerator(GalleryRandomSeed);
    // And at the same clock: a platform an earlier page made and kept may
    // have frozen it at its own time or let it run.
    orv_freezeTime(GalleryNow);
    // And with the pictures unloaded, as the program starts: a picture an
    // earlier page loaded at its own size would stand in for this page's.
    if (OrvImageStorage *images = OrvImageStorage::instance())
        images->clearCache();
    QWidget page;
    page.setWindowFlags(Qt::FramelessWindowHint);
    page.setFixedSize(screen.size);
    // The video plane behind the interface is black.
    QPalette black = page.palette();
    black.setColor(QPalette::Window, Qt::black);
    page.setPalette(black);
    page.setAutoFillBackground(true);
    pendingSteps().clear();
    // Every page in the program's language: its Russian translator and
    // locale, as the program installs them; a page about English adds its own.
    const ProgramLanguage language(&page);
    const PageShell shell(&page);
    entry.builder(&page, screen);
    deviceOnScreen(screen);
    if (styled && !applyStylesInStartupOrder(&page, screen.hd))
        return false;
    const QList<std::function<void()>> steps = std::exchange(pendingSteps(), {});
    for (const std::function<void()> &step : steps)
        step();
    deviceOnScreen(screen);
    settle(&page);
    if (faults)
        *faults += reportGeometryFaults(&page, entry.name);
    const QString file = folder + QLatin1Char('/') + entry.name + QStringLiteral(".png");
    if (!page.grab().toImage().save(file)) {
        err() << "cannot write " << file << Qt::endl;
        return false;
    }
    page.hide();
    return true;
}

} // namespace

SdpSimulator *simulator()
{
    static SdpSimulator *sim = [] {
        auto *started = new SdpSimulator(qApp);
        if (!started->listen())
            err() << "cannot start the platform simulator" << Qt::endl;
        started->loadSampleData();
        // The operator the running program meets, with its pictures; the
        // pages set their own answers over it.
        static DemoOperator demo(DemoOperator::Size(), GalleryNow);
        demo.install(started);
        DemoMedia::install(started);
        return started;
    }();
    return sim;
}

namespace {

// Points the client at the addresses and has its profiles read again.
void connectClient(OrvSDP *client, const OrvSDPConnectionSettings &secure, const OrvSDPConnectionSettings &insecure)
{
    client->setupConnection(secure);
    client->setInsecureConnectionSettings(insecure);
    if (OrvSdpProfileSource *profiles = client->profiles())
        profiles->reloadProfilesAndNotify();
}

class ProgramClientOnSimulator : public QObject
{
public:
    explicit ProgramClientOnSimulator(QObject *owner)
        : QObject(owner)
        , m_client(OrvSDP::instance())
        , m_secure(m_client->connectionSettings())
        , m_insecure(m_client->insecureConnectionSettings())
    {
        // As the program has it after its start: static files from the
        // same server as the requests.
        OrvSDPConnectionSettings settings = m_secure;
        settings.setAddress(simulator()->address());
        settings.setCacheAddress(simulator()->cacheAddress());
        settings.frontendUrl = QUrl();
        connectClient(m_client, settings, settings);
    }
    ~ProgramClientOnSimulator() override
    {
        if (m_client)
            connectClient(m_client, m_secure, m_insecure);
    }

private:
    const QPointer<OrvSDP> m_client;
    const OrvSDPConnectionSettings m_secure;
    const OrvSDPConnectionSettings m_insecure;
};

class ProgramClientRole : public QObject
{
public:
    ProgramClientRole(QObject *owner, OrvSDP *client)
        : QObject(owner), m_client(client), m_before(OrvSDP::setInstance(client))
    {
        // A rig's client made while none had the role took it: it gives it
        // back to none.
        if (m_before == client)
            m_before = nullptr;
    }
    ~ProgramClientRole() override { OrvSDP::setInstance(m_before); }

    OrvSDP *client() const { return m_client; }

private:
    const QPointer<OrvSDP> m_client;
    QPointer<OrvSDP> m_before;
};

// The viewer is the current profile of the program's client; a client
// whose profiles are a platform's (a player's kept for the process) gets
// the viewer's favourites on its own current profile instead.
class ProgramProfile : public QObject
{
public:
    ProgramProfile(QObject *owner, OrvSdpUserProfile *profile) : QObject(owner), m_client(OrvSDP::instance())
    {
        if (TestProfiles *profiles = testProfiles()) {
            m_previous = profiles->profile;
            profiles->setCurrent(profile);
        } else if (OrvUserProfile *current = engineProfile()) {
            m_previousFavourites = current->favorites();
            current->setFavorites(profile->favorites());
        }
    }
    ~ProgramProfile() override
    {
        if (TestProfiles *profiles = testProfiles())
            profiles->setCurrent(m_previous);
        else if (OrvUserProfile *current = engineProfile())
            current->setFavorites(m_previousFavourites);
    }

private:
    TestProfiles *testProfiles() const { return m_client ? dynamic_cast<TestProfiles *>(m_client->profiles()) : nullptr; }
    OrvUserProfile *engineProfile() const
    {
        auto *engine = m_client ? qobject_cast<OrvUserProfileEngine *>(m_client->profiles()) : nullptr;
        return engine ? engine->currentProfile() : nullptr;
    }

    const QPointer<OrvSDP> m_client;
    OrvSdpUserProfile *m_previous = nullptr;
    QSet<OrvId> m_previousFavourites;
};

// The parts of the program's client when a screen makes it: a profile
// source that pages can give a viewer, and nothing the platform would
// answer for, as the gallery has no account of its own.
class ProgramClientParts : public OrvSdpSubsystemFactory
{
public:
    OrvSdpServiceControl *createServiceController(OrvSDP *) override { return nullptr; }
    OrvSdpProfileSource *createProfiles(OrvSDP *) override { return new TestProfiles; }
    OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *, OrvSDP *) override { return nullptr; }
    OrvSdpRemoteActions *createRemoteDevices(OrvSDP *) override { return nullptr; }
    OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *) override { return nullptr; }
    OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *) override { return nullptr; }
};

class ServerSettings : public QObject
{
public:
    ServerSettings(QObject *owner, const QHash<QString, QString> &values) : QObject(owner)
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        OrvConfig *config = OrvConfig::instance();
        if (!config)
            return;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            m_previous.insert(it.key(), config->value(QStringLiteral("Server"), it.key()));
            config->insert(QStringLiteral("Server"), it.key(), it.value());
        }
    }
    ~ServerSettings() override
    {
        if (OrvConfig *config = OrvConfig::instance()) {
            for (auto it = m_previous.cbegin(); it != m_previous.cend(); ++it)
                config->insert(QStringLiteral("Server"), it.key(), it.value());
        }
    }

private:
    QHash<QString, QVariant> m_previous;
};

} // namespace

void serverSettings(QObject *owner, const QHash<QString, QString> &values)
{
    new ServerSettings(owner, values);
}

void programClientOnSimulator(QObject *owner)
{
    new ProgramClientOnSimulator(owner);
}

void programClient(QObject *owner, OrvSDP *client)
{
    // Asked again for the same page: the role is given already.
    for (QObject *child : owner->children()) {
        const auto *role = dynamic_cast<ProgramClientRole *>(child);
        if (role && role->client() == client)
            return;
    }
    new ProgramClientRole(owner, client);
}

void programProfile(QObject *owner, OrvSdpUserProfile *profile)
{
    new ProgramProfile(owner, profile);
}

QString demoPicture(int kind, int id)
{
    const QString path = DemoMedia::picturePath(DemoMedia::Kind(kind), id);
    return path.isEmpty() ? QString() : simulator()->rootUrl().resolved(QUrl(path.mid(1))).toString();
}

QString demoPictureFor(const QString &sample, int id)
{
    static const QRegularExpression picture(QStringLiteral("\\.(png|jpe?g)$"));
    if (sample.startsWith(QLatin1Char(':')) || !picture.match(sample).hasMatch())
        return sample;
    const QString name = sample.toLower();
    DemoMedia::Kind kind = DemoMedia::Programme;
    if (name.contains(QLatin1String("radio")))
        kind = DemoMedia::RadioLogo;
    else if (name.contains(QLatin1String("logo")))
        kind = DemoMedia::Logo;
    else if (name.contains(QLatin1String("cover")) || name.contains(QLatin1String("poster")))
        kind = DemoMedia::Poster;
    else if (name.contains(QLatin1String("banner")))
        kind = DemoMedia::Banner;
    return demoPicture(kind, id);
}

LayoutCases::RowModel *sampleRows(QObject *parent, const QStringList &layouts, int count)
{
    using LayoutCases::Row;
    const auto blank = [](const Row &sample) {
        return std::all_of(sample.cbegin(), sample.cend(), [](const QVariant &value) {
            return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
        });
    };
    QList<QList<Row>> samples;
    for (const QString &id : layouts) {
        const LayoutCases::Layout *layout = LayoutCases::findLayout(id);
        if (!layout)
            continue;
        QList<Row> filled;
        std::copy_if(layout->samples.cbegin(), layout->samples.cend(), std::back_inserter(filled),
                     [&blank](const Row &sample) { return !blank(sample); });
        samples << filled;
    }
    QList<Row> rows;
    for (int i = 0; i < count; ++i) {
        Row row;
        for (const QList<Row> &list : std::as_const(samples)) {
            if (list.isEmpty())
                continue;
            const Row &sample = list.at(i % list.size());
            for (auto it = sample.cbegin(); it != sample.cend(); ++it) {
                if (row.contains(it.key()))
                    continue;
                const QVariant value = it.value();
                row.insert(it.key(), value.typeId() == QMetaType::QString
                                         ? QVariant(demoPictureFor(value.toString(), i + 1))
                                         : value);
            }
        }
        rows << row;
    }
    return new LayoutCases::RowModel(rows, parent);
}

namespace {

// The body of a GET on the loopback simulator; empty on failure (bounded).
QByteArray fetched(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray body = reply->isFinished() && reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    delete reply;
    return body;
}

} // namespace

QByteArray demoPictureBytes(int kind, int id)
{
    const QString address = demoPicture(kind, id);
    return address.isEmpty() ? QByteArray() : fetched(QUrl(address));
}

QString servedFile(const QString &servedPath, const QByteArray &bytes)
{
    static QTemporaryDir folder;
    static QHash<QString, QString> paths;
    if (paths.contains(servedPath) || !folder.isValid())
        return paths.value(servedPath);
    SdpSimulator *sim = simulator();
    sim->setStaticFile(servedPath, bytes);
    const QByteArray body = fetched(sim->rootUrl().resolved(QUrl(servedPath.mid(1))));
    if (body.isEmpty())
        return QString();
    QFile file(folder.filePath(servedPath.section(QLatin1Char('/'), -1)));
    if (file.open(QIODevice::WriteOnly) && file.write(body) == body.size())
        paths.insert(servedPath, file.fileName());
    return paths.value(servedPath);
}

void afterStyles(std::function<void()> step)
{
    pendingSteps().append(std::move(step));
}

bool registerPage(const char *name, PageBuilder builder)
{
    pages().append(Page{QString::fromLatin1(name), builder, QString()});
    return true;
}

bool registerPageGroup(const char *group, GroupPages (*members)())
{
    pageGroups().append({QString::fromLatin1(group), members});
    return true;
}

QStringList sampleTitles()
{
    return {
        QStringLiteral("Первый канал"),
        QStringLiteral("Discovery Channel HD"),
        QStringLiteral("Россия 24"),
        QStringLiteral("Телеканал «Культура» — программа передач на неделю с повторами"),
        QStringLiteral("National Geographic Wild: Secrets of the Deep Ocean, Season 4"),
        QStringLiteral("Матч! Футбол 1"),
        QStringLiteral("Карусель"),
        QStringLiteral("BBC World News"),
        QStringLiteral("Дом кино Премиум"),
        QStringLiteral("Nickelodeon"),
        QStringLiteral("ТНТ"),
        QStringLiteral("Супер длинное название канала без единого пробела: Телеканалпознавательныхпередач"),
    };
}

void inEnglish(QObject *owner)
{
    auto *translator = new QTranslator(owner);
    if (translator->load(QStringLiteral(":/core/ZuUI_lang_en.qm")))
        QCoreApplication::installTranslator(translator);
    OrvZuStandardButtons::instance()->reTranslate();
    // Month and day names in English too.
    const QLocale previous;
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QLocale::setDefault(english);
    if (auto *widget = qobject_cast<QWidget *>(owner))
        widget->setLocale(english);
    QObject::connect(translator, &QObject::destroyed, [previous] {
        QLocale::setDefault(previous);
        OrvZuStandardButtons::instance()->reTranslate();
    });
}

void inRussian(QObject *owner)
{
    auto *translator = new QTranslator(owner);
    if (translator->load(QStringLiteral(":/core/ZuUI_lang_ru.qm")))
        QCoreApplication::installTranslator(translator);
    OrvZuStandardButtons::instance()->reTranslate();
    // Month and day names in the same language, as a language change sets
    // them in the program.
    const QLocale previous;
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    if (auto *widget = qobject_cast<QWidget *>(owner))
        widget->setLocale(russian);
    QObject::connect(translator, &QObject::destroyed, [previous] {
        QLocale::setDefault(previous);
        OrvZuStandardButtons::instance()->reTranslate();
    });
}

QString sampleArticle()
{
    return QStringLiteral("Фильм рассказывает о молодом инженере, который возвращается в родной город на берегу Волги, "
                          "чтобы восстановить старую мельницу своего деда. Местные легенды, упрямый городской совет и "
                          "неожиданная дружба с бродячим музыкантом превращают лето ремонта в историю целого города. "
                          "В ролях: Анна Королёва, Михаил Лебедев, Джон Картер, Софи Дюран. "
                          "Режиссёр: Александр Петров. Страна: Россия, Франция. Год: 2021. Продолжительность: 1 ч 52 мин. "
                          "Фильм снимали на натуре три сезона подряд, а музыку к нему записал местный оркестр. "
                          "Возрастное ограничение: 12+. Субтитры: русские, английские. "
                          "Номер для справок: 8 800 555-35-35, сайт www.example.org/films/mill-on-the-volga-2021.");
}

namespace {

class VideoStill : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(0x2a, 0x44, 0x66));
        sky.setColorAt(0.55, QColor(0x7a, 0x6a, 0x52));
        sky.setColorAt(1, QColor(0x26, 0x20, 0x1a));
        painter.fillRect(rect(), sky);
    }
};

} // namespace

QWidget *createVideoStill(QWidget *parent)
{
    return new VideoStill(parent);
}

OrvSDP *authorizedProgramClient()
{
    OrvSDP *sdp = OrvSDP::instance();
    if (sdp->account().authorized)
        return sdp;
    connectToSimulator(sdp, *simulator());
    sdp->setSyncRequestTimeout(10000);
    if (!sdp->connectToSDP(true))
        return nullptr;
    QSignalSpy completed(sdp, &OrvSDP::authorizationCompleted);
    sdp->authorize();
    if (!completed.wait(10000) && completed.isEmpty())
        return nullptr;
    return sdp->account().authorized ? sdp : nullptr;
}

QImage buttonPicture(const QSize &size, const QString &caption, bool focused)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(focused ? QColor(240, 160, 20) : QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), size.height() / 2.0, size.height() / 2.0);
    p.setPen(focused ? QColor(20, 20, 20) : QColor(Qt::white));
    QFont font;
    font.setPixelSize(qMax(12, size.height() * 2 / 5));
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, caption);
    return image;
}

} // namespace Gallery

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Before the first page: the program's client has the same parts
    // whichever page makes it.
    Gallery::ProgramClientParts programClientParts;
    OrvSdpSubsystemFactory::setInstance(&programClientParts);
    Gallery::expandPageGroups();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the styled widget pages into PNG files."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder for the PNG files."));
    parser.addPositionalArgument(QStringLiteral("page"), QStringLiteral("Pages to draw (all when none)."), QStringLiteral("[page...]"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Folder for the PNG files."),
                                          QStringLiteral("folder"), QStringLiteral("gallery"));
    const QCommandLineOption bundlesOption(QStringLiteral("bundles"),
                                           QStringLiteral("Folder that holds hd.rcc and sd.rcc."),
                                           QStringLiteral("folder"), QStringLiteral(ORV_GALLERY_BUNDLE_DIR));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Print the page names and stop."));
    const QCommandLineOption unstyledOption(QStringLiteral("unstyled"),
                                            QStringLiteral("Draw the widgets with their own defaults, no style files."));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Name every text or focus frame outside the safe area, every two texts over each other "
                       "and every list row cut by its list's edge (\"fault <page> <screen>: ...\" lines); fail when there is one."));
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Draw only this page (repeatable)."),
                                        QStringLiteral("name"));
    parser.addOptions({outputOption, bundlesOption, listOption, unstyledOption, checkOption, pageOption});
    parser.process(app);
    QStringList positional = parser.positionalArguments();
    const QString outputFolder = positional.isEmpty() ? parser.value(outputOption) : positional.takeFirst();

    QTextStream out(stdout);
    if (parser.isSet(listOption)) {
        QStringList groups;
        for (const Gallery::Page &page : std::as_const(Gallery::pages())) {
            if (page.group.isEmpty())
                out << page.name << Qt::endl;
            else if (!groups.contains(page.group))
                groups << page.group;
        }
        for (const QString &group : std::as_const(groups))
            out << group << " (a group of pages, drawn when named)" << Qt::endl;
        return 0;
    }
    const QStringList wanted = parser.values(pageOption) + positional;
    for (const QString &name : wanted) {
        const bool known = std::any_of(Gallery::pages().cbegin(), Gallery::pages().cend(),
                                       [&name](const Gallery::Page &page) {
                                           return page.name == name || page.group == name;
                                       });
        if (!known) {
            Gallery::err() << "no page " << name << Qt::endl;
            return 1;
        }
    }
    const QList<Gallery::Screen> screens = {{QSize(1280, 720), true}, {QSize(720, 576), false}};
    bool ok = true;
    int faults = 0;
    for (const Gallery::Screen &screen : screens) {
        const QString folder = QDir(outputFolder)
                                   .filePath(QStringLiteral("%1x%2").arg(screen.size.width()).arg(screen.size.height()));
        if (!QDir().mkpath(folder)) {
            Gallery::err() << "cannot create " << folder << Qt::endl;
            return 1;
        }
        const QString bundle =
            QDir(parser.value(bundlesOption)).filePath(OrvResourcePaths::localBundleFileName(screen.hd));
        if (!QResource::registerResource(bundle)) {
            Gallery::err() << "cannot register the style bundle " << bundle << Qt::endl;
            return 1;
        }
        for (const Gallery::Page &page : std::as_const(Gallery::pages())) {
            // A group's pages are many: drawn only when asked for.
            const bool asked = wanted.contains(page.name) || (!page.group.isEmpty() && wanted.contains(page.group));
            if (!asked && (!wanted.isEmpty() || !page.group.isEmpty()))
                continue;
            if (Gallery::renderPage(page, screen, folder, !parser.isSet(unstyledOption),
                                    parser.isSet(checkOption) ? &faults : nullptr))
                out << folder << '/' << page.name << ".png" << Qt::endl;
            else
                ok = false;
        }
        QResource::unregisterResource(bundle);
        // The next screen's bundle holds other pictures under the same paths.
        if (OrvImageStorage *images = OrvImageStorage::instance())
            images->clearResourceCache();
    }
    return ok && faults == 0 ? 0 : 1;
}
