/*
 * Keeps an INI file as its original lines, cut into blocks at the section headers, with hash
 * indexes laid over them. loadText splits the text and buildIndex maps section names to blocks and
 * key names to line numbers; look-ups go through sectionIndex and rawValue, and the typed readers
 * parse what these find. Writers change single lines and keep the indexes in step, so comments,
 * blank lines and order survive until text() joins the lines again for save. A change to a block's
 * lines must also update its keys and its end.
 */
#include "inifile.h"

#include <QFile>
#include "atomicsave.h"
#include "spot/spottext.h"

#include <algorithm>
#include <charconv>

#include <cmath>

namespace kyv {

namespace {

// The name of a section header line, or nothing.
std::optional<QStringView> sectionName(QStringView line)
{
    // Text after the bracket is allowed as long as it holds no equals sign: "[DX Alert] old" still
    // names DX Alert. The result views the line and lives no longer than its text.
    const QStringView t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    // "[2001:db8::7]:7300=set/skimmer" is a key that names a host, not a section.
    if (close < 0 || t.indexOf(u'=', close) >= 0)
        return std::nullopt;
    return t.sliced(1, close - 1);
}

bool isKeyLine(QStringView line)
{
    const QStringView t = line.trimmed();
    // The equals sign must come after at least one character, so "=5" is no key line.
    return !t.isEmpty() && !t.startsWith(u';') && !sectionName(t) && t.indexOf(u'=') > 0;
}

// Call it only for a line that isKeyLine accepts; without an equals sign there is no valid length
// to take.
QStringView keyOf(QStringView line)
{
    return line.first(line.indexOf(u'=')).trimmed();
}

// The name must view the data of text: the IniName holds a share of that string, which is what
// keeps the view valid.
IniName nameOf(const QString &text, QStringView name)
{
    return {text, name.trimmed()};
}

IniName nameOf(const QString &name)
{
    return nameOf(name, name);
}

} // namespace

// Names that compare equal must hash alike, or a look-up would miss them. Setting bit 0x20 turns A
// (0x41) into a (0x61) without a folding table.
size_t qHash(const IniName &name, size_t seed) noexcept
{
    size_t h = seed;
    for (const QChar c : name.name) {
        char16_t u = c.unicode();
        if (u < 0x80) {
            // Both cases of a letter hash alike; so do a few signs, which the comparison parts.
            u |= 0x20;
        } else if (c.isSurrogate()) {
            // Outside the basic plane letters fold by code point, as the comparison does.
            return qHash(name.name.toString().toCaseFolded(), seed);
        } else {
            // Some signs fold into plain letters, as the Kelvin sign does to k, so the folded
            // value needs the same treatment as a letter that was plain from the start.
            u = c.toCaseFolded().unicode();
            if (u < 0x80) // hashed as a plain letter is
                u |= 0x20;
        }
        h = h * 31 + u;
    }
    return h;
}

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

bool IniFile::load(QString *error)
{
    // The old content goes first, so a file that cannot be opened leaves an empty object, not the
    // previous settings.
    m_blocks.clear();
    m_sections.clear();
    m_lastAsked.clear();
    m_cut = false;
    QFile file(m_fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(maxFileSize);
    loadText(QString::fromLatin1(bytes));
    // Must follow loadText, which resets the flag. A file of exactly maxFileSize bytes is at its
    // end here and counts as whole.
    m_cut = !file.atEnd();
    return true;
}

void IniFile::loadText(const QString &text)
{
    // Block 0 always exists and takes the lines before the first header, so section blocks start
    // at 1.
    m_blocks.assign(1, Section{});
    m_sections.clear();
    m_cut = false;
    const auto addLine = [this](QString line) {
        if (sectionName(line))
            m_blocks.emplace_back();
        m_blocks.back().lines.append(std::move(line));
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        addLine(text.mid(start, i - start));
        // CR LF is one break; a CR or LF alone is one as well. Without the skip each CR LF would
        // add an empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Keeps a last line that has no line break; text that ends in a break adds no empty line.
    if (start < text.size())
        addLine(text.mid(start));
    buildIndex();
}

QString IniFile::text() const
{
    QString out;
    for (const Section &block : m_blocks) {
        for (const QString &line : block.lines) {
            out += line;
            out += QStringLiteral("\r\n");
        }
    }
    return out;
}

bool IniFile::save(QString *error) const
{
    if (m_cut) {
        if (error)
            *error = QStringLiteral("%1 is larger than %2 MiB and was not read whole; it is not written over")
                         .arg(m_fileName)
                         .arg(maxFileSize / (1024 * 1024));
        return false;
    }
    return saveAtomically(m_fileName, text().toLatin1(), error);
}

namespace {
// A tab is below 32 and so counts as a control character too.
bool hasControls(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}
} // namespace

void IniFile::buildIndex()
{
    m_sections.clear();
    m_lastAsked.clear();
    if (m_blocks.empty())
        m_blocks.emplace_back();
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        Section &block = m_blocks[b];
        block.keys.clear();
        block.end = block.lines.size();
        if (b == 0)
            continue; // lines before the first section belong to none
        const IniName folded = nameOf(block.lines.front(), *sectionName(block.lines.front()));
        // Only the first section of a name counts; keys of a repeated one are passed over.
        if (m_sections.contains(folded))
            continue;
        m_sections.insert(folded, b);
        // A section's end lies behind its last key line, not its last line. For "[A]", "x=1", ""
        // and "; note" it is 2, so a new key goes in above the blank line and the comment.
        block.end = 1;
        for (qsizetype i = 1; i < block.lines.size(); ++i) {
            if (!isKeyLine(block.lines[i]))
                continue;
            block.end = i + 1;
            const IniName key = nameOf(block.lines[i], keyOf(block.lines[i]));
            if (!block.keys.contains(key))
                block.keys.insert(key, i);
        }
    }
}

std::optional<size_t> IniFile::sectionIndex(const QString &section) const
{
    // Compares the address of the text, not its letters, so the same name held in another string
    // takes the hash look-up. A miss is remembered as well, so whoever adds a section must renew
    // both members.
    if (!m_lastAsked.isNull() && section.constData() == m_lastAsked.constData() && section.size() == m_lastAsked.size())
        return m_lastFound;
    const auto it = m_sections.constFind(nameOf(section));
    m_lastAsked = section;
    m_lastFound = it == m_sections.cend() ? std::nullopt : std::optional(*it);
    return m_lastFound;
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const std::optional<size_t> index = sectionIndex(section);
    // The pointer leads into m_blocks and is good only until a block is added or the file is
    // loaded again.
    return index ? &m_blocks[*index] : nullptr;
}

std::optional<QStringView> IniFile::rawValue(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.constFind(nameOf(key));
    if (it == s->keys.cend())
        return std::nullopt;
    const QString &line = s->lines[*it];
    // Only the first equals sign separates, so "a=b=c" has the value "b=c".
    return QStringView(line).sliced(line.indexOf(u'=') + 1);
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const Section *s = findSection(section);
    if (!s)
        return out;
    for (qsizetype i = 1; i < s->end; ++i) {
        const QString &line = s->lines[i];
        // The first of keys that differ only in case counts, as for a look-up.
        if (isKeyLine(line) && s->keys.value(nameOf(line, keyOf(line)), -1) == i)
            out << keyOf(line).toString();
    }
    return out;
}

void IniFile::removeKey(const QString &section, const QString &key)
{
    const std::optional<size_t> index = sectionIndex(section);
    if (!index)
        return;
    Section &s = m_blocks[*index];
    // Only the indexed line goes. If the section repeats the key further down, that line becomes
    // the one that counts after the index is rebuilt.
    const qsizetype line = s.keys.value(nameOf(key), -1);
    if (line < 0)
        return;
    s.lines.removeAt(line);
    // Lines behind the removed one move up by one, so the stored line numbers are built anew. If
    // the last key line went, end may now stand behind a comment, which still leaves it past every
    // key.
    --s.end;
    s.keys.clear();
    for (qsizetype i = 1; i < s.end; ++i) {
        if (!isKeyLine(s.lines[i]))
            continue;
        const IniName name = nameOf(s.lines[i], keyOf(s.lines[i]));
        if (!s.keys.contains(name))
            s.keys.insert(name, i);
    }
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const std::optional<QStringView> found = rawValue(section, key);
    if (!found)
        return std::nullopt;
    const QStringView raw = *found;
    // Read as the writer would write it: no control characters, no blanks around it.
    if (hasControls(raw))
        return withoutControls(raw).trimmed();
    return raw.trimmed().toString();
}

void IniFile::setValue(const QString &section, const QString &key, QStringView value)
{
    const QStringView name = QStringView(key).trimmed();
    const auto lineOf = [&] {
        QString line;
        line.reserve(name.size() + 1 + value.size());
        line.append(name).append(u'=').append(value);
        if (hasControls(line)) {
            // A line break in a value would make the rest of it a key or a section of its own.
            m_cleaned.append(section + u'/' + key.trimmed());
            line = withoutControls(line);
        }
        return line;
    };
    if (m_blocks.empty())
        m_blocks.emplace_back();
    const IniName foldedKey = nameOf(key);
    const std::optional<size_t> index = sectionIndex(section);
    if (!index) {
        Section s;
        s.lines << u'[' + withoutControls(section.trimmed()) + u']' << lineOf();
        s.end = 2;
        s.keys.insert(foldedKey, 1);
        // The block's number is the size before push_back, so the index entry has to be made
        // first.
        m_sections.insert(nameOf(section), m_blocks.size());
        // The look-up above has just remembered this section as absent. Without this the next key
        // written with the same text would append the section a second time.
        m_lastAsked = section;
        m_lastFound = m_blocks.size();
        m_blocks.push_back(std::move(s));
        return;
    }
    Section &s = m_blocks[*index];
    if (const auto k = s.keys.constFind(foldedKey); k != s.keys.cend()) {
        // A line that already reads so stays as it is: a save changes only what changed.
        const QStringView old = std::as_const(s.lines)[*k];
        // The comparison is exact: "Key = 1" or a key in other letter case is rewritten in the
        // caller's form. Comparing piece by piece avoids building a line that would be thrown
        // away.
        if (old.size() == name.size() + 1 + value.size() && old.startsWith(name) && old[name.size()] == u'='
            && old.sliced(name.size() + 1) == value && !hasControls(old))
            return;
        // The index entry holds a share of the old line's text, so its name stays valid and equal
        // and needs no change.
        s.lines[*k] = lineOf();
        return;
    }
    // All indexed lines lie before end, so the insertion shifts none of the stored numbers.
    s.lines.insert(s.end, lineOf());
    s.keys.insert(foldedKey, s.end);
    ++s.end;
}

std::optional<qint32> IniFile::parseInteger(QStringView text)
{
    text = text.trimmed();
    bool ok = false;
    qint64 v = 0;
    if (text.startsWith(u'$'))
        v = text.sliced(1).toLongLong(&ok, 16);
    else if (text.startsWith(u"0x", Qt::CaseInsensitive))
        v = text.sliced(2).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    // Colours are written as signed values; their unsigned form reads back as the same bits.
    if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max())
        return qint32(v);
    // Values from 2^31 up to 2^32 - 1 keep their bits: "$FF000005" is 4278190085 and becomes
    // -16777211. Anything beyond is no integer, so the caller's default applies.
    if (v > 0 && v <= std::numeric_limits<quint32>::max())
        return qint32(quint32(v));
    return std::nullopt;
}

std::optional<double> IniFile::parseFloat(QStringView text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString IniFile::formatFloat(double value)
{
    // With 15 digits 0.1 is written as "0.1"; 17 digits would show its binary rounding.
    return QString::number(value, 'g', 15);
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    // A key with nothing after the equals sign has a value, the empty one; def is for an absent
    // key only.
    return value(section, key).value_or(def);
}

qint32 IniFile::ReadInteger(const QString &section, const QString &key, qint32 def) const
{
    const auto raw = rawValue(section, key);
    if (!raw)
        return def;
    // Read in place unless control characters must come out first.
    if (!hasControls(*raw))
        return parseInteger(raw->trimmed()).value_or(def);
    // rawValue has found the key, so value() cannot come back empty-handed here.
    return parseInteger(*value(section, key)).value_or(def);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    // Any number but 0 is true. A word such as "true" is no number and gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString &section, const QString &key, double def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    return parseFloat(*v).value_or(def);
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    setValue(section, key, value);
}

void IniFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    // The longest value, -2147483648, takes 11 characters.
    char digits[12];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    char16_t text[12];
    std::copy(std::begin(digits), end, text);
    setValue(section, key, QStringView(text, end - digits));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    setValue(section, key, value ? QStringView(u"1") : QStringView(u"0"));
}

void IniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    setValue(section, key, formatFloat(value));
}

} // namespace kyv
