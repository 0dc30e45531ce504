#pragma once

// Makes every file the database engine of this process opens refuse at once a named pipe,
// a socket, or a journal, log or index another user laid beside a database he may not
// write (DaoCompanionIsOwn). Our look beside a database (DaoCompanionRefusal) comes before
// the engine's first read, but the engine looks for a journal again at each read it
// begins, and another user may plant one in between: its open(2) of a pipe would wait for
// a writer for ever, and another user's journal it would apply. Called before the first
// connection is made; later calls do nothing.
void DaoGuardTheEngineOpens();

// The name of an engine file system that takes a file's name as it is given. The engine's
// own resolves every symbolic link of a name into a path, and so would turn a name through
// a folder this process holds (HeldPath::ThroughFolder) back into the folder's path, which
// another user may redirect by then. Through this one the engine, its journal and its log
// are all found in the held folder.
const char *DaoNamesAsGiven();
