#pragma once

#include "platform/files/FileReplacement.h"

#include <QString>

// What a replacement of a path replaces: the path is walked name by name, each symbolic
// link on the way followed where its maker may lead the saver (the saver, or the owner
// of the folder that holds it) and refused where not, down to a path without links. Under
// NameTaken::AsItIs the last name is not followed, and only a folder there is refused.
struct ReplacementTarget
{
    FileReplacement::Target verdict = FileReplacement::Target::Replaceable;
    // Absolute and free of links; the path as given where the walk stopped early.
    QString path;
};
ReplacementTarget ResolveReplacementTarget(const QString &path, FileReplacement::NameTaken taken);
