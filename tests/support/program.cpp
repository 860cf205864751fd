#include "support/program.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>

#include "support/windows.h"

namespace phone::test {

Program::Program(const QString& name, const QString& home, const QProcessEnvironment& more) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PHONE_HOME", home);
    environment.insert("LSAN_OPTIONS", "detect_leaks=0");
    environment.insert(more);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QObject::connect(&process, &QProcess::readyReadStandardError, [this] {
        const QByteArray bytes = process.readAllStandardError();
        errors += bytes;
        std::cerr << bytes.toStdString();
    });
    process.setWorkingDirectory("/");
    process.start(QCoreApplication::applicationDirPath() + "/../../bin/" + name, {});
    EXPECT_TRUE(process.waitForStarted()) << name;
}

Program::~Program() {
    process.kill();
    process.waitForFinished();
}

int Program::stop(int signal) {
    if (process.processId() > 0) ::kill(static_cast<pid_t>(process.processId()), signal);
    return waitForExit();
}

int Program::waitForExit() {
    const bool ended = waitUntil([this] { return process.state() == QProcess::NotRunning; });
    return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace phone::test
