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

} // namespace Orv

#endif // ORVXMLANSWER_H
