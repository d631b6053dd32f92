#include "orvhttpplainbodyreader.h"

#include <limits>

qint64 OrvHttpPlainBodyReader::feed()
{
    // Bytes past the stated length are not part of this answer.
    const qint64 wanted = m_contentLength < 0 ? std::numeric_limits<qint64>::max() : m_contentLength - m_totalFed;
    return move(wanted);
}
