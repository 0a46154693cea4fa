/*
 * Builds the tick boxes that choose the criteria of the combination search, with buttons to rescan
 * and to untick all. Clicks go to the criteria editor at once, and refresh() reads ticks back from
 * the criteria and captions from the editor. It runs on either of two editor signals, one for
 * changes in general and one for captions, and resets all the boxes each time.
 */
#include "combinationpanel.h"

#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kyv {

namespace {
// The boxes' names, in the order of the ticks.
constexpr const char *kNames[comboTickCount] = {"comboDigitalMode", "comboAlertCall",   "comboWatchedBand1",
                                                "comboWatchedBand2", "comboLookFor",    "comboDxPrefix",
                                                "comboSpotterCall",  "comboSpotterPrefix"};
} // namespace

CombinationPanel::CombinationPanel(CriteriaEditor &editor, const Criteria &criteria, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_criteria(criteria)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    auto *group = new QGroupBox(QStringLiteral("Seach paramaters"));
    group->setToolTip(QStringLiteral("A spot lands on this page when it meets every criterion ticked here"));
    auto *groupLayout = new QVBoxLayout(group);
    // In the order of the search: alert call first, digital mode last.
    using T = ComboTick;
    // This list sets the order on screen, while kNames and m_boxes go by the tick's own value, so
    // DigitalMode is shown last whatever its index. A new tick needs an entry here as well as a
    // name: refresh() uses all comboTickCount slots of m_boxes, and one left out here would stay
    // null.
    for (ComboTick tick : {T::AlertCall, T::WatchedBand1, T::WatchedBand2, T::LookFor, T::DxPrefix, T::SpotterCall,
                           T::SpotterPrefix, T::DigitalMode}) {
        auto *box = new QCheckBox;
        box->setObjectName(QString::fromLatin1(kNames[size_t(tick)]));
        // The tick is captured by value because the loop variable is gone by the time of a click.
        connect(box, &QCheckBox::clicked, this, [&editor, tick](bool on) { editor.tickCombination(tick, on); });
        m_boxes[size_t(tick)] = box;
        groupLayout->addWidget(box);
    }
    // "Needed" is no ComboTick, so it has its own box, editor call and flag, and its caption is
    // fixed.
    m_needed = new QCheckBox(QStringLiteral("Needed"));
    m_needed->setObjectName(QStringLiteral("comboNeeded"));
    m_needed->setToolTip(QStringLiteral("Spots your own log marks NEW, BAND, MODE or UNCNF"));
    connect(m_needed, &QCheckBox::clicked, this, [&editor](bool on) { editor.tickNeeded(on); });
    groupLayout->addWidget(m_needed);
    layout->addWidget(group);
    auto *rescan = new QPushButton(QStringLiteral("Rescan"));
    rescan->setObjectName(QStringLiteral("comboRescan"));
    rescan->setToolTip(QStringLiteral("Searches the spots in \"All\" again with the ticked criteria"));
    connect(rescan, &QPushButton::clicked, this, [&editor] { editor.rescanCombination(); });
    layout->addWidget(rescan);
    auto *clearAll = new QPushButton(QStringLiteral("Clear all"));
    clearAll->setObjectName(QStringLiteral("comboClear"));
    clearAll->setToolTip(QStringLiteral("Unticks every criterion"));
    connect(clearAll, &QPushButton::clicked, this, [&editor] { editor.clearCombination(); });
    layout->addWidget(clearAll);
    layout->addStretch();
    connect(&editor, &CriteriaEditor::changed, this, &CombinationPanel::refresh);
    connect(&editor, &CriteriaEditor::combinationCaptionChanged, this, &CombinationPanel::refresh);
    // The boxes were made without a caption; this first call gives them their texts as well as
    // their ticks.
    refresh();
}

void CombinationPanel::refresh()
{
    for (int i = 0; i < comboTickCount; ++i) {
        QCheckBox *box = m_boxes[size_t(i)];
        box->setText(m_editor.combinationCaption(ComboTick(i)));
        // setChecked() does not emit clicked, so showing a tick does not send it back to the
        // editor.
        box->setChecked(m_criteria.combination.ticked(ComboTick(i)));
    }
    m_needed->setChecked(m_criteria.combination.needed);
}

} // namespace kyv
