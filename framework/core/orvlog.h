#ifndef ORVLOG_H
#define ORVLOG_H

#include "orvframework_export.h"

#include <memory>
#include <QtCore/QFlags>
#include <QtCore/QString>

class OrvLogPrivate;

// Process-wide log sink: filters lines by level and module and hands the
// accepted ones to Qt's message functions.
class ORVFRAMEWORK_EXPORT OrvLog
{
public:
    enum Level {
        Error = 0,
        Warning = 1,
        Info = 2,
        Debug = 3
    };

    enum Module {
        Common = 1,
        Core = 2,
        Network = 4,
        Gui = 8,
        Html = 16,
        Tv = 32,
        Vod = 64,
        Testing = 128
    };
    Q_DECLARE_FLAGS(Modules, Module)

    static OrvLog *instance();
    virtual ~OrvLog();

    // True when a line of this level and module would be printed. Level 0
    // always passes.
    static bool accepts(int level, int module) { return level == Error || (level <= s_level && (module & s_modules) != 0); }

    void append(int level, int module, const QString &text);

    int logLevel() const;
    void setLogLevel(int level);
    void setLogModules(Modules modules);
    void setLogModules(const QString &words);
    Modules logModules() const;

    static const char *moduleName(int module);
    static const char *levelName(int level);

private:
    OrvLog();
    Q_DISABLE_COPY(OrvLog)

    // The settings live in plain statics so that the filter costs two loads.
    static int s_level;
    static int s_modules;
    static OrvLog *s_instance;
    std::unique_ptr<OrvLogPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvLog::Modules)

#endif // ORVLOG_H
