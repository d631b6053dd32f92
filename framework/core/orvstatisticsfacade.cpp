#include "core/orvstatisticsfacade.h"

OrvStatisticsFacade *OrvStatisticsFacade::s_instance = nullptr;

OrvStatisticsFacade::OrvStatisticsFacade()
{
    s_instance = this;
}

OrvStatisticsFacade::~OrvStatisticsFacade()
{
    if (s_instance == this)
        s_instance = nullptr;
}

OrvStatisticsFacade *OrvStatisticsFacade::instance()
{
    return s_instance;
}
