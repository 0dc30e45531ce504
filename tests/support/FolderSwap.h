#pragma once

#include "OtherUser.h"

#include "platform/files/FileProbes.h"

#include <QFile>
#include <QString>

#include <cstdio>

// Another user's swap of a folder on a path, made certain at the moment after the path is
// judged: user nobody renames `folder` away (to `folder` + "-moved") and puts in its place
// his link to `leadsTo`. The folder he may do that in is the test's to make writable.
class FolderSwapAfterCheck
{
public:
    FolderSwapAfterCheck(const QString &watched, const QString &folder, const QString &leadsTo)
        : m_folder(QFile::encodeName(folder))
        , m_moved(m_folder + "-moved")
        , m_leadsTo(QFile::encodeName(leadsTo))
        , m_scope(probesFor(watched))
    {
    }

    // The other user's steps: 0 once he made the swap.
    int Outcome() const { return m_outcome; }
    QString Moved() const { return QFile::decodeName(m_moved); }

private:
    FileProbes probesFor(const QString &watched)
    {
        FileProbes probes;
        probes.walked = [this, watched](const QString &walked) {
            if (walked != watched)
                return;
            m_outcome = OtherUser::Run(OtherUser::kNobody, [this] {
                return std::rename(m_folder.constData(), m_moved.constData()) == 0
                       && ::symlink(m_leadsTo.constData(), m_folder.constData()) == 0;
            });
        };
        return probes;
    }

    const QByteArray m_folder;
    const QByteArray m_moved;
    const QByteArray m_leadsTo;
    int m_outcome = -1;
    const FileProbes::Scope m_scope;
};
