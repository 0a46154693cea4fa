// Any text as a band parameters file, read into the band table, then frequencies classified by it.
// Invariants: every limit stored is a finite number, and classifying a frequency never fails.
#include "fuzzsupport.h"

#include "config/bandparameters.h"
#include "config/inifile.h"
#include "spot/bands.h"

#include <cmath>

using namespace kyv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ClusterCore &core = fuzz::FuzzCore::reused();
    IniFile ini;
    ini.loadText(QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)));
    core.bandParameters().loadFromSettings(ini);
    core.bandParameters().syncDigitalModeTabs(core.tabs());
    Bands &bands = core.bands();
    for (const BandTableRow &band : bands.table) {
        FUZZ_REQUIRE(std::isfinite(band.modeLimitMhz));
        FUZZ_REQUIRE(std::isfinite(band.digitalLowMhz));
        FUZZ_REQUIRE(std::isfinite(band.digitalHighMhz));
    }
    for (const char16_t *khz : {u"1840.0", u"7074.0", u"14074.0", u"50313.0", u"144174.0", u"10368100.0", u"0", u"-5"}) {
        bands.findBand(QStringView(khz));
        bands.isDigitalMode(QStringView(khz));
    }
    return 0;
}
