#include "infrastructure/loaders/orvreplyjournal.h"

#include <QtNetwork/QNetworkReply>

namespace {
OrvReplyJournal *s_journal = nullptr;
}

OrvReplyJournal::~OrvReplyJournal()
{
    if (s_journal == this)
        s_journal = nullptr;
}

OrvReplyJournal *OrvReplyJournal::instance()
{
    return s_journal;
}

void OrvReplyJournal::setInstance(OrvReplyJournal *journal)
{
    s_journal = journal;
}

QIODevice *OrvReplyJournal::passThrough(QNetworkReply *reply)
{
    if (!s_journal)
        return reply;
    QIODevice *device = s_journal->logReplyData(reply);
    return device ? device : reply;
}
