#pragma once

#include "settingsparts.h"

#include <QDialog>
#include <QList>

#include <functional>

class QTabWidget;

namespace kyv {

class BandGridPage;

// The settings dialog: every control shows its setting when the dialog is shown and writes it
// back through the core at once. Closing it undoes nothing.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(SettingsParts parts, QWidget *parent = nullptr);

    void showSettings();
    // The "Settings" page in front with the focus on "FreqBand (kHz)".
    void setdf();
    // The first run's set-up: the station page, the callsign ready to type.
    void setUp();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showValues();

    SettingsParts m_parts;
    QTabWidget *m_pages;
    BandGridPage *m_bandPage;
    QList<std::function<void()>> m_showers;
    bool m_sized = false;
    QWidget *m_asked = nullptr; // the box setdf() or setUp() opened the dialog for
};

} // namespace kyv
