#include "core/orvlog.h"

#include <QtCore/QtGlobal>

int OrvLog::s_level = 0;
int OrvLog::s_modules = 0;
OrvLog *OrvLog::s_instance = nullptr;

class OrvLogPrivate
{ };

OrvLog::OrvLog() : d(new OrvLogPrivate)
{ }

OrvLog::~OrvLog()
{
    if (s_instance == this) {
        s_instance = nullptr;
        s_level = 0;
        s_modules = 0;
    }
}

OrvLog *OrvLog::instance()
{
    if (!s_instance)
        s_instance = new OrvLog;
    return s_instance;
}

const char *OrvLog::moduleName(int module)
{
    switch (module) {
    case Common: return "COMMON";
    case Core: return "CORE";
    case Network: return "NETWORK";
    case Gui: return "GUI";
    case Html: return "HTML";
    case Tv: return "TV";
    case Vod: return "VOD";
    case Testing: return "TESTING";
    default: return "";
    }
}

const char *OrvLog::levelName(int level)
{
    switch (level) {
    case Error: return "Error";
    case Warning: return "Warning";
    case Info: return "Info";
    case Debug: return "Debug";
    default: return nullptr;
    }
}

void OrvLog::append(int level, int module, const QString &text)
{
    if (!accepts(level, module))
        return;
    const char *levelWord = levelName(level);
    if (!levelWord)
        return;
    const QByteArray moduleText = QByteArray(moduleName(module));
    const QByteArray body = text.toLocal8Bit();
    switch (level) {
    case Error: qCritical("[%s] >> %s: %s", moduleText.constData(), levelWord, body.constData()); break;
    case Warning: qWarning("[%s] >> %s: %s", moduleText.constData(), levelWord, body.constData()); break;
    default: qDebug("[%s] >> %s: %s", moduleText.constData(), levelWord, body.constData()); break;
    }
}

int OrvLog::logLevel() const
{
    return s_level;
}

void OrvLog::setLogLevel(int level)
{
    s_level = level;
}

void OrvLog::setLogModules(Modules modules)
{
    s_modules = int(modules);
}

OrvLog::Modules OrvLog::logModules() const
{
    return Modules(s_modules);
}

void OrvLog::setLogModules(const QString &words)
{
    const QString lower = words.toLower();
    if (lower.contains(QLatin1String("all"))) {
        s_modules = 255;
        return;
    }
    static const struct
    {
        const char *word;
        int bit;
    } table[] = {
        {"common", Common}, {"core", Core}, {"network", Network}, {"gui", Gui},
        {"html", Html},     {"tv", Tv},     {"vod", Vod},         {"testing", Testing},
    };
    int mask = 0;
    for (const auto &entry : table) {
        if (lower.contains(QLatin1String(entry.word)))
            mask |= entry.bit;
    }
    s_modules = mask;
}
