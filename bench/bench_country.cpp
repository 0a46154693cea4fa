// Looks up a million calls in Debian's country file (or the file named as the argument): how long
// loading takes and what one look-up costs.
#include "spot/countryfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

using namespace kyv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/hamradio-files/cty.dat");
    CountryFile countries;
    QElapsedTimer t;
    t.start();
    QString error;
    if (!countries.load(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 loadMs = t.elapsed();
    const QStringList calls{"DL1ABC", "G0TST", "K1ABC", "JA1XYZ", "VK2ABC", "KH6XX", "DL/G0TST", "G0TST/P", "W1AW/4",
                            "ZS6ABC", "PY2XX", "VP2V/W1ABCD", "UA9ABC", "R1AND", "9M6ABC", "DL1ABC/MM", "XX9ZZZ", "EA8ABC"};
    constexpr int kLookups = 1000000;
    int found = 0;
    t.restart();
    for (int i = 0; i < kLookups; ++i)
        found += countries.lookup(calls[i % calls.size()]).has_value() ? 1 : 0;
    const double ns = double(t.nsecsElapsed()) / kLookups;
    std::printf("country: loaded %s in %lld ms; %.0f ns per look-up (%d of %d found)\n", qPrintable(path),
                static_cast<long long>(loadMs), ns, found, kLookups);
    return 0;
}
