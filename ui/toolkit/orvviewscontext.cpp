#include "toolkit/orvviewscontext.h"

#include "core/orvapplication.h"

OrvViewsContext::OrvViewsContext(QObject *parent) : QObject(parent), m_application(OrvApplication::instance())
{ }

OrvViewsContext::~OrvViewsContext() = default;

void OrvViewsContext::suspendRCU()
{
    if (m_application)
        m_application->suspendRCU();
}

void OrvViewsContext::resumeRCU()
{
    if (m_application)
        m_application->resumeRCU();
}

bool OrvViewsContext::isRCUSuspended() const
{
    return m_application && m_application->isRCUSuspended();
}

#include "moc_orvviewscontext.cpp"
