#ifndef ORVRCUPARSERTHREAD_H
#define ORVRCUPARSERTHREAD_H

#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <memory>

// Base of the remote-control input threads: the repeat settings and the
// exclusive-remote mode, which any thread may set while the input thread reads it.
class OrvRCUParserThread : public QThread
{
    Q_OBJECT
public:
    OrvRCUParserThread(int repeatDelay, int repeatRate, bool debug, QObject *parent = nullptr);
    ~OrvRCUParserThread() override;

    int repeatDelay() const;
    int repeatRate() const;
    bool debug() const;

    // A null name ends the exclusive mode; a remote name accepts only that
    // remote's keys from then on. Callable from any thread.
    void setExclusiveRCU(const QString &exclusive);
    QString exclusiveRCU() const;

    static int parseRCU(const QString &name);
    static int parseKey(const QString &name);
    static QStringList supportedRCUs();

Q_SIGNALS:
    // Every new press: the remote whose table held the code and the key code, or
    // an empty name and 0 when no remote matched.
    void rcuKeyPressed(const QString &rcu, int keyCode);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVRCUPARSERTHREAD_H
