#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;

namespace kyv {

class CriteriaEditor;
struct Criteria;
struct Settings;

// Beside the grid of a watched-band page (4 or 5): the band selector and the page's "Sound",
// "Reset" and "Clear" boxes.
class BandPagePanel : public QWidget
{
    Q_OBJECT
public:
    BandPagePanel(CriteriaEditor &editor, const Criteria &criteria, const Settings &settings, int selector,
                  QWidget *parent = nullptr);

    // Shows what the core holds (after the settings were loaded, and when the page is shown).
    void refresh();

private:
    const Criteria &m_criteria;
    const Settings &m_settings;
    int m_selector;
    QButtonGroup *m_bands;
    QCheckBox *m_sound;
    QCheckBox *m_reset;
    QCheckBox *m_clear;
};

} // namespace kyv
