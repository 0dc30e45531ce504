#pragma once

#include <QFile>
#include <QString>

#include <string>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program with a connection of its own on a database file, as a database tool or a
// dealer's script keeps one: a child process that runs the statements it is sent one by
// one, keeping its connection, and any transaction or lock it took, between them.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        int toChild[2] = {-1, -1};
        int fromChild[2] = {-1, -1};
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            serve(name, toChild[0], fromChild[1]);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_to = toChild[1];
        m_from = fromChild[0];
    }

    // Its connection closes and it ends.
    ~OtherProgram()
    {
        ::close(m_to);
        ::close(m_from);
        int status = 0;
        if (m_child > 0)
            ::waitpid(m_child, &status, 0);
    }

    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Runs `sql` there: empty when it went through, else the engine's message.
    std::string Run(const char *sql)
    {
        if (!send(m_to, sql))
            return "the other program does not answer";
        std::string answer;
        return receive(m_from, &answer) ? answer : "the other program ended";
    }

private:
    // Each text goes as its bytes and a closing zero.
    static bool send(int fd, const std::string &text)
    {
        return ::write(fd, text.c_str(), text.size() + 1) == ssize_t(text.size() + 1);
    }

    static bool receive(int fd, std::string *text)
    {
        text->clear();
        char c = 0;
        while (::read(fd, &c, 1) == 1) {
            if (c == '\0')
                return true;
            text->push_back(c);
        }
        return false;
    }

    [[noreturn]] static void serve(const QByteArray &name, int in, int out)
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        std::string sql;
        while (receive(in, &sql)) {
            const bool done = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            if (!send(out, done ? std::string() : std::string(sqlite3_errmsg(db))))
                break;
        }
        sqlite3_close(db);
        ::_exit(0);
    }

    pid_t m_child = -1;
    int m_to = -1;
    int m_from = -1;
};
