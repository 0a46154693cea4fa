// Any text as the settings file: read it, write the settings into a new file, read that again.
// Invariants: the file written holds exactly the sections and keys a file written from the
// defaults holds (no value ever becomes a key or a section), and reading it back and writing
// again gives the same text (every value survives the round trip). The text itself must also
// survive a round trip through the file reader unchanged in meaning.
#include "fuzzsupport.h"



using namespace kyv;

namespace {
// The section and key names of a file's text, in order.
QStringList shape(const QString &text)
{
    QStringList out;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            out << line;
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            out << line.left(eq);
    }
    return out;
}

QString defaultsText()
{
    fuzz::FuzzCore fresh;
    return fuzz::writtenSettings(fresh.core);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QStringList defaultShape = shape(defaultsText());
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));

    IniFile raw;
    raw.loadText(text);
    IniFile again;
    again.loadText(raw.text());
    FUZZ_REQUIRE(again.text() == raw.text());

    fuzz::FuzzCore first;
    first.core.settingsFile.LoadINIData(raw);
    const QString once = fuzz::writtenSettings(first.core);
    FUZZ_REQUIRE(shape(once) == defaultShape);

    IniFile reread;
    reread.loadText(once);
    fuzz::FuzzCore second;
    second.core.settingsFile.LoadINIData(reread);
    FUZZ_REQUIRE(fuzz::writtenSettings(second.core) == once);
    return 0;
}
