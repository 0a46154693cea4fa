#include "spotrow.h"

namespace kyv {

namespace {
// Writes value as a varint at out and returns the number of bytes written (at most 10).
int writeVarint(char *out, quint64 value)
{
    int n = 0;
    while (value >= 0x80) {
        out[n++] = char(0x80 | (value & 0x7F));
        value >>= 7;
    }
    out[n++] = char(value);
    return n;
}

// Writes text as UTF-8 (at most 3 bytes per UTF-16 unit) and returns the end; unpaired
// surrogates become U+FFFD as QString::toUtf8 makes them.
char *writeUtf8(char *out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        if (u < 0x80) {
            *out++ = char(u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(char16_t(u), text[++i].unicode());
        } else if (QChar::isSurrogate(u)) {
            u = 0xFFFD;
        }
        if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
        } else if (u < 0x10000) {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (u & 0x3F));
    }
    return out;
}

quint64 readVarint(const QByteArray &data, qsizetype &pos)
{
    quint64 value = 0;
    int shift = 0;
    while (pos < data.size()) {
        const auto byte = quint8(data[pos++]);
        value |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
        shift += 7;
    }
    return value;
}
} // namespace

SpotRow::SpotRow(const Cells &cells)
{
    // Rows are made for every spot: encode into one reused buffer, then allocate once.
    static QByteArray text;
    qsizetype worst = 0;
    for (const QString &c : cells)
        worst += c.size() * 3;
    if (worst == 0)
        return;
    text.resize(worst);
    char *const begin = text.data();
    char *end = begin;
    std::array<qsizetype, gridColumnCount> lengths{};
    for (int i = 0; i < gridColumnCount; ++i) {
        char *const cellEnd = writeUtf8(end, cells[i]);
        lengths[i] = cellEnd - end;
        end = cellEnd;
    }
    char header[gridColumnCount * 10];
    int headerSize = 0;
    for (qsizetype length : lengths)
        headerSize += writeVarint(header + headerSize, quint64(length));
    m_data.reserve(headerSize + (end - begin));
    m_data.append(header, headerSize);
    m_data.append(begin, end - begin);
}

std::pair<qsizetype, qsizetype> SpotRow::locate(int column) const
{
    if (m_data.isEmpty() || column < 0 || column >= gridColumnCount)
        return {0, 0};
    qsizetype pos = 0;
    std::array<qsizetype, gridColumnCount> lengths{};
    for (int i = 0; i < gridColumnCount; ++i)
        lengths[i] = qsizetype(readVarint(m_data, pos));
    for (int i = 0; i < column; ++i)
        pos += lengths[i];
    return {pos, lengths[column]};
}

QString SpotRow::cell(int column) const
{
    const auto [pos, length] = locate(column);
    return length ? QString::fromUtf8(m_data.constData() + pos, length) : QString();
}

QByteArrayView SpotRow::cellUtf8(int column) const
{
    const auto [pos, length] = locate(column);
    return QByteArrayView(m_data.constData() + pos, length);
}

bool SpotRow::cellIsEmpty(int column) const
{
    return locate(column).second == 0;
}

SpotRow::Cells SpotRow::cells() const
{
    Cells out;
    for (int i = 0; i < gridColumnCount; ++i)
        out[i] = cell(i);
    return out;
}

} // namespace kyv
