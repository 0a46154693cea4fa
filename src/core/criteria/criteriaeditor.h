#pragma once

#include "config/sound.h"
#include "criteria.h"
#include "criterionmarks.h"
#include "base/tabset.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kyv {

class Grids;
class Attention;
class Rescans;
struct Criteria;
struct Settings;

// The operator's changes to the criteria: the events of the seven criterion boxes, the band
// selectors of pages 4 and 5, the combination panel, the tab clicks and the commands that copy a
// grid cell into a criterion. Views only call these and follow the signals.
class CriteriaEditor : public QObject
{
    Q_OBJECT
public:
    // The band selectors' items and their band keys.
    struct BandItem
    {
        const char16_t *caption;
        int key;
        Sound sound; // the sound file that the band's hit plays
    };
    static const BandItem bandItems[15];

    // soundFileExists: whether a sound table entry names a file that is there.
    CriteriaEditor(Criteria &criteria, CriterionMarks &marks, Rescans &rescans, Grids &grids, TabSet &tabs,
                   Settings &settings, Attention &attention, std::function<bool(const QString &)> soundFileExists,
                   QObject *parent = nullptr);

    // The operator typed, or chose from the box's list.
    void textChanged(CriterionBox box, const QString &text);
    // A click, double click or Enter in the box.
    void apply(CriterionBox box, const QString &text);
    // The box takes text and applies it at once: a choice from its list, or a text put into it.
    void choose(CriterionBox box, const QString &text);
    void pointerEntered(CriterionBox box);

    // selector 1 is page 4's, 2 page 5's.
    void selectBand(int selector, int item);
    // digitalMode .. spotterPrefix; "Filtered-1"/"Filtered-2" and "Spotter call"/"Spotter px" exclude
    // each other.
    void tickCombination(ComboTick tick, bool ticked);
    // "Needed": the spots the operator's log marks NEW, BAND, MODE or UNCNF.
    void tickNeeded(bool ticked);
    void tabClicked(Page page);
    // The "Reset" and "Clear" boxes of a band page, and its "Sound" box.
    void setBandPageBoxes(int selector, bool reset, bool clear);
    void setBandSound(int selector, bool on);
    // The watched frequency's window in kHz; below 0 is taken as 0.
    void setFreqbandwidth(int kHz);
    // "Clear all" of the combination page: every box unticked, each as its own click would.
    void clearCombination();
    // "Rescan" of the combination page.
    void rescanCombination();
    // "Delete call": the selected entry of the alert-call list, if any; the box is emptied.
    void deleteCall(int selectedIndex);
    // The grid pop-up's copies of the selected cell.
    void copyToLookFor(const QString &gridcomments);
    void copyToSpotterCall(const QString &GridCall);
    void ignoreSpotter(const QString &GridCall);
    // "Copy to Alert call" and the terminal double click: the call into the alert-call box,
    // applied as a click there would.
    void copyToAlertCall(const QString &GridCall);

    // The caption a combination box shows (digitalMode .. spotterPrefix).
    QString combinationCaption(ComboTick tick) const;
    // The restored look-for text, DX prefix, spotter call and spotter prefix name their boxes.
    void showRestoredCaptions();

Q_SIGNALS:
    void changed();
    // A command put text into a box; the box shows it.
    void boxTextSet(kyv::CriterionBox box, const QString &text);
    void combinationCaptionChanged(kyv::ComboTick tick);
    // The contest program wants the tab captions again.
    void tabListChanged();

private:
    void setCaption(Page page, const QString &caption, const char *fallback);
    // The box's page rebuilt from the spots whose cell starts with its criterion.
    void rescanByStart(CriterionBox box);

    Criteria &m_criteria;
    CriterionMarks &m_marks;
    Rescans &m_rescans;
    Grids &m_grids;
    TabSet &m_tabs;
    Settings &m_settings;
    Attention &m_attention;
    std::function<bool(const QString &)> m_soundFileExists;
    std::array<QString, comboTickCount> m_captions;
};

} // namespace kyv
