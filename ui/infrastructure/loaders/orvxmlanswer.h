#ifndef ORVXMLANSWER_H
#define ORVXMLANSWER_H

#include <QtCore/QtGlobal>

namespace Orv {

// The largest answer a reader or loader accepts, in bytes (64 MiB unless
// set). Larger answers are refused with an error instead of being read
// whole into memory.
qint64 maxAnswerSize();
void setMaxAnswerSize(qint64 bytes);

// The deepest element nesting the readers accept (256 unless set);
// deeper documents are refused as unparsable.
int maxXmlDepth();
void setMaxXmlDepth(int depth);

// The most records one answer may bring into a storage (200,000 unless
// set). A storage reader refuses a larger answer with an error before it
// touches the storage, instead of growing without bound.
int maxRecordCount();
void setMaxRecordCount(int records);

// The most memory the parse of one answer may hold, its bytes and its
// tree together (56 MiB unless set). A storage reader refuses an answer
// over it, counted from its bytes before any parse.
qint64 maxParseBytes();
void setMaxParseBytes(qint64 bytes);

} // namespace Orv

#endif // ORVXMLANSWER_H
