#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Moments inside the walk of a path and the clean-up of a folder that the tests act in or
// count; the program sets none. A test sets them for its own scope (Scope).
struct FileProbes
{
    // A path walked and judged, before anything is done from the folder the walk holds:
    // where a test has another user swap a folder on the way.
    std::function<void(const QString &path)> walked;
    // The clean-up's passes over a folder, and each name in it looked at beyond its name.
    std::function<void()> folderRead;
    std::function<void(const QByteArray &name)> nameExamined;

    static const FileProbes &Current();

    // Sets the probes until its end, then the ones before.
    class Scope;
};

class FileProbes::Scope
{
public:
    explicit Scope(FileProbes probes);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    FileProbes m_before;
};
