#pragma once

#include "criteria/criterionmarks.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;

namespace kyv {

class CriteriaEditor;
class CriterionMarks;
struct Criteria;
struct Settings;

// The row of criterion boxes over the pages. Each box forwards what the operator does to the
// criteria editor: typing or choosing is a text change; a click, a double click or Enter applies
// the criterion; the pointer entering acknowledges a hit colour. The boxes show what the core
// holds and the colours hits leave; the alert call a hit names is shown at the refresh tick, so a
// burst of hits repaints the bar once.
class CriteriaBar : public QWidget
{
    Q_OBJECT
public:
    // What the bar shows and acts on.
    struct Parts
    {
        CriteriaEditor &criteriaEditor;
        CriterionMarks &marks;
        const Criteria &criteria;
        const Settings &settings;
    };

    CriteriaBar(Parts parts, QWidget *parent = nullptr);
    ~CriteriaBar() override;

    // Takes what the core holds into the boxes (after the settings were loaded).
    void refresh();
    // The alert-call box takes the keys, its text selected for typing over.
    void focusAlertCalls();

Q_SIGNALS:
    // "+dF": the watched frequency's window is to be set.
    void setdf();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Box
    {
        CriterionBox id;
        QComboBox *list = nullptr; // a box with a list, or
        QLineEdit *edit = nullptr; // a plain text box
        QLineEdit *lineEdit() const;
        QWidget *widget() const;
    };

    const Box *boxOf(QObject *watched) const;
    void applyTyped(const Box &box);
    void setBoxText(CriterionBox id, const QString &text);
    void showColour(CriterionBox id);
    void fillLists();
    void alertCallMenu(const QPoint &pos);

    Parts m_parts;
    std::array<Box, 7> m_boxes;
};

} // namespace kyv
