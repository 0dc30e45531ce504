#pragma once

// Registers the panel classes of every model family with the panel factory. The
// program calls it once at start-up, before the first panel object is made; calling
// it again registers the same makers again.
void RegisterAllPanelFamilies();
