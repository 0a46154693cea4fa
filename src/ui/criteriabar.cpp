/*
 * Builds the row of criterion boxes from one table and passes text, clicks, keys and pointer moves
 * on to the criteria editor. Typing travels by signals, while Enter, mouse presses and the pointer
 * entering are caught in eventFilter(). In the other direction the editor's and the marks' signals
 * bring new texts, lists and colours, written with the boxes' signals blocked where they would
 * otherwise come back as typing. A box is either an editable combo box or a plain line edit, and
 * Box hides which one from most of the code.
 */
#include "criteriabar.h"

#include "accessiblename.h"

#include "config/settings.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionboxes.h"
#include "capitals.h"
#include "colours.h"
#include "flowlayout.h"
#include "criteria/spottests.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>

namespace kyv {

namespace {
// What sets one box apart from the next; the constructor turns a row of these into widgets.
struct BoxKind
{
    CriterionBox id;
    const char *objectName;
    // True makes an editable combo box, whose items fillLists() must then supply; false makes a
    // plain line edit.
    bool hasList;
    bool upperCase;
    const char *group;
    const char *hint; // the group's, or the box's own
};

// The order is the order on screen. The alert call has to stay first and keep its list, because
// focusAlertCalls(), alertCallMenu() and the constructor reach it as m_boxes[0]. The number of
// rows must match the size of m_boxes.
const BoxKind kBoxes[] = {
    {CriterionBox::AlertCall, "alertCallBox", true, true, "Alert calls",
     "Alert when this call is seen in a line"},
    {CriterionBox::LookFor, "lookForBox", true, false, "Look for", "Alert when this text is seen in a line"},
    {CriterionBox::DxPrefix, "dxPrefixBox", false, true, "DX Px", "Filters alerts/spots from this prefix"},
    {CriterionBox::SpotterPrefix, "spotterPrefixBox", false, true, "Spotter Px", "Filters alerts/spots from this prefix"},
    {CriterionBox::SpotterCall, "spotterCallBox", false, true, "Spotter Call",
     "Filters spots/alerts from this callsign"},
    {CriterionBox::IgnoredSpotter, "ignoredSpotterBox", true, true, "Ignore DX Spotter",
     "Ignore spots/alerts from this call"},
    {CriterionBox::Frequency, "frequencyBox", true, false, "Frequency (kHz)",
     "Filters spots on this frequency (exact match)"},
};

} // namespace

void CriteriaBar::focusAlertCalls()
{
    QLineEdit *edit = m_boxes[0].lineEdit();
    edit->setFocus(Qt::ShortcutFocusReason);
    edit->selectAll();
}

QLineEdit *CriteriaBar::Box::lineEdit() const
{
    // Just one of list and edit is set, by the constructor; a combo box brings its own inner line.
    return list ? list->lineEdit() : edit;
}

QWidget *CriteriaBar::Box::widget() const
{
    // The cast gives both branches a common type, as the two pointer types do not convert to each
    // other.
    return list ? static_cast<QWidget *>(list) : edit;
}

CriteriaBar::CriteriaBar(Parts parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("CriteriaBar"));
    // A narrow window wraps the row rather than squeezing the boxes.
    auto *layout = new FlowLayout(this);
    CriteriaEditor &editor = m_parts.criteriaEditor;
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        const BoxKind &kind = kBoxes[i];
        // The lambdas below keep a reference to this element, so it must stay in place in m_boxes
        // as long as the bar lives.
        Box &box = m_boxes[i];
        box.id = kind.id;
        // The caption beside its box: two rows of boxes where captions above took four.
        auto *group = new QWidget;
        auto *groupLayout = new QHBoxLayout(group);
        groupLayout->setContentsMargins(4, 0, 4, 0);
        groupLayout->setSpacing(4);
        auto *caption = new QLabel(QString::fromLatin1(kind.group));
        groupLayout->addWidget(caption);
        if (kind.hasList) {
            box.list = new QComboBox;
            box.list->setEditable(true);
            // Without this, Enter could add typed text to the list, which is meant to hold only
            // what fillLists() puts there.
            box.list->setInsertPolicy(QComboBox::NoInsert);
            box.list->setMinimumContentsLength(7);
            // The width follows the seven characters set above, not the longest item, so a long
            // entry does not widen the row.
            box.list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // A choice from the list is typed text that is applied at once.
            connect(box.list, &QComboBox::activated, this,
                    [&editor, &box] { editor.choose(box.id, box.list->currentText()); });
        } else {
            box.edit = new QLineEdit;
            box.edit->setMaxLength(20);
            box.edit->setMinimumWidth(box.edit->fontMetrics().horizontalAdvance(QStringLiteral("DL0ABCD")) + 12);
            // Text the program writes counts as well as typing.
            connect(box.edit, &QLineEdit::textChanged, this,
                    [&editor, &box](const QString &text) { editor.textChanged(box.id, text); });
        }
        box.widget()->setObjectName(QString::fromLatin1(kind.objectName));
        QLineEdit *line = box.lineEdit();
        if (kind.upperCase)
            typeInCapitals(*line);
        // textEdited is emitted for typing but not for setText(), so a text written by
        // setBoxText() is not reported as a change.
        if (box.list)
            connect(line, &QLineEdit::textEdited, this,
                    [&editor, &box](const QString &) { editor.textChanged(box.id, box.list->currentText()); });
        // The filter goes on both the combo box and its inner line, as each gets events the other
        // does not. For a plain box both calls name the same object, and Qt keeps a filter
        // installed only once.
        line->installEventFilter(this);
        box.widget()->installEventFilter(this);
        groupLayout->addWidget(box.widget());
        caption->setBuddy(box.widget());
        if (kind.id != CriterionBox::Frequency)
            box.widget()->setToolTip(QString::fromLatin1(kind.hint));
        setAccessibleCaption(*box.widget(), caption->text());
        if (kind.id == CriterionBox::Frequency) {
            box.widget()->setToolTip(QString::fromLatin1(kind.hint));
            auto *width = new QToolButton;
            width->setText(QStringLiteral("+dF"));
            width->setAutoRaise(true);
            width->setCursor(Qt::PointingHandCursor);
            width->setObjectName(QStringLiteral("frequencyWidth"));
            width->setToolTip(QStringLiteral("Width of the window above the watched frequency, in kHz: click to set"));
            connect(width, &QToolButton::clicked, this, &CriteriaBar::setdf);
            groupLayout->addWidget(width);
        } else {
            group->setToolTip(QString::fromLatin1(kind.hint));
        }
        layout->addWidget(group);
    }
    Box &alerts = m_boxes[0];
    alerts.list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(alerts.list, &QWidget::customContextMenuRequested, this, &CriteriaBar::alertCallMenu);

    connect(&m_parts.marks, &CriterionMarks::colourChanged, this, &CriteriaBar::showColour);
    connect(&editor, &CriteriaEditor::boxTextSet, this, &CriteriaBar::setBoxText);
    // Whether the frequency watch can be read depends on the criteria, so its colour is worked out
    // again on a change; the other colours follow colourChanged.
    connect(&editor, &CriteriaEditor::changed, this, [this] {
        fillLists();
        showColour(CriterionBox::Frequency);
    });
}

