#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QTableWidget;

namespace kyv {

struct SettingsParts;
class ColourBox;

// The settings dialog's "Digital mode" page: the band table with the current band, "Load band
// flags", "Auto QSY options" and the band colours.
class BandGridPage : public QWidget
{
    Q_OBJECT
public:
    explicit BandGridPage(SettingsParts &parts, QWidget *parent = nullptr);

    // The values and captions as the core holds them now.
    void refresh();
    void loadBandFlags();

private:
    void showBandRows();

    SettingsParts &m_parts;
    QTableWidget *m_grid;
    QLabel *m_file;
    QComboBox *m_currentBand;
    QButtonGroup *m_autoQsy;
    QList<ColourBox *> m_bandColours;
};

} // namespace kyv
