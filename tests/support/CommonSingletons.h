#pragma once

// Deletes the listed game singletons that are alive, newest first, as a destructor may reach an older one
// (or bring one up again, which then goes too). A singleton not on the list that a test leaves alive fails
// that test.
void deleteCommonSingletons();
