#pragma once

// The name of the database engine's file system that every connection of this layer opens
// its files by. It is registered at the first call and never made the engine's default: a
// program that loads this layer keeps the engine's own file system, unchanged, for its own
// databases.
//
// It is the engine's own file system with two differences:
// - A file's name is kept as it is given. The engine's own resolves every symbolic link of
//   a name into a path, and so would turn a name through a folder this process holds
//   (HeldPath::ThroughFolder) back into the folder's path, which another user may redirect
//   by then. Through this one the engine, its journal and its log are all found in the held
//   folder.
// - Before the engine opens a file by name, what lies under the name is looked at without
//   following it or opening it: only a regular file is let through, and no journal or log
//   another user laid beside a database he may not write (DaoCompanionIsOwn). Our look
//   beside a database (DaoCompanionRefusal) comes before the engine's first read, but the
//   engine looks for a journal again at each read it begins, and another user may plant one
//   in between: its open(2) of a named pipe would wait for a writer for ever, and another
//   user's journal it would apply, or, for the administrator, make the database owner's.
//   A file the engine asks to create is made here, by this process, so that no one else's
//   is laid there in the moment before the engine opens it.
const char *DaoEngineFileSystem();
