#pragma once

#include <QString>

#include <vector>

// How the live update reads version and build texts.

// All digits of `text` joined into one number (0 when it has none): 2.1.0 gives 210.
// It cannot tell 5.10 from 51.0, so it serves only callers that hold numbers.
long VersionStringToVersionLong(const QString &text);

// The runs of digits of `text`, at most `capacity` of them; a run followed directly by
// a letter counts for nothing (2b), so 1.2b.3 gives 1, 3.
std::vector<long> VersionStringToVersionArray(const QString &text, int capacity);

// Compares the first `count` numbers, a missing one counting as 0: 1 when `a` is the
// greater at the first difference, -1 when smaller, 0 when all are equal.
int CompareVersion(const std::vector<long> &a, const std::vector<long> &b, int count);
