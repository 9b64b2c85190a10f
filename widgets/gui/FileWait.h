#pragma once
// The busy cursor over the program's windows while a file it reads or writes waits for another
// program's lock on it (another program rewriting the same file in place).

namespace qui {

// From now on every wait for a file's lock on the interface thread shows the busy cursor in the
// program's windows until the wait ends. quadrelio calls it at start-up.
void ShowBusyCursorWhileFilesWait();

}  // namespace qui
