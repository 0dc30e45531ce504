#pragma once

#include <QStringView>

// A decimal text read the way the C library's atoi reads it: leading blanks, a sign and
// the digits up to the first other character; 0 when there are none. A number beyond
// the range of an int takes the nearest end of it rather than an undefined value.
int AtoiValue(QStringView text);
