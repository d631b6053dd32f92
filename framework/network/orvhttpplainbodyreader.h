#ifndef ORVHTTPPLAINBODYREADER_H
#define ORVHTTPPLAINBODYREADER_H

#include "orvhttpbodyreader.h"

// A body sent as is: it ends at its stated length, or with the connection
// when the answer states none.
class ORVFRAMEWORK_EXPORT OrvHttpPlainBodyReader : public OrvHttpBodyReader
{
public:
    // -1: no length stated.
    void setContentLength(qint64 length) { m_contentLength = length; }

    qint64 feed() override;
    bool isFinished() const override { return m_contentLength >= 0 && m_totalFed >= m_contentLength; }

private:
    qint64 m_contentLength = -1;
};

#endif // ORVHTTPPLAINBODYREADER_H
