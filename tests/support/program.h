// One of our programs, running as a real process without a screen.
#pragma once

#include <QProcess>

namespace phone::test {

class Program {
public:
    // `name` is "phone" or "dbmend", and `home` its program folder.
    Program(const QString& name, const QString& home, const QProcessEnvironment& more = {});
    ~Program();

    // Sends the signal and returns the exit code; -1 for a crash or a program that does not end.
    int stop(int signal);
    int waitForExit();

    QProcess process;
    // What the program wrote to its standard error, which is passed on too.
    QByteArray errors;
};

}  // namespace phone::test
