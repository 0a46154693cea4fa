#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace kyv {

enum class Page : int {
    Terminal = 0,
    All = 1,
    DigitalMode = 2,
    AlertCalls = 3,
    Filtered1 = 4,
    Filtered2 = 5,
    LookFor = 6,
    DXpx = 7,
    SelfSpot = 8,
    Prefix = 9,
    Spotter = 10,
    IgnoreDXSpotter = 11,
    Combo = 12,
    Frequency = 13,
    To = 14,
    WWV = 15,
    Spottedme = 16,
    Micro = 17,
};
inline constexpr int pageCount = 18;

// The main window's pages as places where lines land: base captions and hit counters.
class TabSet : public QObject
{
    Q_OBJECT
public:
    explicit TabSet(const bool &spotCounters, QObject *parent = nullptr);

    static QString designCaption(int page);

    // Base captions 0..18; entry 18 is not used.
    std::array<QString, 19> tabCaptions;
    // Hit counts of pages 1..17; entries 0 and 18 are not used.
    std::array<qint32, 19> hitCounts{};
    bool autoSwitchTabs = false;
    bool autoSwitchReset = false; // a tab click unticks autoSwitchTabs

    QString caption(int page) const;
    int shownPage() const { return m_shownPage; }
    void showPage(int page);

    void setBaseCaption(int page, const QString &caption);
    // Empties the base captions of pages 1..18, sets the given ones and zeroes the counts;
    // what the pages show changes when they are next set or counted.
    void resetBaseCaptions(std::initializer_list<std::pair<int, QString>> captions);
    void countHit(int whichtab);
    // Shows the page's caption with its count again when the count is above 0.
    void showCount(Page page);
    // As many hits at once, as the same number of countHit calls would leave them.
    void countHit(Page page, qint32 hits);
    void zeroCount(int whichtab);
    void resetAllCounts();

    QString caption(Page page) const { return caption(int(page)); }
    void showPage(Page page) { showPage(int(page)); }
    void setBaseCaption(Page page, const QString &caption) { setBaseCaption(int(page), caption); }
    void countHit(Page page) { countHit(int(page)); }
    void zeroCount(Page page) { zeroCount(int(page)); }

Q_SIGNALS:
    // The shown caption of a page changed; caption() gives it.
    void captionChanged(int page);
    void pageShown(int page);

private:
    const bool &m_flagcountspots;
    std::array<bool, 19> m_counted{};
    int m_shownPage = 0;
};

} // namespace kyv
