/*
 * Turns the operator's actions into changes of the shared Criteria, brings tabs, marks and grids
 * into line and reports by signal. Typing goes through textChanged, which stores the criterion but
 * rebuilds no grid. apply completes the box's list where it has one, names the page, zeroes its
 * count and has Rescans rebuild it from the stored criterion. Text therefore has to pass
 * textChanged before apply, as choose arranges. The row from criterionBox tells both which
 * members, page and grid belong to a box. The editor holds its collaborators by reference, so they
 * must outlive it.
 */
#include "criteriaeditor.h"

#include "config/settings.h"
#include "criterionboxes.h"
#include "diag/attention.h"
#include "criteria.h"
#include "grids/grids.h"
#include "rescans.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kyv {

// The position is what filtered1BandItem and filtered2BandItem hold, so a new order would change
// the meaning of a kept choice: 8 is "17M" and 10 is "30M". The key, written as text, is what
// cellLook compares with the "MHz" cell.
const CriteriaEditor::BandItem CriteriaEditor::bandItems[15] = {
    {u"70cM", 432, Sound::Band70cm}, {u"2M", 144, Sound::Band2m}, {u"4M", 70, Sound::Band4m},  {u"6M", 50, Sound::Band6m},  {u"8M", 40, Sound::Band8m},
    {u"10M", 28, Sound::Band10m},   {u"12M", 24, Sound::Band12m}, {u"15M", 21, Sound::Band15m}, {u"17M", 18, Sound::Band17m}, {u"20M", 14, Sound::Band20m},
    {u"30M", 10, Sound::Band30m},   {u"40M", 7, Sound::Band40m},  {u"60M", 5, Sound::Band60m},  {u"80M", 3, Sound::Band80m},  {u"160M", 1, Sound::Band160m},
};

namespace {
// In the order of ComboTick, whose value is the index.
constexpr const char16_t *kComboCaptions[comboTickCount] = {u"Digital mode", u"Alert call", u"Filtered-1",  u"Filtered-2",
                                               u"Look for",     u"DX px",      u"Spotter call", u"Spotter px"};

// Adds text to a list when it is not empty and not there yet; sorted or at the end.
void complete(QStringList &list, const QString &text, bool sorted)
{
    // The comparison heeds letter case, so "cq" and "CQ" become two entries.
    if (text.isEmpty() || list.contains(text))
        return;
    // The search relies on the list being sorted already; inserting at the place found keeps it
    // so.
    if (sorted)
        list.insert(std::lower_bound(list.begin(), list.end(), text), text);
    else
        list.append(text);
}

} // namespace

CriteriaEditor::CriteriaEditor(Criteria &criteria, CriterionMarks &marks, Rescans &rescans, Grids &grids,
                               TabSet &tabs, Settings &settings, Attention &attention,
                               std::function<bool(const QString &)> soundFileExists, QObject *parent)
    : QObject(parent)
    , m_criteria(criteria)
    , m_marks(marks)
    , m_rescans(rescans)
    , m_grids(grids)
    , m_tabs(tabs)
    , m_settings(settings)
    , m_attention(attention)
    , m_soundFileExists(std::move(soundFileExists))
{
    for (int i = 0; i < comboTickCount; ++i)
        m_captions[size_t(i)] = QString::fromUtf16(kComboCaptions[i]);
}

QString CriteriaEditor::combinationCaption(ComboTick tick) const
{
    // The digital mode's box goes by the page's name, which the digital mode's settings keep.
    if (tick == ComboTick::DigitalMode)
        return m_tabs.tabCaptions[size_t(Page::DigitalMode)];
    return m_captions[size_t(tick)];
}

void CriteriaEditor::showRestoredCaptions()
{
    const Criteria &c = m_criteria;
    // The band boxes are absent because selectBand captions them.
    const std::pair<ComboTick, const QString &> restored[] = {{ComboTick::LookFor, c.lookFor},
                                                              {ComboTick::DxPrefix, c.dxPrefix},
                                                              {ComboTick::SpotterCall, c.spotterCall},
                                                              {ComboTick::SpotterPrefix, c.spotterPrefix}};
    for (const auto &[tick, text] : restored) {
        m_captions[size_t(tick)] = text.isEmpty() ? QString::fromUtf16(kComboCaptions[size_t(tick)]) : text;
        Q_EMIT combinationCaptionChanged(tick);
    }
}

void CriteriaEditor::setCaption(Page page, const QString &caption, const char *fallback)
{
    m_tabs.setBaseCaption(page, caption.isEmpty() ? QString::fromLatin1(fallback) : caption);
}

