#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kyv {

// A section or key name as the file compares them: without regard to letter case or the blanks
// around it. It views the text of a line or of the name asked for and keeps that text alive, so
// neither an index nor a look-up makes a copy.
struct IniName
{
    QString owner;
    QStringView name;
    friend bool operator==(const IniName &a, const IniName &b)
    {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const IniName &name, size_t seed = 0) noexcept;

// An INI file in the dialect the settings use: section and key names match without regard to
// case and surrounding blanks, the first of duplicate sections or keys counts, values are plain
// text (commas included), text is one character per byte and lines end in CR LF. Writing keeps
// the order of what is there: a key is replaced in place, a new key goes at the end of its
// section and a new section at the end of the file.
class IniFile
{
public:
    // Files larger than this are read up to it (no settings file comes near), and such a file is
    // never written over: its tail would be lost.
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
    bool readWhole() const { return !m_cut; }
    // Keys whose value held control characters when it was set; it was stored without them,
    // so that no value can become a line of its own.
    const QStringList &cleanedKeys() const { return m_cleaned; }

    // The keys of a section, in the file's order.
    QStringList keys(const QString &section) const;
    void removeKey(const QString &section, const QString &key);
    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, QStringView value);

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
    // The lines of one section, its header first; the lines before the first header are a
    // section without one. Keys are found through the index, and a new key changes one
    // section's lines only, however many sections the file has.
    struct Section
    {
        QStringList lines;
        qsizetype end = 0; // one past the last key line
        QHash<IniName, qsizetype> keys;
    };
    void buildIndex();
    // The text after "=" as it stands in the line, valid until the file changes.
    std::optional<QStringView> rawValue(const QString &section, const QString &key) const;
    const Section *findSection(const QString &section) const;
    std::optional<size_t> sectionIndex(const QString &section) const;

    QString m_fileName;
    std::vector<Section> m_blocks;
    QHash<IniName, size_t> m_sections; // the first section of each name
    // The last section asked for, by the text asked with, and where it is if anywhere: a load or
    // save asks for the keys of one section after another. Holding the text keeps its data
    // alive and unchanged, so the same data is the same name.
    mutable QString m_lastAsked;
    mutable std::optional<size_t> m_lastFound;
    QStringList m_cleaned;
    bool m_cut = false;
};

} // namespace kyv
