#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

namespace kyv {

class Attention;
struct Answer;
class ClusterSession;
class LineIntake;
struct ControlState;

// Replays a file of recorded node output through the line intake, line by line as if it had
// just arrived. It runs in slices from the event loop, so the window repaints, Esc is read and
// live data goes on between them; stop() ends it before the next line.
class Playback : public QObject
{
    Q_OBJECT
public:
    // One slice handles lines for about this long before the event loop gets its turn.
    static constexpr int sliceMs = 15;
    // A line of a page file as text: UTF-8, or one byte a character for a file of older versions.
    static QString pageFileLine(const QByteArray &line);

    Playback(LineIntake &intake, ClusterSession &cluster, ControlState &controls, Attention &attention,
             const QString &folder, QObject *parent = nullptr);

    // "Playback": asks for the file, and starts when one is chosen.
    void choosePlayback();
    // Esc in a view: the playback ends before its next line.
    void stop();
    // Starts on a file; false with the reason when it cannot be read.
    bool start(const QString &fileName, QString *error = nullptr);
    bool isRunning() const { return m_file.isOpen(); }
    // Started, neither finished nor asked to stop.
    bool playing() const { return m_playing; }
    qint64 linesPlayed() const { return m_lines; }

Q_SIGNALS:
    // The file was played to its end or the playback was stopped.
    void finished();

private:
    void slice();
    void end();
    void answered(const Answer &answer);

    LineIntake &m_intake;
    ClusterSession &m_cluster;
    ControlState &m_controls;
    Attention &m_attention;
    QString m_folder;
    QFile m_file;
    QTimer m_next;
    qint64 m_lines = 0;
    bool m_playing = false;
};

} // namespace kyv
