/*
 * Turns ADIF bytes into finished contacts with a small state machine that takes its input byte by
 * byte. The state, the open tag, the value and the half-built contact live in members, so a piece
 * may end in the middle of any of them and the next call goes on from there. A closed tag decides
 * what follows: the end of the header, the end of a contact, or a value of known length. Finished
 * contacts pile up until the caller takes them.
 */
#include "adifreader.h"

#include "spottext.h"

#include <algorithm>
#include <utility>

namespace kyv {

namespace {
bool sameName(QByteArrayView a, const char *upper)
{
    // Only the first name is folded, so the second must be given in capitals. Both must end
    // together: "CALLS" does not match "CALL".
    qsizetype i = 0;
    for (; i < a.size() && upper[i]; ++i) {
        if (upperAscii(char16_t(quint8(a[i]))) != char16_t(quint8(upper[i])))
            return false;
    }
    return i == a.size() && !upper[i];
}

bool isNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isConfirmed(const QByteArray &value)
{
    return value == "Y" || value == "y" || value == "V" || value == "v";
}
} // namespace

void AdifReader::feed(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        switch (m_state) {
        case State::Start: {
            // A byte-order mark is no header text.
            static constexpr char bom[] = "\xEF\xBB\xBF";
            if (m_bomBytes < 3 && c == bom[m_bomBytes]) {
                ++m_bomBytes;
                continue;
            }
            // The first byte after the mark settles whether there is a header, then falls through
            // so that a "<" here also opens its tag.
            m_inHeader = c != '<';
            m_state = State::Text;
            [[fallthrough]];
        }
        case State::Text:
            if (c == '<') {
                m_tag.clear();
                m_state = State::Tag;
            }
            break;
        case State::Tag:
            if (c == '>') {
                endTag();
            } else if (c == '<') {
                // A second "<" gives up the tag so far and starts anew: "<CA<CALL:4>" counts one
                // broken tag and still reads CALL.
                ++m_brokenTags;
                m_tag.clear();
            } else if (m_tag.size() >= longestTag) {
                ++m_brokenTags;
                m_state = State::Text;
            } else {
                m_tag += c;
            }
            break;
        case State::Value: {
            // Whole runs at a time: a value may be long, and only its start is kept.
            const qint64 take = qMin<qint64>(m_left, bytes.size() - i);
            if (m_field != Field::None && m_value.size() < longestKeptValue)
                m_value += bytes.sliced(i, qMin<qint64>(take, longestKeptValue - m_value.size()));
            // With 100 bytes to come and 30 in this piece, 70 stay for the next call. The loop
            // adds one to i itself, hence the minus one.
            m_left -= take;
            i += take - 1;
            if (m_left == 0)
                endValue();
            break;
        }
        }
    }
}

void AdifReader::endTag()
{
    m_state = State::Text;
    const qsizetype colon = m_tag.indexOf(':');
    const QByteArrayView name = QByteArrayView(m_tag).first(colon < 0 ? m_tag.size() : colon);
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isNameByte)) {
        ++m_brokenTags;
        return;
    }
    if (colon < 0) {
        if (sameName(name, "EOH")) {
            m_inHeader = false;
            m_record = {};
        } else if (sameName(name, "EOR")) {
            // Contacts inside the header or without a call are dropped. The record is emptied in
            // either case, so no field leaks into the next one.
            if (!m_inHeader && !m_record.call.isEmpty())
                m_records.push_back(std::move(m_record));
            m_record = {};
        }
        return;
    }
    // The length, then an optional type after a second colon.
    QByteArrayView length = QByteArrayView(m_tag).sliced(colon + 1);
    if (const qsizetype type = length.indexOf(':'); type >= 0)
        length = length.first(type);
    // At most nine digits keep the number well within qint64. After a refused length the state is
    // Text, so the bytes that follow are searched for the next "<".
    if (length.isEmpty() || length.size() > 9 || !std::all_of(length.begin(), length.end(), [](char d) {
            return d >= '0' && d <= '9';
        })) {
        ++m_brokenTags;
        return;
    }
    static constexpr std::pair<const char *, Field> read[] = {
        {"CALL", Field::Call},          {"BAND", Field::Band},
        {"MODE", Field::Mode},          {"FREQ", Field::Freq},
        {"QSL_RCVD", Field::QslReceived}, {"LOTW_QSL_RCVD", Field::LotwReceived},
    };
    // A field that is not in the list still has its length counted off, so a "<" inside its value
    // opens no tag.
    m_field = Field::None;
    for (const auto &[n, f] : read) {
        if (sameName(name, n))
            m_field = f;
    }
    m_value.clear();
    m_left = length.toLongLong();
    if (m_left == 0)
        endValue();
    else
        m_state = State::Value;
}

void AdifReader::endValue()
{
    m_state = State::Text;
    const QString text = miscTrim(QString::fromUtf8(m_value));
    switch (m_field) {
    case Field::None:
        break;
    case Field::Call:
        m_record.call = upperAscii(withoutControls(text));
        break;
    case Field::Band:
        m_record.band = withoutControls(text).toLower();
        break;
    case Field::Mode:
        m_record.mode = upperAscii(withoutControls(text));
        break;
    case Field::Freq: {
        bool ok = false;
        const double mhz = text.toDouble(&ok);
        m_record.freqMHz = ok && mhz > 0 && mhz < 1e6 ? mhz : 0;
        break;
    }
    case Field::QslReceived:
    case Field::LotwReceived:
        // Either field is enough, and a later "N" does not take a confirmation back.
        m_record.confirmed = m_record.confirmed || isConfirmed(m_value.trimmed());
        break;
    }
    m_field = Field::None;
}

} // namespace kyv
