#pragma once

#include <QString>

// Whether a getter hands out an empty text or treats it as no answer.
enum class EmptyText { Refused, Allowed };

// The one capacity rule of the library's text getters: `buf` holds `len` characters
// besides the terminating zero, and a text is written, with its zero, only when it fits
// whole. Answers whether it was written; a refused text leaves the buffer untouched.
bool WriteText(const QString &text, char *buf, int len, EmptyText empty = EmptyText::Refused);

// The rule of the property getters, whose `len` counts the terminating zero too: the
// text, empty or not, is written only when it is shorter than `len`.
bool WriteTextShorterThan(const QString &text, char *buf, int len);

// A name the caller passed; null reads as the empty name.
inline QString NameArgument(const char *name)
{
    return name ? QString::fromUtf8(name) : QString();
}
