#include "infrastructure/helpers/orvnotification.h"

void OrvNotification::addAction(const QString &title, const QString &command, bool isDefault)
{
    m_actions.append(Action{title, command, isDefault});
}

OrvNotification::Action OrvNotification::defaultAction() const
{
    for (const Action &action : m_actions) {
        if (action.isDefault)
            return action;
    }
    return Action();
}
