// An operator's log file through the ADIF reader, cut into pieces at marker bytes. Invariants:
// the pieces give exactly the contacts of the file read whole, and no kept value outgrows the
// reader's bound or carries a control character.
#include "fuzzsupport.h"

#include "spot/adifreader.h"

using namespace kyv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> pieces = fuzz::split(data, size, fuzz::cutMarker);
    AdifReader whole;
    whole.feed(pieces.join());
    const std::vector<AdifRecord> expected = whole.takeRecords();

    AdifReader cut;
    std::vector<AdifRecord> got;
    for (const QByteArray &piece : pieces) {
        cut.feed(piece);
        for (AdifRecord &r : cut.takeRecords())
            got.push_back(std::move(r));
    }
    FUZZ_REQUIRE(got == expected);
    FUZZ_REQUIRE(cut.brokenTags() == whole.brokenTags());
    for (const AdifRecord &r : got) {
        FUZZ_REQUIRE(!r.call.isEmpty());
        for (const QString *field : {&r.call, &r.band, &r.mode}) {
            FUZZ_REQUIRE(field->size() <= AdifReader::longestKeptValue);
            for (QChar c : *field)
                FUZZ_REQUIRE(c.unicode() >= 32 && c.unicode() != 127);
        }
    }
    return 0;
}
