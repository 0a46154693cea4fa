/*
 * Keeps each page's base caption, hit count and the page now shown, and announces changes by
 * signal. A hit may first bring its page to the front and then, if counting is on, raise the
 * count, after which caption() joins base text and count. Page numbers index the arrays
 * throughout, so the public methods check the number before using it.
 */
#include "tabset.h"

namespace kyv {

namespace {
// Indexed by the numbers of enum Page, so the order here must follow it.
constexpr std::array<const char16_t *, pageCount> kDesignCaptions{
    u"Terminal", u"All", u"Digital mode", u"Alert Calls", u"Filtered-1", u"Filtered-2",
    u"Look for", u"DX px", u"Self spot", u"Prefix", u"Spotter", u"Ignore DX spotter",
    u"Combo", u"Frequency", u"To", u"WWV/WCY", u"Spottedme", u"Micro"};

bool validPage(int page)
{
    return page >= 0 && page < pageCount;
}
} // namespace

// The flag is kept as a reference: it must outlive this object, and a change to it takes effect at
// the next hit.
TabSet::TabSet(const bool &spotCounters, QObject *parent)
    : QObject(parent)
    , m_flagcountspots(spotCounters)
{
    for (int p = 0; p < pageCount; ++p)
        tabCaptions[size_t(p)] = designCaption(p);
}

QString TabSet::designCaption(int page)
{
    return validPage(page) ? QString::fromUtf16(kDesignCaptions[size_t(page)]) : QString();
}

QString TabSet::caption(int page) const
{
    if (!validPage(page))
        return {};
    const QString &base = tabCaptions[size_t(page)];
    // m_counted decides whether the count shows, not the number itself. A counted page reads "All
    // [12]", an uncounted one just "All".
    if (!m_counted[size_t(page)])
        return base;
    return base + QStringLiteral(" [") + QString::number(hitCounts[size_t(page)]) + u']';
}

void TabSet::showPage(int page)
{
    if (!validPage(page) || page == m_shownPage)
        return;
    m_shownPage = page;
    Q_EMIT pageShown(page);
}

void TabSet::setBaseCaption(int page, const QString &caption)
{
    if (!validPage(page))
        return;
    tabCaptions[size_t(page)] = caption;
    Q_EMIT captionChanged(page);
}

void TabSet::resetBaseCaptions(std::initializer_list<std::pair<int, QString>> captions)
{
    // The terminal keeps its caption, while a page missing from the list ends up with an empty
    // one. No captionChanged is sent here.
    for (size_t p = 1; p < tabCaptions.size(); ++p) {
        tabCaptions[p].clear();
        hitCounts[p] = 0;
        m_counted[p] = false;
    }
    for (const auto &[page, caption] : captions) {
        if (page >= 1 && page < int(tabCaptions.size()))
            tabCaptions[size_t(page)] = caption;
    }
}

void TabSet::countHit(int whichtab)
{
    if (whichtab < 1 || whichtab >= pageCount)
        return;
    // Switching comes before the counter check, so tabs still switch when counting is off.
    if (autoSwitchTabs)
        showPage(whichtab);
    if (!m_flagcountspots)
        return;
    ++hitCounts[size_t(whichtab)];
    m_counted[size_t(whichtab)] = true;
    Q_EMIT captionChanged(whichtab);
}

void TabSet::showCount(Page page)
{
    const auto p = size_t(page);
    if (!validPage(int(page)) || hitCounts[p] <= 0)
        return;
    m_counted[p] = true;
    Q_EMIT captionChanged(int(page));
}

void TabSet::countHit(Page page, qint32 hits)
{
    const int whichtab = int(page);
    // Zero or negative hits must not switch the page either, just as no calls of the single form
    // would not.
    if (hits <= 0 || whichtab < 1 || whichtab >= pageCount)
        return;
    if (autoSwitchTabs)
        showPage(whichtab);
    if (!m_flagcountspots)
        return;
    hitCounts[size_t(whichtab)] += hits;
    m_counted[size_t(whichtab)] = true;
    // One signal for the whole batch spares the views a redraw per hit.
    Q_EMIT captionChanged(whichtab);
}

void TabSet::zeroCount(int whichtab)
{
    if (whichtab < 1 || whichtab >= pageCount)
        return;
    hitCounts[size_t(whichtab)] = 0;
    // Dropping the mark removes the brackets, so the caption does not read "[0]".
    m_counted[size_t(whichtab)] = false;
    Q_EMIT captionChanged(whichtab);
}

void TabSet::resetAllCounts()
{
    for (int p = 1; p < pageCount; ++p)
        zeroCount(p);
}

} // namespace kyv
