#pragma once

#include <QString>

// The program's version as layout files record it, "5.04.020" for version 5.4.20.
QString ProgramVersionText();
