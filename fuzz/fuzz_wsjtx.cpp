// One datagram from WSJT-X's port, whatever it holds. Invariant: a datagram read as a message
// writes as one that reads back the same, field for field.
#include "link/wsjtxmessages.h"

#include "fuzzsupport.h"

using namespace kyv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<wsjtx::Message> message = wsjtx::read(datagram);
    if (!message)
        return 0;
    const QByteArray written = wsjtx::write(*message);
    const std::optional<wsjtx::Message> back = wsjtx::read(written);
    FUZZ_REQUIRE(back.has_value());
    FUZZ_REQUIRE(back->id == message->id);
    FUZZ_REQUIRE(wsjtx::typeOf(back->body) == wsjtx::typeOf(message->body));
    FUZZ_REQUIRE(wsjtx::write(*back) == written);
    return 0;
}
