#ifndef SOCIALSOURCEDOUBLE_H
#define SOCIALSOURCEDOUBLE_H

#include "models/orvsocialmodelsource.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

// A social-network source that records shared feedback as text and names
// contacts from a table (unknown ids by themselves). Installs itself while
// it lives.
class SocialSourceDouble : public OrvSocialModelSource
{
public:
    SocialSourceDouble() { setInstance(this); }
    ~SocialSourceDouble() override { setInstance(nullptr); }

    QStringList shared;
    QHash<QString, QString> names;

    void setFeedbackForContent(const QString &id, const QString &kind, int value, const QString &text, const QUrl &) override
    {
        shared << QStringLiteral("%1 %2 %3 %4").arg(id, kind).arg(value).arg(text);
    }
    QString contactName(const QString &id) const override { return names.value(id, id); }
    bool isNetworkActive(int) const override { return false; }
    void activateNetwork(int) override { }
    bool isEnabledFeedback(int) const override { return false; }
    void toggleFeedback(int) override { }
    void processCommand(const QString &) override { }
};

#endif // SOCIALSOURCEDOUBLE_H
