#pragma once

// The name of a database engine file system, as sqlite3_open_v2 takes it, that opens a
// file by the very name it is given. The engine's own resolves every symbolic link in a
// name before it opens the file and its journal by the result: a name through a folder
// this process holds open (/proc/self/fd/N/database) would become the folder's path
// again, which others may rename and replace. Registered at the first call.
const char *DaoNamesAsGiven();
