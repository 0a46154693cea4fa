/*
 * Reads an ADIF log into a second WorkedLog, m_building, and swaps it into the shared one after
 * the last slice. setSource() calls start(), which opens the file and arms a zero timer;
 * readSlice() arms it again until finish() or fail() ends the read and emits loaded(). File and
 * folder changes go through the settle timer, which starts a new read, or marks one to follow if
 * the file is still open.
 */
#include "logfile.h"

#include "diag/debuglog.h"

#include <QDir>
#include <QFileInfo>

namespace kyv {

LogFile::LogFile(WorkedLog &log, const CountryFile &countries, DebugLog &debug, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_building(countries)
    , m_debug(debug)
{
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &LogFile::readSlice);
    m_settle.setObjectName(QStringLiteral("settle"));
    m_watcher.setObjectName(QStringLiteral("watch"));
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watchAgain();
        if (isReading())
            m_again = true;
        else
            start();
    });
    // Loggers also write a new file and rename it over the old one: the folder tells of that.
    const auto changed = [this] {
        // Each change restarts the wait: with changes at 0 and 1.5 seconds, the read begins at 3.5
        // seconds.
        if (m_watch)
            m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void LogFile::setSource(const QString &path, bool watch)
{
    m_path = path;
    m_watch = watch && !path.isEmpty();
    m_settle.stop();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    watchAgain();
    start();
}

// The watcher drops a file that is deleted or replaced by a rename, so the path is added again
// after each quiet spell; the folder can be watched even while the file is missing.
void LogFile::watchAgain()
{
    if (!m_watch)
        return;
    const QFileInfo info(m_path);
    if (info.exists() && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
    if (info.dir().exists() && !m_watcher.directories().contains(info.absolutePath()))
        m_watcher.addPath(info.absolutePath());
}

void LogFile::start()
{
    // A read under way is dropped here together with its half-filled m_building, so a new source
    // can be set in the middle of one.
    m_slice.stop();
    m_file.close();
    m_again = false;
    m_building.clear();
    m_reader = AdifReader();
    if (m_path.isEmpty()) {
        m_log.clear();
        m_status = QStringLiteral("No log: no marks");
        Q_EMIT loaded(0);
        return;
    }
    if (!m_path.endsWith(QLatin1String(".adi"), Qt::CaseInsensitive))
        return fail(QStringLiteral("only .adi files are read"));
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(m_file.errorString());
    if (m_file.size() > largestFile) {
        m_file.close();
        return fail(QStringLiteral("larger than %1 MB").arg(largestFile / (1024 * 1024)));
    }
    m_status = QStringLiteral("Reading\u2026");
    m_slice.start();
}

void LogFile::readSlice()
{
    const QByteArray bytes = m_file.read(sliceBytes);
    if (bytes.isEmpty() && m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    m_reader.feed(bytes);
    for (const AdifRecord &contact : m_reader.takeRecords())
        m_building.add(contact);
    // A full last slice is caught by atEnd(): a file of exactly 256 KB ends here without another,
    // empty turn.
    if (bytes.size() < sliceBytes || m_file.atEnd())
        return finish();
    m_slice.start();
}

void LogFile::finish()
{
    m_file.close();
    // The swap puts the new contacts in place in one step; the clear then drops the old ones.
    m_log.swap(m_building);
    m_building.clear();
    m_status = QStringLiteral("%L1 contacts read").arg(m_log.contacts());
    m_debug.note(6, QStringLiteral("Log"),
                         QStringLiteral("ADIF file %1: %2 contacts").arg(m_path).arg(m_log.contacts()));
    Q_EMIT loaded(m_log.contacts());
    if (m_again)
        start();
}

void LogFile::fail(const QString &why)
{
    m_file.close();
    m_log.clear();
    m_building.clear();
    m_status = QStringLiteral("Not read: ") + why;
    m_debug.note(6, QStringLiteral("Log"), QStringLiteral("ADIF file %1: %2").arg(m_path, why));
    Q_EMIT loaded(0);
}

} // namespace kyv
