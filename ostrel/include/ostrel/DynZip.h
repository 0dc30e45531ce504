#pragma once

#include "ostrel/OstrelExport.h"

#include <QString>
#include <QStringList>

// Zip archives: adding items, listing entries, extracting one entry. Each operation
// answers 1 on success and 0 on failure and keeps the reason as the result code: 0, one
// of libzip's ZIP_ER_* codes, or one of the codes below.
class OSTREL_EXPORT CDynZip
{
public:
    // Options of ZipFile.
    enum ZipOption : int {
        ZIP_RECURSE = 1, // an item that is a folder brings its subfolders too
    };
    // Result codes of the wrapper's own refusals.
    enum ResultCode : int {
        UNSAFE_ENTRY = -1,  // the entry's name leaves the folder, or a folder on its way is a link
        LINK_ENTRY = -2,    // the entry is a symbolic link
        UNKNOWN_OPTION = -3 // an extraction option was given; none is understood
    };

    CDynZip();

    // Adds `items` to the archive, made when missing; an entry of the same name is
    // replaced. `items` is a file, a folder (its files, named relative to it) or a name
    // pattern ("*.txt") in a folder. ZIP_ER_NOENT when nothing matches.
    int ZipFile(const QString *archive, const QString *items, int option);
    // Appends the names of the entries matching `filter` ("*" and "?" wildcards; empty
    // for every entry) at the tail of `names`.
    int GetAllFiles(const QString *archive, QStringList *names, const QString &filter);
    // Extracts one entry into `folder`, making the folders of its name. The file is
    // written beside its place and renamed over an existing one (a link there is
    // replaced, never written through). `option` must be null or empty.
    int GetFile(const QString &archive, const QString *entry, const char *folder, const QString *option);

    // A new, empty file of a unique name beginning with `prefix` in the current folder;
    // the name is freed by RemoveTmpFile, which removes the file too.
    char *CreateTmpFile(const QString &prefix);
    void RemoveTmpFile(char *name);

    int GetResultCode() const { return m_nResult; }

private:
    int m_nResult = 0;
};
