#pragma once

#include "platform/files/FileReplacement.h"
#include "virevevo/document/layoutfile/LayoutFileWriter.h"

// What a test does between the steps of a save: after each step of the writer (a test
// throws from it to cut the save short there), and at each step of putting the written
// file in place.
struct SaveHooks
{
    LayoutFileWriter::StepHook afterWriterStep;
    FileReplacement::Hooks replacement;
};
