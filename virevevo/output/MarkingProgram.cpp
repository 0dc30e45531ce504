#include "virevevo/output/MarkingProgram.h"

#include "platform/Registry.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/RegistryPaths.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QObject>
#include <QProcess>

const QString MarkingProgram::SettingName = QStringLiteral("MarkingProgram");

bool MarkingProgram::SendLayout(const QString &layoutPath, short mode)
{
    return Run({QStringLiteral("--send"), layoutPath, QString::number(mode)},
               QObject::tr("No laser marking control is installed on this system, so nothing can be sent to the "
                           "laser marking application."));
}

void MarkingProgram::OpenMarkingApplication()
{
    Run({}, QObject::tr("No laser marking control is installed on this system, so the laser marking application "
                        "cannot be opened."));
}

bool MarkingProgram::Run(const QStringList &arguments, const QString &withoutProgram) const
{
    // Read at each call, so that a program set while Dovizero runs is used at once.
    const QString program = RegistryKey::open(RegistryHive::LocalMachine, RegistryPaths::Program)
                                .stringValue(SettingName)
                                .value_or(QString());
    if (program.isEmpty()) {
        ShowMessageBox(m_messages, withoutProgram, true, MessageIcon::Information);
        return false;
    }
    const auto notStarted = [&](const QString &why) {
        ShowMessageBox(m_messages,
                       QObject::tr("The laser marking program %1 could not be started:\n%2").arg(program, why), true,
                       MessageIcon::Warning);
        return false;
    };
    // Never looked up on a search path: the setting names the one program meant.
    if (!QFileInfo(program).isAbsolute())
        return notStarted(QObject::tr("The setting %1 must name it by its absolute path.").arg(SettingName));

    // Started without a shell; its output goes where the program's own goes, so that a
    // talkative marking program never waits on a full pipe.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1))
        return notStarted(process.errorString());
    // The window keeps painting and the host's calls are answered while the user works
    // in the marking program; the user's own input waits until it ends.
    QEventLoop waiting;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
