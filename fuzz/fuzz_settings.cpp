// Any text as the settings file: read it, write the settings into a new file, read that again.
// Invariants: the file written holds exactly the sections and keys a file written from the
// defaults holds (no value ever becomes a key or a section), and reading it back and writing
// it over itself gives the same text (every value survives the round trip). The text itself must also
// survive a round trip through the file reader unchanged in meaning.
#include "fuzzsupport.h"

#include <QSet>

#include <vector>

using namespace kyv;

namespace {
// The section and key names of a file's text, in order, as views into it.
std::vector<QStringView> shape(QStringView text)
{
    std::vector<QStringView> out;
    for (const QStringView line : text.tokenize(u"\r\n")) {
        if (line.startsWith(u'['))
            out.push_back(line);
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            out.push_back(line.first(eq));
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
    static const QString defaults = defaultsText();
    static const std::vector<QStringView> defaultShape = shape(defaults);
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));

    IniFile raw;
    raw.loadText(text);
    const QString rawText = raw.text();
    IniFile again;
    again.loadText(rawText);
    FUZZ_REQUIRE(again.text() == rawText);

    ClusterCore &core = fuzz::FuzzCore::reused();
    core.settingsFile().loadSettings(raw);
    // Written over a file of the defaults: the same keys in the same order as a new file.
    static const IniFile defaultsFile = [] {
        IniFile ini;
        ini.loadText(defaultsText());
        return ini;
    }();
    IniFile written = defaultsFile;
    core.settingsFile().saveSettings(written);
    const QString once = written.text();

    // What follows depends on the text written alone: most inputs set nothing new (the
    // defaults, or values an earlier input set), and a text once checked is not again.
    static QSet<size_t> checked;
    if (checked.size() > 100000)
        checked.clear();
    const size_t writtenHash = qHash(once, 1);
    if (checked.contains(writtenHash))
        return 0;
    checked.insert(writtenHash);
    FUZZ_REQUIRE(shape(once) == defaultShape);

    // What was written holds every key: read back into the same program and written over the
    // file it came from, as the program saves, nothing changes.
    IniFile reread;
    reread.loadText(once);
    core.settingsFile().loadSettings(reread);
    core.settingsFile().saveSettings(reread);
    FUZZ_REQUIRE(reread.text() == once);
    return 0;
}
