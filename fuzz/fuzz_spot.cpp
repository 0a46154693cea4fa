// One line through the spot parser. Invariants: no field holds a control character or is longer
// than the line.
#include "fuzzsupport.h"

#include "spot/currentspot.h"

using namespace kyv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const CurrentSpot spot = ParseDXalert(line);
    for (const QString *field : {&spot.DX_Who_heardit, &spot.DX_freq_string, &spot.DX_Call, &spot.DX_comment,
                                 &spot.DX_Time, &spot.DX_grid}) {
        FUZZ_REQUIRE(field->size() <= line.size());
        for (QChar c : *field)
            FUZZ_REQUIRE(c.unicode() >= 32 && c.unicode() != 127);
    }
    return 0;
}
