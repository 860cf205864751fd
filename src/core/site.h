// What all windows share. It is made once, in main, and handed down; features speak to the main window through its
// signals.
#pragma once

#include <QObject>

#include "core/export_database.h"
#include "core/operators.h"
#include "core/parameters.h"
#include "core/report_choices.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/program_folder.h"
#include "platform/serial_port.h"
#include "platform/settings.h"

namespace phone {

class Site : public QObject {
    Q_OBJECT

public:
    // Opens the database, making it when it is missing, and loads the parameters. The ports stay closed.
    Site(const ProgramFolder& programFolder, const Clock& siteClock);

    const ProgramFolder folder;
    const Clock& clock;
    Settings settings;
    Database db;
    ExportDatabase output;
    SerialPort MSComm1;
    SerialPort MSComm2;

    SystemParams params;
    DefaultCompanies companies;
    Login login;
    ReportChoices reportChoices;
    qint64 nextLshdbId = 0;

    // Call these after the transaction that changed the row.
    void loadSystemParams();
    void loadDefaultCompanies() { companies.load(db); }

    // Opens a port with its stored settings, or throws a Refusal that tells the operator which port failed.
    void openPort(SerialPort& port);

    // The folder of the day files, made when it is missing.
    QString recordDir() const { return folder.subfolder("记录"); }

    // Writes the operator's action to the run log, within the action's own transaction.
    void log(const QString& action) { logEvent("由" + login.loginGh + action); }
    void logEvent(const QString& text);

signals:
    void parametersChanged();
    void callLogChanged();
    // Background work has something to say in the status bar.
    void notice(const QString& text);
    // A stored call is missing from the export database. It becomes a notice too.
    void exportFailed(const QString& cause);
    // The program is to end without a question, once the text already received is rated. The database must be open.
    void exitRequested();
};

}  // namespace phone
