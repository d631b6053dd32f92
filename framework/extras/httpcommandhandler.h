#ifndef HTTPCOMMANDHANDLER_H
#define HTTPCOMMANDHANDLER_H

#include "extras/httputil.h"
#include "orvframework_export.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

class HttpEventConnector;

// A command group: a table from command names to methods of a per-request
// processor. The processor gives a command typed access to the query
// parameters, result parameters and uniform error replies.
class ORVFRAMEWORK_EXPORT HttpCommandHandler : public QObject
{
    Q_OBJECT
public:
    // One request being processed; the connection's subclass writes the
    // reply head early for long commands, the pipe uses this base.
    class ORVFRAMEWORK_EXPORT Context
    {
    public:
        Context(const HttpUtil::Request &request, HttpUtil::Reply &reply) : request(request), reply(reply) { }
        virtual ~Context();
        virtual void onDelayedOp();
        virtual void onProcessing();

        const HttpUtil::Request &request;
        HttpUtil::Reply &reply;
    };

    enum ERR_PARAM {
        ERR_PARAM_OK = 0,
        ERR_PARAM_NOT_SPECIFIED = 1,
        ERR_PARAM_INCORRECT = 2,
        // Any other kind: 500 with the text.
        ERR_PARAM_INTERNAL = 3
    };

    class ORVFRAMEWORK_EXPORT Processor
    {
    public:
        Processor(HttpCommandHandler &handler, Context &context) : handler(handler), context(context) { }
        // Appends the result parameters to the reply body.
        virtual ~Processor();
        // Command error: status 200, "err" and "description" results.
        virtual void error(int code, const QString &description);
        // Parameter error reply (400) or, for other kinds, 500 with the text.
        void error(ERR_PARAM kind, const QString &text);

        int extract(const QString &name, QString &value);
        int extract(const QString &name, bool &value);
        int extract(const QString &name, int &value);
        int extract(const QString &name, unsigned int &value);
        int extract(const QString &name, long long &value);
        int extract(const QString &name, unsigned long long &value);
        int extract(const QString &name, float &value);
        int extract(const QString &name, double &value);

        QString &param(const QString &name) { return results[name]; }

        QMap<QString, QString> results;
        HttpCommandHandler &handler;
        Context &context;

    private:
        template<typename T, typename Convert> int extractNumber(const QString &name, T &value, Convert convert);
    };

    using Method = std::function<void(Processor &)>;

    struct ORVFRAMEWORK_EXPORT Handler
    {
        Handler() = default;
        Handler(Method method, const char *help);
        Method method;
        QString help;
    };

    explicit HttpCommandHandler(HttpEventConnector *connector);
    ~HttpCommandHandler() override;

    virtual bool process(Processor &processor);
    virtual bool process(Context &context);
    virtual void help(QString &out);
    virtual void doUiVisibilityChanged(bool nowVisible);
    virtual void doPlayStream(QString urlStr, QMap<QString, QVariant> options);
    virtual QString command(const HttpUtil::Request &request) const;

    QMap<QString, Handler> table() const { return m_table; }

protected:
    // Stores a row; the method runs on the group's own processor class P.
    template<class P> void add(const char *name, void (P::*method)(), const char *help)
    {
        static_assert(std::is_base_of<Processor, P>::value, "P must be a processor");
        m_table.insert(QString::fromLatin1(name),
                       Handler([method](Processor &p) { (static_cast<P &>(p).*method)(); }, help ? help : name));
    }

    // The usual per-request step: a processor of class P for the context.
    template<class P, class G> bool processWith(G &group, Context &context)
    {
        P processor(group, context);
        return process(processor);
    }

    // The value of the query parameter "command", empty when absent.
    static QString commandParameter(const HttpUtil::Request &request);

private:
    HttpEventConnector *m_connector;
    QMap<QString, Handler> m_table;
};

#endif // HTTPCOMMANDHANDLER_H
