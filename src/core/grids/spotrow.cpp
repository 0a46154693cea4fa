#include "spotrow.h"

namespace kyv {

SpotRow::SpotRow(const Cells &cells)
{
    qsizetype total = 0;
    for (const QString &c : cells)
        total += c.size();
    m_text.reserve(total);
    for (int i = 0; i < gridColumnCount; ++i) {
        m_text.append(cells[i]);
        m_end[i] = quint32(m_text.size());
    }
    m_text.squeeze();
}

QStringView SpotRow::cellView(int column) const
{
    if (column < 0 || column >= gridColumnCount)
        return {};
    const quint32 begin = column == 0 ? 0 : m_end[column - 1];
    return QStringView(m_text).sliced(begin, m_end[column] - begin);
}

SpotRow::Cells SpotRow::cells() const
{
    Cells out;
    for (int i = 0; i < gridColumnCount; ++i)
        out[i] = cell(i);
    return out;
}

} // namespace kyv
