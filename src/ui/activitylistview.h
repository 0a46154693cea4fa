#pragma once

#include "readabletableview.h"

namespace kyv {

class ActivityList;
class RefreshTicker;

// A side list of calls. A one-column table: its rows have one height, so a new call costs no
// layout of the whole list. Follows the list's new calls and selection at the refresh tick: in
// between it does not repaint, so a busy feed repaints it a few times a second.
class ActivityListView : public ReadableTableView
{
    Q_OBJECT
public:
    ActivityListView(ActivityList &list, RefreshTicker &ticker, QWidget *parent = nullptr);

Q_SIGNALS:
    // A click on a row, or Enter on the row the keyboard is on.
    void rowChosen(int row);

protected:
    void doItemsLayout() override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hold();
    void catchUp();

    ActivityList &m_list;
    RefreshTicker &m_ticker;
    bool m_selectionChanged = false;
    bool m_layoutPending = false;
};

} // namespace kyv
