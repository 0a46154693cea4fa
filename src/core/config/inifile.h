#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace kyv {

// An INI file in the dialect the settings use: section and key names match without regard to
// case and surrounding blanks, the first of duplicate sections or keys counts, values are plain
// text (commas included), text is one character per byte and lines end in CR LF. Writing keeps
// the order of what is there: a key is replaced in place, a new key goes at the end of its
// section and a new section at the end of the file.
class IniFile
{
public:
    // Files larger than this are read up to it: no settings file comes near.
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;

    IniFile() = default;
    explicit IniFile(const QString &fileName);

    const QString &fileName() const { return m_fileName; }
    // Reads the file; a missing file is an empty one.
    bool load(QString *error = nullptr);
    void loadText(const QString &text);
    // Writes the whole file atomically; a failure leaves the previous file as it was.
    bool save(QString *error = nullptr) const;
    QString text() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    qint32 ReadInteger(const QString &section, const QString &key, qint32 def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    double ReadFloat(const QString &section, const QString &key, double def) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, qint32 value);
    void WriteBool(const QString &section, const QString &key, bool value);
    void WriteFloat(const QString &section, const QString &key, double value);

    static std::optional<qint32> parseInteger(QStringView text);
    static std::optional<double> parseFloat(QStringView text);
    static QString formatFloat(double value);

private:
    // Where the first section of a name stands, with its keys, so look-ups cost no scan.
    struct Section
    {
        qsizetype headerLine = -1;
        qsizetype end = -1; // one past the last key line
        QHash<QString, qsizetype> keys;
    };
    void buildIndex();
    const Section *findSection(const QString &section) const;
    void insertLine(qsizetype at, const QString &line);

    QString m_fileName;
    QStringList m_lines;
    QHash<QString, Section> m_sections;
};

} // namespace kyv
