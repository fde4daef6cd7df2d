#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

namespace tillora::test {

// A CUPS scheduler of the test's own, never the machine's: its configuration, spool, cache,
// state and log folders in a temporary folder, listening on a free port of the loopback
// address only. It is started by the constructor and stopped by the destructor. Meanwhile
// this process's CUPS calls, and the CUPS commands it runs, go to it (CUPS_SERVER), and a job
// sent has `jobTimeLimit` to complete (the program's limit is put back at the end).
class PrivateCups {
  public:
    explicit PrivateCups(std::chrono::milliseconds jobTimeLimit = std::chrono::seconds(2));
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Whether the scheduler and the commands are installed on this machine.
    static bool installed();
    // Whether the scheduler started and answers.
    bool running() const { return running_; }
    // "127.0.0.1:<port>".
    QString server() const { return server_; }

    // A raw queue (no driver) to a device URI, enabled and accepting jobs.
    bool addRawQueue(const QString& name, const QString& uri);
    bool removeQueue(const QString& name);
    // cupsdisable: the queue keeps its jobs and prints none.
    bool disable(const QString& name);
    // lpadmin with its arguments, against this scheduler; true when it succeeded.
    bool lpadmin(const QStringList& args);
    // The jobs not yet completed, as lpstat -o lists them; and every job ever made.
    QString activeJobs();
    QString allJobs();

    // Points this process's CUPS calls at another server (a silent socket, say), until
    // pointed back with no argument.
    void pointAt(const std::optional<QString>& other = std::nullopt);

    // The scheduler's error log, for a failure's message.
    QString log() const;

  private:
    bool start();
    int run(const QString& tool, const QStringList& args, QString* output = nullptr);

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString server_;
    bool running_ = false;
    std::optional<QByteArray> previous_;  // CUPS_SERVER before the test, when it was set
    std::chrono::milliseconds limit_;     // the program's job time limit before the test
};

}  // namespace tillora::test
