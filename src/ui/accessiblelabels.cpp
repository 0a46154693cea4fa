/*
 * Gives a self-painted view an accessible tree: one list node for the widget and one child node
 * for each item. The factory accepts an object that is both a widget and an AccessibleLabels; the
 * list node then makes children on demand and keeps their ids. A child stores just its index and
 * asks the view again for text, place and choice, so answers follow what the view holds now.
 * Children refer to their list node, which removes them in its destructor.
 */
#include "accessiblelabels.h"

#include "accessiblefactory.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace kyv {

namespace {

class LabelsInterface;

// One item of the view, by its place among the items: what it says changes as the view paints.
class LabelChild final : public QAccessibleInterface
{
public:
    LabelChild(LabelsInterface &parent, int index)
        : m_parent(parent)
        , m_index(index)
    {
    }
    bool isValid() const override;
    // An item has no QObject behind it, so Qt cannot find its interface through an object; child()
    // registers it by hand instead.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    LabelsInterface &m_parent;
    int m_index;
};

class LabelsInterface final : public QAccessibleWidget
{
public:
    LabelsInterface(QWidget *widget, AccessibleLabels &labels)
        : QAccessibleWidget(widget, QAccessible::List)
        , m_labels(labels)
    {
    }
    ~LabelsInterface() override
    {
        // The registry owns the children and deletes them here. Left registered, they would keep a
        // dangling reference to this parent.
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }
    AccessibleLabels &labels() const { return m_labels; }
    QWidget *view() const { return widget(); }

    int childCount() const override { return m_labels.labelCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made once for each place and kept: the bridge holds on to what it was given.
        while (int(m_ids.size()) <= index) {
            // Places are filled in order without gaps, so a position in m_ids is also the item's
            // index: asking first for child 4 makes children 0 to 4. The cast is needed because
            // child() is const while a LabelChild keeps a non-const parent.
            auto *made = new LabelChild(*const_cast<LabelsInterface *>(this), int(m_ids.size()));
            m_ids.push_back(QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(m_ids[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Found by identity among the children made so far; an interface that is not one of them
        // gives -1.
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (QAccessible::accessibleInterface(m_ids[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates, the label rectangles are in the view's own. Where
        // rectangles overlap, the lowest index wins.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (m_labels.labelRect(i).contains(local))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const int chosen = m_labels.chosenLabel();
        return widget()->hasFocus() && chosen >= 0 ? child(chosen) : nullptr;
    }

private:
    AccessibleLabels &m_labels;
    mutable std::vector<QAccessible::Id> m_ids;
};

bool LabelChild::isValid() const
{
    // Children are not removed when the view has fewer items. If the count falls from 5 to 3,
    // children 3 and 4 stay registered but turn invalid, with no text, an empty rectangle and the
    // invisible state; they answer again once the count grows back.
    return m_index < m_parent.labels().labelCount();
}

QAccessibleInterface *LabelChild::parent() const
{
    return &m_parent;
}

QString LabelChild::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return m_parent.labels().labelText(m_index);
}

QRect LabelChild::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_parent.labels().labelRect(m_index);
    // Just the corner is mapped to the screen; the size is the same in both coordinate systems.
    return QRect(m_parent.view()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State LabelChild::state() const
{
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    const bool chosen = isValid() && m_parent.labels().chosenLabel() == m_index;
    // The chosen item stays selected when the view loses the keyboard, but it is focused only
    // while the view has it, in step with focusChild().
    s.focused = chosen && m_parent.view()->hasFocus();
    s.selected = chosen;
    s.invisible = !isValid();
    return s;
}

QAccessibleInterface *labelsFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // AccessibleLabels is not a QObject, so qobject_cast cannot reach it and a dynamic_cast across
    // the bases is needed. A null result lets Qt go on to other factories.
    auto *labels = dynamic_cast<AccessibleLabels *>(object);
    return widget && labels ? new LabelsInterface(widget, *labels) : nullptr;
}

} // namespace

void AccessibleLabels::install()
{
    installAccessibleFactory(labelsFactory);
}

} // namespace kyv