void CriteriaEditor::textChanged(CriterionBox box, const QString &text)
{
    if (box == CriterionBox::CommentWords)
        return;
    Criteria &c = m_criteria;
    const CriterionBoxRow &row = criterionBox(box);
    const QString trimmed = text.trimmed();
    if (row.typingClearsColour)
        m_marks.setColour(box, clWindow);
    // Ignored spotter and frequency keep the typed text apart from the criterion; the other boxes
    // have one member for both, which gets the trimmed text below.
    if (row.text != row.criterion)
        c.*row.text = text;
    // The watched frequency is whole kHz: what follows a point is left out.
    const qsizetype point = trimmed.indexOf(u'.');
    // Typing " 14025.5 " stores "14025", and ".5" stores an empty criterion.
    c.*row.criterion = box == CriterionBox::Frequency && point >= 0 ? trimmed.left(point) : trimmed;
    // The alert page is renamed at each change of the text; the other pages wait for apply.
    if (box == CriterionBox::AlertCall)
        setCaption(row.page, c.*row.criterion, row.emptyCaption);
    if (box == CriterionBox::AlertCall || box == CriterionBox::IgnoredSpotter)
        m_tabs.zeroCount(row.page);
    if (row.comboTick) {
        m_captions[size_t(*row.comboTick)] = trimmed;
        Q_EMIT combinationCaptionChanged(*row.comboTick);
    }
    Q_EMIT changed();
}

void CriteriaEditor::apply(CriterionBox box, const QString &text)
{
    m_marks.setColour(box, clWindow);
    // The comment words' row has no grid, so the rebuild below would follow a null member pointer.
    if (box == CriterionBox::CommentWords)
        return;
    Criteria &c = m_criteria;
    const CriterionBoxRow &row = criterionBox(box);
    switch (box) {
    case CriterionBox::AlertCall:
        if (c.alertCalls.add(text.trimmed()))
            Q_EMIT changed();
        break;
    case CriterionBox::LookFor:
        // Takes the stored criterion, not the argument, so the entry is the trimmed text.
        complete(c.lookForItems, c.lookFor, true);
        break;
    case CriterionBox::IgnoredSpotter:
        complete(c.ignoredSpotterItems, text, false);
        break;
    case CriterionBox::Frequency:
        c.watchedFrequency = text;
        complete(c.frequencyItems, text, true);
        break;
    default:
        break;
    }
    // The ignore page is named by the text as typed.
    setCaption(row.page, box == CriterionBox::IgnoredSpotter ? text : c.*row.criterion, row.emptyCaption);
    m_tabs.zeroCount(row.page);
    if (c.showAppliedPage)
        m_tabs.showPage(row.page);
    // rebuildPage matches a cell's text, whole or by its start; the frequency page goes through a
    // rescan of its own instead.
    if (box == CriterionBox::Frequency)
        m_rescans.reloadfrequencytab();
    else
        m_rescans.rebuildPage(m_grids.*row.grid, row.page, row.column, c.*row.criterion, row.wholeText);
    Q_EMIT changed();
}

void CriteriaEditor::pointerEntered(CriterionBox box)
{
    m_marks.setColour(box, clWindow);
}

void CriteriaEditor::selectBand(int selector, int item)
{
    // Has to come before bandItems is indexed: items run from 0 to 14, and anything else changes
    // nothing.
    if ((selector != 1 && selector != 2) || item < 0 || item >= int(std::size(bandItems)))
        return;
    // Item 8 for selector 1, for example, stores key 18 and key text "18", copies the 17 m sound
    // and names page 4 "17M".
    const BandItem &band = bandItems[item];
    const bool first = selector == 1;
    Criteria &c = m_criteria;
    (first ? c.filtered1BandItem : c.filtered2BandItem) = item;
    (first ? c.watchedBand1Key : c.watchedBand2Key) = band.key;
    QString &keyText = first ? c.watchedBand1KeyText : c.watchedBand2KeyText;
    keyText = QString::number(band.key);
    // The watched band's hit plays that band's sound.
    const QString &sound = m_settings.soundFile(band.sound);
    // The file name is copied, so a later change of the band's own sound does not carry over by
    // itself.
    m_settings.soundFile(first ? Sound::WatchedBand1 : Sound::WatchedBand2) = sound;
    // Said, and the band is watched all the same.
    if (!m_soundFileExists(sound))
        m_attention.error(QStringLiteral("KYV Cluster error"), sound + QStringLiteral(" not found!"),
                           m_settings.errorColour);
    const Page page = first ? Page::Filtered1 : Page::Filtered2;
    const QString caption = QString::fromUtf16(band.caption);
    m_tabs.setBaseCaption(page, caption);
    const ComboTick tick = first ? ComboTick::WatchedBand1 : ComboTick::WatchedBand2;
    m_captions[size_t(tick)] = caption;
    Q_EMIT combinationCaptionChanged(tick);
    // keyText refers to the member of Criteria set above, so the page is rebuilt for the new band,
    // under the page's own "Reset" and "Clear" boxes.
    m_rescans.reloadBandPage(first ? m_grids.filtered1Grid : m_grids.filtered2Grid, page,
                             first ? c.filtered1Reset : c.filtered2Reset, first ? c.filtered1Clear : c.filtered2Clear, keyText);
    Q_EMIT changed();
    Q_EMIT tabListChanged();
}

