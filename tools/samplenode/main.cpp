// kyvnode: a sample DX cluster node on 127.0.0.1 for trying KYVCluster without the Internet.
#include "samplenode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kyvnode"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A sample DX cluster node on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (default 7300; 0: any free one, printed at start)."), QStringLiteral("port"), QStringLiteral("7300"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Lines per second (default 2)."), QStringLiteral("rate"), QStringLiteral("2"));
    const QCommandLineOption session(QStringLiteral("session"), QStringLiteral("The recorded session to stream."), QStringLiteral("file"));
    const QCommandLineOption plain(QStringLiteral("no-negotiation"), QStringLiteral("Send no telnet negotiation, as DXSpider does."));
    const QCommandLineOption lf(QStringLiteral("lf"), QStringLiteral("End lines with LF alone."));
    const QCommandLineOption split(QStringLiteral("split"), QStringLiteral("Send every line in two TCP writes."));
    parser.addOptions({port, rate, session, plain, lf, split});
    parser.process(app);

    kyv::tools::SampleNode::Options options;
    options.port = quint16(parser.value(port).toUInt());
    options.linesPerSecond = parser.value(rate).toDouble();
    options.sessionFile = parser.isSet(session)
        ? parser.value(session)
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("session.txt"));
    options.negotiate = !parser.isSet(plain);
    options.lfOnly = parser.isSet(lf);
    options.splitWrites = parser.isSet(split);
    kyv::tools::SampleNode node(options);
    if (!node.listen()) {
        std::fprintf(stderr, "kyvnode: cannot listen on 127.0.0.1:%u\n", options.port);
        return 1;
    }
    std::printf("kyvnode: listening on 127.0.0.1:%u\n", node.port());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
