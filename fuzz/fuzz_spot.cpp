// One line through the spot parser. Invariants: no field holds a control character or is longer
// than the line.
#include "fuzzsupport.h"

#include "spot/spotfields.h"

using namespace kyv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const SpotFields spot = readSpotLine(line);
    for (const QString *field : {&spot.spotter, &spot.frequency, &spot.call, &spot.comment,
                                 &spot.time, &spot.grid}) {
        FUZZ_REQUIRE(field->size() <= line.size());
        for (QChar c : *field)
            FUZZ_REQUIRE(c.unicode() >= 32 && c.unicode() != 127);
    }
    return 0;
}
