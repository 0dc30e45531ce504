#pragma once

// Makes every file the database engine of this process opens refuse a named pipe or a
// socket at once. Our look beside a database (DaoCompanionRefusal) comes before the
// engine's first read, but the engine looks for a journal again at each read it begins,
// and another user may plant a pipe in between: its open(2) of a pipe would wait for a
// writer for ever. Called before the first connection is made; later calls do nothing.
void DaoRefusePipesTheEngineOpens();
