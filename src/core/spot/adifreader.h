#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace kyv {

// One contact of the operator's log, with the fields the need marks read.
struct AdifRecord
{
    QString call;    // in capitals
    QString band;    // as the log writes it, in small letters ("20m", "70cm")
    QString mode;    // in capitals ("CW", "SSB", "FT8", "MFSK")
    double freqMHz = 0;
    bool confirmed = false; // a card or LoTW: QSL_RCVD or LOTW_QSL_RCVD "Y" or "V"

    bool operator==(const AdifRecord &) const = default;
};

// Reads an ADIF file (.adi) as it comes, in pieces cut anywhere: a header until <EOH> when the
// file does not start with "<", then fields <NAME:LENGTH[:TYPE]>value, names in any case, lengths
// in bytes, each contact ended by <EOR>. Anything that is no field is passed over; a contact left
// open at the end is dropped. Memory stays bounded whatever the bytes: a value is kept only for
// the fields read, and only its first bytes.
class AdifReader
{
public:
    static constexpr qsizetype longestTag = 64;
    static constexpr qsizetype longestKeptValue = 64;

    void feed(QByteArrayView bytes);
    // The contacts completed since the last call.
    std::vector<AdifRecord> takeRecords() { return std::exchange(m_records, {}); }
    // Tags that were not read as fields (unreadable, or a length without a number).
    qsizetype brokenTags() const { return m_brokenTags; }

private:
    enum class State { Start, Text, Tag, Value };
    enum class Field { None, Call, Band, Mode, Freq, QslReceived, LotwReceived };

    void endTag();
    void endValue();

    State m_state = State::Start;
    bool m_inHeader = false;
    QByteArray m_tag;
    Field m_field = Field::None;
    qint64 m_left = 0; // bytes of the value still to come
    QByteArray m_value;
    AdifRecord m_record;
    std::vector<AdifRecord> m_records;
    qsizetype m_brokenTags = 0;
    int m_bomBytes = 0;
};

} // namespace kyv
