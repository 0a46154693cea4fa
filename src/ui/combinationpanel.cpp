/*
 * Shows the combination search's criteria as check boxes above two buttons, and passes each click
 * to the criteria editor. The panel keeps no record of the ticks: it reads them from the criteria
 * it was given by reference, so that object and the editor must outlive it. When the editor
 * reports a change or a new caption, refresh writes captions and ticks back into the boxes.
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
bool ticked(const Combination &t, int checkBox)
{
    // The order must match the check box numbers: 8 is digitalMode, 9 alertCall, up to 15
    // spotterPrefix, so number 12 reads boxes[4], lookFor. Numbers outside 8 to 15 have no place
    // here.
    const bool boxes[8] = {t.digitalMode,  t.alertCall,  t.filtered1, t.filtered2,
                           t.lookFor, t.dxPrefix, t.spotterCall, t.spotterPrefix};
    return boxes[checkBox - 8];
}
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
    for (int checkBox : {9, 10, 11, 12, 13, 14, 15, 8}) {
        auto *box = new QCheckBox;
        box->setObjectName(QStringLiteral("CheckBox%1").arg(checkBox));
        // clicked answers the operator, not setChecked in refresh, so showing a tick does not send
        // it back to the editor.
        connect(box, &QCheckBox::clicked, this, [&editor, checkBox](bool on) { editor.tickCombination(checkBox, on); });
        // Stored by number and not by place in the layout: box 8 is laid out last of the eight but
        // sits at index 0.
        m_boxes[size_t(checkBox - 8)] = box;
        groupLayout->addWidget(box);
    }
    m_needed = new QCheckBox(QStringLiteral("Needed"));
    m_needed->setObjectName(QStringLiteral("CheckBoxNeeded"));
    m_needed->setToolTip(QStringLiteral("Spots your own log marks NEW, BAND, MODE or UNCNF"));
    connect(m_needed, &QCheckBox::clicked, this, [&editor](bool on) { editor.tickNeeded(on); });
    groupLayout->addWidget(m_needed);
    layout->addWidget(group);
    auto *rescan = new QPushButton(QStringLiteral("Rescan"));
    rescan->setObjectName(QStringLiteral("SpeedButton5"));
    rescan->setToolTip(QStringLiteral("Searches the spots in \"All\" again with the ticked criteria"));
    connect(rescan, &QPushButton::clicked, this, [&editor] { editor.rescanCombination(); });
    layout->addWidget(rescan);
    auto *clearAll = new QPushButton(QStringLiteral("Clear all"));
    clearAll->setObjectName(QStringLiteral("SpeedButton4"));
    clearAll->setToolTip(QStringLiteral("Unticks every criterion"));
    connect(clearAll, &QPushButton::clicked, this, [&editor] { editor.clearCombination(); });
    layout->addWidget(clearAll);
    layout->addStretch();
    connect(&editor, &CriteriaEditor::changed, this, &CombinationPanel::refresh);
    connect(&editor, &CriteriaEditor::combinationCaptionChanged, this, &CombinationPanel::refresh);
    refresh();
}

void CombinationPanel::refresh()
{
    for (int checkBox = 8; checkBox <= 15; ++checkBox) {
        QCheckBox *box = m_boxes[size_t(checkBox - 8)];
        box->setText(m_editor.combinationCaption(checkBox));
        box->setChecked(ticked(m_criteria.combination, checkBox));
    }
    m_needed->setChecked(m_criteria.combination.needed);
}

} // namespace kyv
