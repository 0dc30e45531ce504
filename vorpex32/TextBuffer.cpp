/*
 * Copies texts into caller buffers as UTF-8, whole or not at all; lengths count bytes, not
 * characters.
 */
#include "vorpex32/TextBuffer.h"

#include <QByteArray>

#include <cstring>

bool WriteText(const QString &text, char *buf, int len, EmptyText empty)
{
    if (!buf || (text.isEmpty() && empty == EmptyText::Refused))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (len < 0 || bytes.size() > len)
        return false;
    // The extra byte is the zero that QByteArray keeps after its data.
    std::memcpy(buf, bytes.constData(), size_t(bytes.size()) + 1);
    return true;
}

bool WriteTextShorterThan(const QString &text, char *buf, int len)
{
    return len > 0 && WriteText(text, buf, len - 1, EmptyText::Allowed);
}
