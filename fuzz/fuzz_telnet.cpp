// Bytes from the node (the input split at 0xFE into socket reads) through the telnet layer into
// the intake. Invariants: the data handed on is never longer than what came in, and a stream
// without the telnet escape byte (IAC, 0xFF) reaches the intake byte for byte.
#include "fuzzsupport.h"

#include "session/telnetclient.h"

using namespace kyv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ClusterCore &core = fuzz::FuzzCore::reused();
    QByteArray in;
    QByteArray out;
    QObject input; // the connection lasts for this input only
    QObject::connect(&core.telnet(), &TelnetClient::dataAvailable, &input, [&out](const QByteArray &block) { out += block; });
    for (const QByteArray &read : fuzz::split(data, size, fuzz::cutMarker)) {
        core.telnet().receive(read);
        in += read;
    }
    core.intake().flushFragment();
    FUZZ_REQUIRE(out.size() <= in.size());
    if (!in.contains(char(0xFF)))
        FUZZ_REQUIRE(out == in);
    return 0;
}
