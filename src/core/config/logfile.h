#pragma once

#include "spot/adifreader.h"
#include "spot/workedlog.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace kyv {

class CountryFile;
class DebugLog;

// The operator's ADIF log (".adi"), read into the worked log a slice per turn of the event loop,
// so that a log of 100,000 contacts never holds up the window, and read again when the logger
// writes it. The marks of the last good read stay until a new read is complete. A missing or
// broken log is one debug line and no marks.
class LogFile : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype sliceBytes = 256 * 1024;
    static constexpr qint64 largestFile = 256 * 1024 * 1024;
    // A logger writes a contact in several steps: the file is read once it has been quiet this long.
    static constexpr int settleMs = 2000;

    LogFile(WorkedLog &log, const CountryFile &countries, DebugLog &debug, QObject *parent = nullptr);

    // An empty path clears the marks.
    void setSource(const QString &path, bool watch);
    bool isReading() const { return m_file.isOpen(); }
    // How the last read went, in words for the settings page.
    const QString &status() const { return m_status; }

Q_SIGNALS:
    // A read ended: the contacts the marks now come from (0 after a failure).
    void loaded(qsizetype contacts);

private:
    void start();
    void readSlice();
    void finish();
    void fail(const QString &why);
    void watchAgain();

    WorkedLog &m_log;
    WorkedLog m_building;
    DebugLog &m_debug;
    QString m_path;
    bool m_watch = false;
    bool m_again = false; // the file changed while it was being read
    QFile m_file;
    AdifReader m_reader;
    QString m_status = QStringLiteral("No log: no marks");
    QTimer m_slice;
    QTimer m_settle{this}; // named "settle": the quiet it waits for
    QFileSystemWatcher m_watcher{this}; // named "watch"
};

} // namespace kyv
