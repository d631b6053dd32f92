#ifndef SCRIPTEDPINPROMPT_H
#define SCRIPTEDPINPROMPT_H

#include "account/orvpinprompt.h"

#include <QtCore/QStringList>

// Answers the PIN prompts from a script; an exhausted script cancels.
class ScriptedPinPrompt : public OrvPinPrompt
{
public:
    QStringList script;
    int asked = 0;
    ScriptedPinPrompt() { setInstance(this); }
    ~ScriptedPinPrompt() override { setInstance(nullptr); }
    std::optional<QString> askPin(const QString &, bool) override
    {
        ++asked;
        if (script.isEmpty())
            return std::nullopt;
        return script.takeFirst();
    }
};

#endif // SCRIPTEDPINPROMPT_H
