#pragma once

#include <QString>

// The program's file dialogs, behind an interface so that tests answer them without a
// window. Filters are Qt's: "Dovizero Files (*.egr)".
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;

    // The existing file the user chose, starting in `folder`; empty when cancelled.
    virtual QString openFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    // The file to write, with `defaultSuffix` added when the name has none; the chooser
    // asks before an existing file is replaced. Empty when cancelled.
    virtual QString saveFile(const QString &caption, const QString &folder, const QString &filter,
                             const QString &defaultSuffix) = 0;
    // An existing folder the user chose, starting in `folder`; empty when cancelled. A
    // chooser that offers no folders answers as cancelled.
    virtual QString chooseFolder(const QString &caption, const QString &folder);
};

// Where a file dialog starts for a remembered `folder`: the folder itself, or, when it is
// gone (or was never made, as the default projects folder), the nearest folder above it
// that exists; the home folder when none does. An empty folder stays empty.
QString NearestExistingFolder(const QString &folder);
