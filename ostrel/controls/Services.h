#pragma once

#include "ostrel/OstrelServices.h"

// The services in force: the host's, or the library's own for those it left null.
IOstrelDialogRunner &DialogRunner();
IMessageService &Messages();
IFileChooser &FileChooser();
