/*
 * Feeds the lines of a chosen file to the line intake in short turns of a zero-interval,
 * single-shot timer. choosePlayback() asks for the file, answered() takes the reply and calls
 * start(), which opens the file and arms the timer; slice() arms it again until the file ends or
 * m_playing is cleared. Both ways out go through end(), which closes the file and emits
 * finished(). The open file is what isRunning() reports, while m_playing is the wish to go on.
 */
#include "playback.h"

#include "config/controlstate.h"
#include "diag/attention.h"
#include "lines/lineintake.h"
#include "session/clustersession.h"

#include <QStringDecoder>

namespace kyv {

namespace {
// No line read from a file is longer than the intake would take from the node.
constexpr qint64 kMaxLine = LineIntake::maxFragment;
} // namespace

Playback::Playback(LineIntake &intake, ClusterSession &cluster, ControlState &controls, Attention &attention,
                   const QString &folder, QObject *parent)
    : QObject(parent)
    , m_intake(intake)
    , m_cluster(cluster)
    , m_controls(controls)
    , m_attention(attention)
    , m_folder(folder)
{
    connect(&m_attention, &Attention::answered, this, &Playback::answered);
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &Playback::slice);
}

void Playback::choosePlayback()
{
    m_attention.ask(Ask::openFile(Question::PlaybackFile, QString(), m_folder,
                                  QStringLiteral("ini files (*.ini);;text files (*.txt)"),
                                  QStringLiteral("text files (*.txt)")));
}

void Playback::answered(const Answer &answer)
{
    if (answer.question != Question::PlaybackFile || !answer.yes || answer.text.isEmpty())
        return;
    const QString &name = answer.text;
    QString error;
    if (!start(name, &error))
        m_cluster.addEchoLine(name + QStringLiteral(": ") + error);
}

bool Playback::start(const QString &fileName, QString *error)
{
    // A playback still running ends here, with its finished(), before m_file gets another name:
    // QFile must not be given one while open.
    end();
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    m_lines = 0;
    m_playing = true;
    m_controls.autoAlert = false;
    m_cluster.addEchoLine(QStringLiteral("Click on this window and touch Esc key to abort playback"));
    m_next.start();
    return true;
}

QString Playback::pageFileLine(const QByteArray &line)
{
    // Page files are UTF-8; older ones were written one byte a character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decided line by line: a lone byte E9 is not valid UTF-8, so that whole line is read as
    // Latin-1 and the byte becomes é.
    QString text = utf8(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}

void Playback::slice()
{
    QElapsedTimer clock;
    clock.start();
    while (m_playing && !m_file.atEnd()) {
        QByteArray line = m_file.readLine(kMaxLine);
        // The line's own end goes: the intake takes the line as complete text.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        m_intake.lineFromNode(pageFileLine(line));
        ++m_lines;
        // Checked after the line, so a slice plays at least one however slow the intake is.
        if (clock.elapsed() >= sliceMs) {
            m_next.start();
            return;
        }
    }
    end();
}

void Playback::end()
{
    m_next.stop();
    m_playing = false;
    if (!m_file.isOpen())
        return;
    m_file.close();
    Q_EMIT finished();
}

// Clears the flag alone: the slice under way, or the next one, sees it and calls end().
void Playback::stop()
{
    m_playing = false;
}

} // namespace kyv