CriteriaBar::~CriteriaBar()
{
    // A box losing the focus as the window goes would apply its text to a bar half gone.
    for (const Box &box : m_boxes) {
        box.widget()->blockSignals(true);
        box.lineEdit()->blockSignals(true);
    }
    // Members go before QObject drops its connections, so these are cut while m_boxes still
    // exists.
    m_parts.criteriaEditor.disconnect(this);
    m_parts.marks.disconnect(this);
}

// The watched frequency's window, asked beside its box.
void CriteriaBar::refresh()
{
    fillLists();
    // criterionBox() gives, for a box, the member of Criteria that holds its text.
    for (const Box &box : m_boxes)
        setBoxText(box.id, m_parts.criteria.*criterionBox(box.id).text);
    for (const Box &box : m_boxes)
        showColour(box.id);
}

const CriteriaBar::Box *CriteriaBar::boxOf(QObject *watched) const
{
    for (const Box &box : m_boxes) {
        if (watched == box.widget() || watched == box.lineEdit())
            return &box;
    }
    return nullptr;
}

bool CriteriaBar::eventFilter(QObject *watched, QEvent *event)
{
    const Box *box = boxOf(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    CriteriaEditor &editor = m_parts.criteriaEditor;
    switch (event->type()) {
    case QEvent::Enter:
        // Only the outer widget counts, so moving from a combo box's frame onto its inner line is
        // not a second entry.
        if (watched == box->widget())
            editor.pointerEntered(box->id);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only the line applies, so a press on the drop-down arrow just opens the list. The event
        // goes on afterwards and still places the cursor. A double click applies twice, once for
        // its first press and once for itself.
        if (watched == box->lineEdit() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            applyTyped(*box);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // An editable list box is the focus proxy of its line: the window system's keys reach
        // the box, which hands them to the line past every filter.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        applyTyped(*box);
        // Eating the key keeps it from the box and the line, so one Enter applies once.
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CriteriaBar::applyTyped(const Box &box)
{
    // The box holds the criterion in force or what the operator typed over it: both apply alike.
    CriteriaEditor &editor = m_parts.criteriaEditor;
    const QString text = box.lineEdit()->text();
    // A list box takes the same path as a pick from its drop-down.
    if (box.list)
        editor.choose(box.id, text);
    else
        editor.apply(box.id, text);
}

void CriteriaBar::setBoxText(CriterionBox id, const QString &text)
{
    for (const Box &box : m_boxes) {
        if (box.id != id)
            continue;
        // Text the program writes is no change of the criterion here: the core already has it.
        const QSignalBlocker blockList(box.list);
        const QSignalBlocker blockEdit(box.edit);
        box.lineEdit()->setText(text);
    }
}

void CriteriaBar::showColour(CriterionBox id)
{
    for (const Box &box : m_boxes) {
        if (box.id != id)
            continue;
        Colour colour = m_parts.marks.colour(id);
        // A watched frequency the test cannot read is no watch: the box says so.
        if (id == CriterionBox::Frequency && !spottests::frequencyWatchValid(m_parts.criteria))
            colour = m_parts.settings.errorColour == clWindow ? clRed : m_parts.settings.errorColour;
        applyViewColours(*box.lineEdit(), colour, clWindowText);
    }
}

void CriteriaBar::fillLists()
{
    const Criteria &c = m_parts.criteria;
    const std::pair<CriterionBox, QStringList> lists[] = {
        {CriterionBox::AlertCall, c.alertCalls.items()},
        {CriterionBox::LookFor, c.lookForItems},
        {CriterionBox::IgnoredSpotter, c.ignoredSpotterItems},
        {CriterionBox::Frequency, c.frequencyItems},
    };
    // Any box with a list needs an entry above, or its drop-down stays empty.
    for (const auto &[id, items] : lists) {
        for (const Box &box : m_boxes) {
            if (box.id != id || !box.list)
                continue;
            QStringList shown;
            for (int i = 0; i < box.list->count(); ++i)
                shown << box.list->itemText(i);
            // An unchanged list is left alone, which spares the operator's cursor and selection
            // during typing.
            if (shown == items)
                continue;
            const QSignalBlocker block(box.list);
            const QString text = box.list->currentText();
            box.list->clear();
            box.list->addItems(items);
            // Filling an empty combo box selects its first item and puts that into the line. With
            // "X" typed and items A and B, the line would read A; dropping the selection and
            // writing the saved text back leaves "X".
            box.list->setCurrentIndex(-1);
            box.list->setEditText(text);
        }
    }
}

void CriteriaBar::alertCallMenu(const QPoint &pos)
{
    QComboBox *alerts = m_boxes[0].list;
    QMenu menu(this);
    QAction *remove = menu.addAction(QStringLiteral("Delete ") + alerts->currentText());
    remove->setObjectName(QStringLiteral("deleteCall"));
    // exec() returns null when the menu is dismissed, which never equals the action. The index
    // counts within the drop-down, which fillLists() keeps in the order of the alert calls;
    // findText() gives -1 for a text not in it.
    if (menu.exec(alerts->mapToGlobal(pos)) == remove)
        m_parts.criteriaEditor.deleteCall(alerts->findText(alerts->currentText(), Qt::MatchExactly));
}

} // namespace kyv
