#pragma once

// Registers the panel classes of every model family with the panel factory, once per
// process: the program calls it at start-up, before the first panel object is made, and
// later calls do nothing.
void RegisterAllPanelFamilies();
