#include "inifile.h"

#include <QFile>
#include "atomicsave.h"

#include <cmath>

namespace kyv {

namespace {

// The name of a section header line, or nothing.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return t.sliced(1, close - 1);
}

bool isKeyLine(QStringView line)
{
    const QStringView t = line.trimmed();
    return !t.isEmpty() && !t.startsWith(u';') && !t.startsWith(u'[') && t.indexOf(u'=') > 0;
}

QStringView keyOf(QStringView line)
{
    return line.first(line.indexOf(u'=')).trimmed();
}

QString foldedName(QStringView name);

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
}

bool IniFile::load(QString *error)
{
    m_lines.clear();
    m_sections.clear();
    QFile file(m_fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    loadText(QString::fromLatin1(file.read(maxFileSize)));
    return true;
}

void IniFile::loadText(const QString &text)
{
    m_lines.clear();
    m_sections.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        m_lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        m_lines.append(text.mid(start));
    buildIndex();
}

QString IniFile::text() const
{
    QString out;
    for (const QString &line : m_lines) {
        out += line;
        out += QStringLiteral("\r\n");
    }
    return out;
}

bool IniFile::save(QString *error) const
{
    return saveAtomically(m_fileName, text().toLatin1(), error);
}

namespace {
QString foldedName(QStringView name)
{
    return name.trimmed().toString().toCaseFolded();
}
} // namespace

void IniFile::buildIndex()
{
    m_sections.clear();
    Section *current = nullptr;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines[i];
        if (const auto name = sectionName(line)) {
            const QString folded = foldedName(*name);
            // Only the first section of a name counts; keys of a repeated one are passed over.
            current = m_sections.contains(folded) ? nullptr : &m_sections[folded];
            if (current) {
                current->headerLine = i;
                current->end = i + 1;
            }
            continue;
        }
        if (!current || !isKeyLine(line))
            continue;
        current->end = i + 1;
        const QString key = foldedName(keyOf(line));
        if (!current->keys.contains(key))
            current->keys.insert(key, i);
    }
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto it = m_sections.constFind(foldedName(section));
    return it == m_sections.cend() ? nullptr : &*it;
}

void IniFile::insertLine(qsizetype at, const QString &line)
{
    m_lines.insert(at, line);
    for (Section &s : m_sections) {
        // Sections below the new line move down; the one that receives it is extended by the caller.
        if (s.headerLine >= at) {
            ++s.headerLine;
            ++s.end;
        }
        for (qsizetype &k : s.keys) {
            if (k >= at)
                ++k;
        }
    }
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.constFind(foldedName(key));
    if (it == s->keys.cend())
        return std::nullopt;
    const QString &line = m_lines[*it];
    return line.sliced(line.indexOf(u'=') + 1).trimmed();
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key.trimmed() + u'=' + value;
    const QString folded = foldedName(section);
    auto it = m_sections.find(folded);
    if (it == m_sections.end()) {
        Section s;
        s.headerLine = m_lines.size();
        m_lines.append(u'[' + section.trimmed() + u']');
        s.end = m_lines.size() + 1;
        s.keys.insert(foldedName(key), m_lines.size());
        m_lines.append(line);
        m_sections.insert(folded, s);
        return;
    }
    const QString foldedKey = foldedName(key);
    if (const auto k = it->keys.constFind(foldedKey); k != it->keys.cend()) {
        m_lines[*k] = line;
        return;
    }
    const qsizetype at = it->end;
    insertLine(at, line);
    it = m_sections.find(folded);
    it->keys.insert(foldedKey, at);
    it->end = at + 1;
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
    return QString::number(value, 'g', 15);
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    return value(section, key).value_or(def);
}

qint32 IniFile::ReadInteger(const QString &section, const QString &key, qint32 def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    return parseInteger(*v).value_or(def);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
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
    setValue(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    setValue(section, key, formatFloat(value));
}

} // namespace kyv
