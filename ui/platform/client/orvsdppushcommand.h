#ifndef ORVSDPPUSHCOMMAND_H
#define ORVSDPPUSHCOMMAND_H

#include <QtCore/QString>
#include <QtCore/QUrlQuery>

// One pushed command line, written like a URL: "command?commandType=Control&
// commandName=Reboot&...". Blank runs are simplified before parsing.
class OrvSdpPushCommand
{
public:
    static OrvSdpPushCommand parse(const QString &line);

    QString commandType() const { return item(QStringLiteral("commandType")); }
    QString commandName() const { return item(QStringLiteral("commandName")); }
    bool hasItem(const QString &name) const { return m_query.hasQueryItem(name); }
    QString item(const QString &name) const;
    bool isControl() const { return commandType() == QLatin1String("Control"); }

    // True when the line has "randomDelay"; seconds gets its value read as
    // an unsigned decimal (0 when it is not one).
    bool randomDelay(unsigned *seconds) const;

private:
    QUrlQuery m_query;
};

#endif // ORVSDPPUSHCOMMAND_H
