#pragma once

#include <QList>
#include <QSet>
#include <QTabWidget>

namespace kyv {

class BandPagePanel;
class CombinationPanel;
struct Criteria;
class CriteriaEditor;
class Grids;
class RefreshTicker;
struct Settings;
class SpotGridView;
class TabSet;
class TextLinesView;
class TextView;
struct IntakeSwitches;
enum class Page : int;

// The pages, one tab each: the terminal and the two memos as text, the others as grids, the
// watched-band and combination pages with their panels beside the grid.
class PageTabs : public QTabWidget
{
    Q_OBJECT
public:
    struct Parts
    {
        Grids &grids;
        TabSet &tabs;
        CriteriaEditor &criteriaEditor;
        Criteria &criteria;
        Settings &settings;
        IntakeSwitches &switches;
        TextView &terminal;
        TextView &toMeText;
        TextView &wwv;
    };

    PageTabs(const Parts &parts, RefreshTicker &ticker, QWidget *parent = nullptr);

    TextLinesView &terminal() const { return *m_terminal; }
    TextLinesView &wwv() const { return *m_wwv; }
    const QList<TextLinesView *> &textViews() const { return m_textViews; }
    const QList<SpotGridView *> &gridViews() const { return m_gridViews; }
    const QList<BandPagePanel *> &bandPanels() const { return m_bandPanels; }
    CombinationPanel &combination() const { return *m_combination; }
    // The page in front and the newest row of the call on it selected.
    void showCall(Page page, const QString &call);
    // "All" in front showing only the spots on a band of the plan heard in one UTC hour.
    void showBandHour(int band, quint32 hourStart);

protected:
    bool event(QEvent *event) override;

private:
    QWidget *withPanel(SpotGridView *grid, Page page);
    void showCaptions();
    void showCaption(int page);

    Parts m_parts;
    RefreshTicker &m_ticker;
    TextLinesView *m_terminal = nullptr;
    TextLinesView *m_wwv = nullptr;
    QList<TextLinesView *> m_textViews;
    QList<SpotGridView *> m_gridViews;
    QList<BandPagePanel *> m_bandPanels;
    CombinationPanel *m_combination = nullptr;
    // Captions change with every hit: they are set at the slow tick, not once a spot.
    QSet<int> m_dirtyCaptions;
};

} // namespace kyv
