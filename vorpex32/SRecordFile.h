#pragma once

#include <QByteArrayView>

// `text` read as unsigned hexadecimal digits, most significant first; 0 when any
// character is not a hexadecimal digit. The fields of a Motorola S-record file.
quint32 ParseHexDigits(QByteArrayView text);
