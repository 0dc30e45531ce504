// dovizero-sqlbuild OUTPUT INPUT.sql...
// Builds a database file from SQL text files, run in order in one transaction.
// The file appears only when every statement succeeded.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT INPUT.sql...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // Kept beside the output, so the final rename stays within one folder and an earlier output
    // keeps its content until then.
    const std::filesystem::path partial = output.string() + ".partial";
    std::filesystem::create_directories(output.parent_path());
    // SQLite would open a leftover partial file as an existing database, and its tables could
    // clash with the inputs' own.
    std::filesystem::remove(partial);

    sqlite3 *db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", partial.c_str(), sqlite3_errmsg(db));
        return 1;
    }
    // The inputs share this transaction, so one with a BEGIN of its own makes the build fail.
    std::string sql = "BEGIN;\n";
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            sqlite3_close(db);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The newline ends a trailing -- comment, which would otherwise swallow the next input's
        // first line or the COMMIT.
        sql += text.str() + "\n";
    }
    sql += "COMMIT;\n";
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", output.c_str(), error);
        sqlite3_free(error);
        sqlite3_close(db);
        std::filesystem::remove(partial);
        return 1;
    }
    // Closed before the rename, so SQLite no longer holds the file it moves.
    sqlite3_close(db);
    std::filesystem::rename(partial, output);
    return 0;
}
