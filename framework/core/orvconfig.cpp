#include "core/orvconfig.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QRegularExpression>

OrvConfig *OrvConfig::orvConfig = nullptr;

OrvConfig *OrvConfig::instance()
{
    if (!orvConfig)
        orvConfig = new OrvConfig;
    return orvConfig;
}

static QString unquoted(const QString &raw)
{
    if (raw.size() >= 2) {
        const QChar first = raw.front();
        const QChar last = raw.back();
        if ((first == QLatin1Char('"') && last == QLatin1Char('"')) || (first == QLatin1Char('\'') && last == QLatin1Char('\'')))
            return raw.mid(1, raw.size() - 2);
    }
    return raw;
}

void OrvConfig::init(QIODevice *device)
{
    OrvConfig *config = instance();
    if (!device || !device->open(QIODevice::ReadOnly)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "Could not open ini file: " << (device ? device->errorString() : QStringLiteral("no device"));
        return;
    }
    const QString text = QString::fromUtf8(device->readAll());
    QString section;
    const auto lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView piece : lines) {
        const QStringView line = piece.trimmed();
        if (line.isEmpty())
            continue;
        if (line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'))
            continue;
        if (line.front() == QLatin1Char('[') && line.back() == QLatin1Char(']')) {
            section = line.mid(1, line.size() - 2).toString();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        QString key;
        QString value;
        if (eq >= 0) {
            key = line.left(eq).trimmed().toString();
            value = unquoted(line.mid(eq + 1).trimmed().toString());
        } else {
            key = line.toString();
        }
        if (key.isEmpty() || value.isEmpty()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "Ini file error: invalid line: " << line.toString();
            continue;
        }
        config->m_sections[section].insert(key, QVariant(value));
    }
}

void OrvConfig::init(const QString &fileName)
{
    QFile file(fileName);
    init(&file);
    file.close();
}

QVariant OrvConfig::value(const QString &section, const QString &key, const QVariant &defaultValue) const
{
    const auto s = m_sections.constFind(section);
    if (s == m_sections.constEnd())
        return defaultValue;
    const auto v = s->constFind(key);
    if (v == s->constEnd())
        return defaultValue;
    return *v;
}

// Account settings merged from the platform can carry credentials; their
// values stay out of the log.
static bool looksSecret(const QString &key)
{
    static const QRegularExpression secret(QStringLiteral("pass|secret|token|pin|key"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(key).hasMatch();
}

void OrvConfig::insert(const QString &section, const QString &key, const QVariant &value)
{
    m_sections[section].insert(key, value);
    OrvLogMessage message(OrvLog::Debug, OrvLog::Core);
    message << "void OrvConfig::insert(const QString&, const QString&, const QVariant&)" << section << key;
    if (looksSecret(key))
        message << "<hidden>";
    else
        message << value.toString();
}
