#pragma once

#include <QByteArray>

// A name of what `descriptor` holds, or of `name` in the folder it holds, as the kernel
// resolves it through this process's own descriptor table: /proc/self/fd/N[/name]. It is
// for code that only opens by name, such as the database engine with the journal and log
// it keeps beside a file, or the access-list library; whatever anyone renames meanwhile,
// the name leads where the descriptor does.
//
// That holds only where /proc is the kernel's process file system, which is checked
// once: elsewhere the name could lead anywhere, and none is given (empty).
QByteArray NameThrough(int descriptor, const QByteArray &name = QByteArray());
