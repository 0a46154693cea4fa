// kyvnode: a sample DX cluster node on 127.0.0.1 for trying KYVCluster without the Internet.
#include "samplenode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

// Turns the command line into Options, then leaves the work to the event loop. Ends with 2 for an
// unknown style and 1 when the port cannot be had.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kyvnode"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A sample DX cluster node on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (default 7300; 0: any free one, printed at start)."), QStringLiteral("port"), QStringLiteral("7300"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Lines per second (default 2)."), QStringLiteral("rate"), QStringLiteral("2"));
    // No default value is given, so isSet() below can choose between this file and the session.txt
    // beside the program.
    const QCommandLineOption session(QStringLiteral("session"), QStringLiteral("The recorded session to stream."), QStringLiteral("file"));
    const QCommandLineOption plain(QStringLiteral("no-negotiation"), QStringLiteral("Send no telnet negotiation, as DXSpider does."));
    const QCommandLineOption lf(QStringLiteral("lf"), QStringLiteral("End lines with LF alone."));
    const QCommandLineOption split(QStringLiteral("split"), QStringLiteral("Send every line in two TCP writes."));
    const QCommandLineOption refuse(QStringLiteral("refuse"), QStringLiteral("Refuse every login (\"Sorry <call> is an invalid callsign\"), then close."));
    const QCommandLineOption mute(QStringLiteral("mute"), QStringLiteral("Accept connections and never say a word."));
    const QCommandLineOption burst(QStringLiteral("burst"), QStringLiteral("Send N skimmer spots at once after each login."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption silentAfter(QStringLiteral("silent-after"), QStringLiteral("Fall silent for everyone after SECONDS."), QStringLiteral("seconds"));
    const QCommandLineOption style(QStringLiteral("style"), QStringLiteral("Play a node program: dxspider, arcluster, cc, rbn, skimmer or strange (a login prompt no client knows)."), QStringLiteral("name"), QStringLiteral("sample"));
    const QCommandLineOption coalesce(QStringLiteral("coalesce"), QStringLiteral("Send the banner and the login prompt in one write."));
    const QCommandLineOption cut(QStringLiteral("cut-prompt"), QStringLiteral("Send the login prompt in two writes."));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Ask for a password after the callsign (any will do)."));
    parser.addOptions({port, rate, session, plain, lf, split, refuse, mute, burst, silentAfter, style, coalesce, cut, password});
    // Ends the program by itself for --help or an unknown option, so the lines below run only with
    // options declared above.
    parser.process(app);

    kyv::tools::SampleNode::Options options;
    options.port = quint16(parser.value(port).toUInt());
    // At 0 or less, and for text that is no number (read as 0), the node starts no stream timer.
    options.linesPerSecond = parser.value(rate).toDouble();
    options.sessionFile = parser.isSet(session)
        ? parser.value(session)
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("session.txt"));
    options.negotiate = !parser.isSet(plain);
    options.lfOnly = parser.isSet(lf);
    options.splitWrites = parser.isSet(split);
    using Login = kyv::tools::SampleNode::Options::Login;
    // With both options given, refuse wins over mute.
    options.login = parser.isSet(refuse) ? Login::Refuse : parser.isSet(mute) ? Login::Mute : Login::Accept;
    // Negative numbers become 0, no burst. The upper bound matters because sendBurst() queues the
    // whole burst in one go: a spot line in the sample style takes 79 bytes, so a million come to
    // about 79 MB for each login.
    options.burst = qBound(0, parser.value(burst).toInt(), 1000000);
    const std::optional<kyv::tools::SampleNode::Options::Style> styleChosen = kyv::tools::SampleNode::styleNamed(parser.value(style));
    if (!styleChosen) {
        std::fprintf(stderr, "kyvnode: no style \"%s\"; dxspider, arcluster, cc, rbn, skimmer or strange\n",
                     qPrintable(parser.value(style)));
        return 2;
    }
    options.style = *styleChosen;
    options.coalesce = parser.isSet(coalesce);
    options.cutPrompt = parser.isSet(cut);
    options.password = parser.isSet(password);
    // The node keeps its own copy of the options, so changing them after this line has no effect.
    kyv::tools::SampleNode node(options);
    // The delay runs from here, not from a login. With node as the timer's context, the call is
    // dropped if node goes first.
    if (parser.isSet(silentAfter))
        QTimer::singleShot(qMax(0, parser.value(silentAfter).toInt()) * 1000, &node, [&node] { node.fallSilent(true); });
    if (!node.listen()) {
        std::fprintf(stderr, "kyvnode: cannot listen on 127.0.0.1:%u\n", options.port);
        return 1;
    }
    // Asks the node, not the options: with --port 0 only the node knows which port the system
    // gave.
    std::printf("kyvnode: listening on 127.0.0.1:%u\n", node.port());
    // Output to a pipe is buffered, so a script waiting for the port would otherwise not see the
    // line while the node runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