void CriteriaEditor::tickCombination(ComboTick tick, bool ticked)
{
    Combination &t = m_criteria.combination;
    t.ticked(tick) = ticked;
    if (ticked) {
        // Filtered-1 and Filtered-2, Spotter call and Spotter px exclude each other.
        using T = ComboTick;
        // Each pair stands in both directions because only the first of a pair is compared with
        // the tick. Ticking "Filtered-2" while "Filtered-1" is on leaves "Filtered-2" alone;
        // unticking never turns the other one on.
        static const std::pair<T, T> pairs[] = {{T::WatchedBand1, T::WatchedBand2}, {T::WatchedBand2, T::WatchedBand1},
                                                {T::SpotterCall, T::SpotterPrefix}, {T::SpotterPrefix, T::SpotterCall}};
        for (const auto &[box, other] : pairs) {
            if (box == tick)
                t.ticked(other) = false;
        }
    }
    Q_EMIT changed();
}

void CriteriaEditor::tickNeeded(bool ticked)
{
    m_criteria.combination.needed = ticked;
    Q_EMIT changed();
}

void CriteriaEditor::clearCombination()
{
    // Emits changed nine times, once for each of the eight ticks and once for "Needed", which is
    // no ComboTick and needs its own call.
    for (int tick = 0; tick < comboTickCount; ++tick)
        tickCombination(ComboTick(tick), false);
    tickNeeded(false);
}

void CriteriaEditor::tabClicked(Page page)
{
    // Pages for which boxOfPage finds no box, the frequency page among them, leave the marks as
    // they are.
    if (const auto box = boxOfPage(page))
        m_marks.setColour(*box, clWindow);
    if (m_tabs.autoSwitchReset)
        m_tabs.autoSwitchTabs = false;
    Q_EMIT tabListChanged();
}

void CriteriaEditor::setBandPageBoxes(int selector, bool reset, bool clear)
{
    // Any selector but 1 means page 5 here and in setBandSound, whereas selectBand turns unknown
    // ones away.
    const bool first = selector == 1;
    (first ? m_criteria.filtered1Reset : m_criteria.filtered2Reset) = reset;
    (first ? m_criteria.filtered1Clear : m_criteria.filtered2Clear) = clear;
    Q_EMIT changed();
}

void CriteriaEditor::setBandSound(int selector, bool on)
{
    (selector == 1 ? m_settings.watchedBand1Sound : m_settings.watchedBand2Sound) = on;
    Q_EMIT changed();
}

void CriteriaEditor::setFreqbandwidth(int kHz)
{
    m_criteria.frequencyWidth = std::max(kHz, 0);
    Q_EMIT changed();
}

void CriteriaEditor::rescanCombination()
{
    m_rescans.rescanCombination();
}

void CriteriaEditor::deleteCall(int selectedIndex)
{
    // With -1 or an index past the end nothing is deleted and changed is not emitted, yet the box
    // is still emptied.
    if (selectedIndex >= 0 && selectedIndex < m_criteria.alertCalls.items().size()) {
        m_criteria.alertCalls.removeAt(selectedIndex);
        Q_EMIT changed();
    }
    Q_EMIT boxTextSet(CriterionBox::AlertCall, QString());
}

void CriteriaEditor::choose(CriterionBox box, const QString &text)
{
    // The order matters: apply reads the criterion that textChanged has just stored, both for the
    // page's caption and for the rebuild.
    textChanged(box, text);
    apply(box, text);
}

void CriteriaEditor::copyToAlertCall(const QString &GridCall)
{
    if (GridCall.isEmpty())
        return;
    Q_EMIT boxTextSet(CriterionBox::AlertCall, GridCall);
    choose(CriterionBox::AlertCall, GridCall);
}

void CriteriaEditor::copyToLookFor(const QString &gridcomments)
{
    if (gridcomments.isEmpty())
        return;
    Q_EMIT boxTextSet(CriterionBox::LookFor, gridcomments);
    // Stored as if typed, without apply: the text does not enter the look-for list, and the page
    // is neither renamed nor rebuilt.
    textChanged(CriterionBox::LookFor, gridcomments);
}

void CriteriaEditor::copyToSpotterCall(const QString &GridCall)
{
    if (GridCall.isEmpty())
        return;
    Q_EMIT boxTextSet(CriterionBox::SpotterCall, GridCall);
    textChanged(CriterionBox::SpotterCall, GridCall);
    rescanByStart(CriterionBox::SpotterCall);
}

void CriteriaEditor::ignoreSpotter(const QString &GridCall)
{
    if (GridCall.isEmpty())
        return;
    Q_EMIT boxTextSet(CriterionBox::IgnoredSpotter, GridCall);
    textChanged(CriterionBox::IgnoredSpotter, GridCall);
    rescanByStart(CriterionBox::IgnoredSpotter);
}

void CriteriaEditor::rescanByStart(CriterionBox box)
{
    const CriterionBoxRow &row = criterionBox(box);
    // Passes false whatever the row's wholeText says, so "N0CALL" also brings in "N0CALL-2", which
    // apply would leave out for the spotter call.
    m_rescans.rebuildPage(m_grids.*row.grid, row.page, row.column, m_criteria.*row.criterion, false);
}

} // namespace kyv
