#ifndef SDPHTTPHEADER_H
#define SDPHTTPHEADER_H

#include <QtCore/QByteArray>

namespace Sdp {

// A raw header sent with every platform request.
struct HttpHeader
{
    QByteArray name;
    QByteArray value;
};

} // namespace Sdp

#endif // SDPHTTPHEADER_H
