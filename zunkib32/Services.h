#pragma once

#include "zunkib32/PickerServices.h"

// The services of the running call: the host's, or the library's own.
IModalDialogRunner &ModalDialogs();
IMessageService &Messages();
IFontFaceSource &FontFaces();
