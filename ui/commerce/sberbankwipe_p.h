#ifndef SBERBANKWIPE_P_H
#define SBERBANKWIPE_P_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <algorithm>

namespace Sberbank {

// Overwrites card data before letting it go. Only memory that this copy
// alone holds is overwritten: writing through a shared copy would change
// every other holder's value behind its back (and a literal is read-only).
inline void wipeText(QString &text)
{
    if (text.isDetached())
        std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}

inline void wipeBytes(QByteArray &bytes)
{
    if (bytes.isDetached())
        std::fill(bytes.begin(), bytes.end(), '\0');
    bytes.clear();
}

} // namespace Sberbank

#endif // SBERBANKWIPE_P_H
