#pragma once

// Whether the program's own fonts registered cleanly when the test run started.
bool ProgramFontsRegistered();
