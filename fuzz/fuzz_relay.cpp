// Whatever a client of the local node sends (the input split at 0xFE into socket reads).
// Invariants: what waits for the client and what is kept of its input stay bounded; every line
// back is one line; only "DX" lines reach the real node, each one line; after bye nothing more.
#include "fuzzsupport.h"

#include "session/nodeclient.h"

using namespace kyv;

namespace {

struct Node : NodeClient::Node
{
    QStringList sent;
    QStringList newestSpotLines(int count) const override
    {
        FUZZ_REQUIRE(count >= 1 && count <= NodeClient::listedLimit);
        return QStringList(qMin(count, 5), QStringLiteral("DX de G4ABC:     14025.0  K1ABC        CW 599               1038Z"));
    }
    bool sendSpot(const QString &line) override
    {
        sent << line;
        return sent.size() % 2 == 1;
    }
    QDateTime nowUtc() const override { return QDateTime(QDate(2027, 1, 3), QTime(6, 0), Qt::UTC); }
};

bool isOneLine(const QByteArray &line)
{
    const qsizetype body = line.endsWith("\r\n") ? line.size() - 2 : line.size();
    return !line.left(body).contains('\r') && !line.left(body).contains('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Node node;
    NodeClient client(node);
    client.greet();
    for (const QByteArray &read : fuzz::split(data, size, fuzz::cutMarker)) {
        const bool wasLeaving = client.isLeaving();
        const size_t before = client.waiting().size();
        client.take(read);
        FUZZ_REQUIRE(client.inputHeld() <= NodeClient::inputLimit);
        FUZZ_REQUIRE(int(client.waiting().size()) <= NodeClient::queueLimit + 1);
        if (wasLeaving)
            FUZZ_REQUIRE(client.waiting().size() == before);
        // A slow socket takes some of what waits between reads.
        if (read.size() % 3 == 0 && !client.waiting().empty())
            client.waiting().pop_front();
    }
    for (const QByteArray &line : client.waiting())
        FUZZ_REQUIRE(isOneLine(line));
    for (const QString &spot : std::as_const(node.sent)) {
        FUZZ_REQUIRE(spot.startsWith(QStringLiteral("DX ")));
        FUZZ_REQUIRE(spot.size() <= NodeClient::lineLimit);
        FUZZ_REQUIRE(std::none_of(spot.cbegin(), spot.cend(), [](QChar c) { return c.unicode() < 32; }));
    }
    return 0;
}
