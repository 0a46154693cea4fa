// Datagrams (the input split at 0xFE) through the station-link interpreter, with sending on.
// Invariants: the send queue never exceeds its bound; a datagram changes no setting that its
// message type does not name (only a logged contact, type "2", carries the operator's locator),
// and the locator it sets holds no control character; the settings file written afterwards
// differs in no other key.
#include "fuzzsupport.h"

#include "link/linkinterpreter.h"
#include "link/udpsender.h"

using namespace kyv;

namespace {
// Whether the datagram may hold a logged contact in the long form (type "2"), however its
// control characters and blanks fall: only such a message may set the operator's locator.
bool mayCarryLocator(const QByteArray &datagram)
{
    return datagram.count(',') >= 2 && datagram.contains('2');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ClusterCore &core = fuzz::FuzzCore::reused();
    core.settings().sendEnabled = true;
    // Nobody listens there; nothing leaves while the run has no event loop anyway.
    core.settings().logPort = core.settings().radioPort = core.settings().linkPort = core.settings().contestPort =
        QStringLiteral("9");
    core.settings().allowLinkToDx = (size % 2) == 1;
    // The program starts each input alike: the file it would write then is known after the first.
    // Each input's save writes over that file, as a save writes over the file it read: only a
    // line that changed is written again.
    static QString written[2];
    static IniFile files[2];
    const int variant = core.settings().allowLinkToDx ? 1 : 0;
    QString &fileBefore = written[variant];
    IniFile &file = files[variant];
    if (fileBefore.isEmpty()) {
        fileBefore = fuzz::writtenSettings(core);
        file.loadText(fileBefore);
    }
    const QString gridBefore = core.settings().myGrid;
    for (const QByteArray &datagram : fuzz::split(data, size, fuzz::cutMarker)) {
        Settings before = core.settings();
        core.link().takeDatagram(datagram);
        FUZZ_REQUIRE(core.sender().pending() <= UdpSender::queueLimit);
        for (QChar ch : std::as_const(core.settings().myGrid))
            FUZZ_REQUIRE(ch.unicode() >= 32 && ch.unicode() != 127);
        if (mayCarryLocator(datagram))
            before.myGrid = core.settings().myGrid;
        FUZZ_REQUIRE(core.settings() == before);
    }
    core.settings().myGrid = gridBefore;
    core.settingsFile().saveSettings(file);
    FUZZ_REQUIRE(file.text() == fileBefore);
    return 0;
}
