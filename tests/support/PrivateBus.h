#pragma once

#include <QString>

// The address of a session bus of this test run only, started on first use and stopped
// when the run ends; no test ever talks to the user's own bus.
QString PrivateBusAddress();
