#ifndef ORVRAWSTRING_H
#define ORVRAWSTRING_H

#include <QtCore/QtGlobal>

#include <cstring>

namespace Orv {

// A NUL-terminated byte string used as a hash key. Keys built with borrow()
// point at the caller's bytes and allocate nothing, so that a lookup by a
// field name costs no copy.
class RawString
{
public:
    RawString() : m_text(nullptr), m_owned(true) { }
    RawString(const char *text) : m_text(copy(text)), m_owned(true) { }
    RawString(const RawString &other) : m_text(copy(other.m_text)), m_owned(true) { }
    RawString(RawString &&other) noexcept : m_text(other.m_text), m_owned(other.m_owned)
    {
        other.m_text = nullptr;
        other.m_owned = true;
    }
    RawString &operator=(const RawString &other)
    {
        if (this != &other) {
            RawString tmp(other);
            swap(tmp);
        }
        return *this;
    }
    RawString &operator=(RawString &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~RawString()
    {
        if (m_owned)
            delete[] m_text;
    }

    static RawString borrow(const char *text)
    {
        RawString key;
        key.m_text = const_cast<char *>(text);
        key.m_owned = false;
        return key;
    }

    const char *text() const { return m_text; }
    bool isOwned() const { return m_owned; }

    void swap(RawString &other) noexcept
    {
        qSwap(m_text, other.m_text);
        qSwap(m_owned, other.m_owned);
    }

    friend bool operator==(const RawString &a, const RawString &b)
    {
        if (!a.m_text || !b.m_text)
            return a.m_text == b.m_text;
        return std::strcmp(a.m_text, b.m_text) == 0;
    }

private:
    static char *copy(const char *text)
    {
        if (!text)
            return nullptr;
        const size_t n = std::strlen(text) + 1;
        char *bytes = new char[n];
        std::memcpy(bytes, text, n);
        return bytes;
    }

    char *m_text;
    bool m_owned;
};

// h = h * 33 + byte over the unsigned bytes, in 32-bit arithmetic.
inline quint32 rawStringHash(const char *text)
{
    quint32 h = 0;
    if (text) {
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p)
            h = h * 33u + *p;
    }
    return h;
}

inline size_t qHash(const RawString &key, size_t seed = 0)
{
    return size_t(rawStringHash(key.text())) ^ seed;
}

} // namespace Orv

#endif // ORVRAWSTRING_H
