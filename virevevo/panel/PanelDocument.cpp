/*
 * Anchors the document interface's virtual destructor in one source file.
 */
#include "virevevo/panel/PanelDocument.h"

CPanelDocument::~CPanelDocument() = default;
