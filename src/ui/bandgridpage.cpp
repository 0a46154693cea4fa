/*
 * Lays out the band table, the autotune choices and the band colours, and sends what the user does
 * to the SettingsEditor. The editor's changed signal leads back to refresh(), which reads the
 * values from the shared parts and shows them, so changes made elsewhere reach the page the same
 * way. refresh() refills the table through loadBandFlags(), which ends by colouring it in
 * showBandRows(), since new items come without colours. Showing a value must not set it again, so
 * refresh() avoids setting off the handlers connected here.
 */
#include "bandgridpage.h"

#include "accessiblename.h"

#include "app/settingseditor.h"
#include "config/controlstate.h"
#include "config/settings.h"
#include "config/windowplace.h"
#include "criteria/criteria.h"
#include "criteria/criteriaeditor.h"
#include "criteria/criterionmarks.h"
#include "diag/attention.h"
#include "settingsparts.h"
#include "spot/bands.h"
#include "colourbox.h"
#include "colours.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kyv {

BandGridPage::BandGridPage(SettingsParts &parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("bandsPage"));
    auto *layout = new QHBoxLayout(this);
    auto *flags = new QGroupBox(QStringLiteral("Band flag settings                    Digital mode settings  "));
    auto *flagsLayout = new QVBoxLayout(flags);
    m_file = new QLabel;
    m_file->setObjectName(QStringLiteral("bandFile"));
    flagsLayout->addWidget(m_file);
    m_grid = new QTableWidget(0, 4);
    m_grid->setObjectName(QStringLiteral("bandGrid"));
    setAccessibleCaption(*m_grid, QStringLiteral("Band flags"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    const int widths[] = {30, 50, 50, 50};
    for (int column = 0; column < 4; ++column)
        m_grid->setColumnWidth(column, widths[column] + 12);
    // Row 0 is the heading. A click in another row chooses its band whichever column was hit, as
    // the name is read from column 0.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row > 0 && m_grid->item(row, 0))
            m_parts.settingsEditor.setCurrentBand(m_grid->item(row, 0)->text());
    });
    flagsLayout->addWidget(m_grid, 1);
    auto *bandRow = new QHBoxLayout;
    auto *bandCaption = new QLabel(QStringLiteral("Current band"));
    bandRow->addWidget(bandCaption);
    m_currentBand = new QComboBox;
    m_currentBand->setObjectName(QStringLiteral("currentBand"));
    m_currentBand->setEditable(true);
    bandCaption->setBuddy(m_currentBand);
    setAccessibleCaption(*m_currentBand, bandCaption->text());
    m_currentBand->addItems(SettingsEditor::bandChoices());
    // Connected after the filling: the first item added to an empty box becomes its current text,
    // which would be taken for the user's choice. The box is editable, so typing reports each
    // change of the text too.
    connect(m_currentBand, &QComboBox::currentTextChanged, this,
            [this](const QString &band) { m_parts.settingsEditor.setCurrentBand(band); });
    bandRow->addWidget(m_currentBand);
    auto *load = new QPushButton(QStringLiteral("Load band flags"));
    load->setObjectName(QStringLiteral("loadBandFlags"));
    connect(load, &QPushButton::clicked, this, [this] { m_parts.settingsEditor.chooseBandFlagsFile(); });
    bandRow->addWidget(load);
    flagsLayout->addLayout(bandRow);
    layout->addWidget(flags, 1);

    auto *options = new QGroupBox(QStringLiteral("Auto QSY options"));
    options->setObjectName(QStringLiteral("autoQsyOptions"));
    options->setToolTip(QStringLiteral("Sets call/look for text filter for autotune"));
    auto *optionsLayout = new QVBoxLayout(options);
    m_autoQsy = new QButtonGroup(options);
    // The ids 0 to 13 are the values of autotuneoption themselves. The captions come later, in
    // refresh().
    for (int item = 0; item < 14; ++item) {
        auto *radio = new QRadioButton;
        m_autoQsy->addButton(radio, item);
        optionsLayout->addWidget(radio);
    }
    // idClicked answers to clicks and not to setChecked(), so refresh() can mark a button without
    // setting the option again.
    connect(m_autoQsy, &QButtonGroup::idClicked, this, [this](int item) { m_parts.settingsEditor.setAutotuneoption(item); });
    layout->addWidget(options);

    auto *colours = new QGroupBox(QStringLiteral("Colours"));
    auto *coloursLayout = new QVBoxLayout(colours);
    for (const auto &row : SettingsEditor::bandColours()) {
        auto *box = new ColourBox(QString::fromLatin1(row.objectName), QString::fromLatin1(row.caption));
        // Copied for the handler, which runs after this loop's row is gone.
        const int slot = row.slot;
        connect(box, &ColourBox::clicked, this, [this, box, slot] {
            const QColor chosen = QColorDialog::getColor(toQColor(m_parts.settings.bandFontColours[size_t(slot)], QPalette()), this);
            // A cancelled dialog gives an invalid colour; the old one stays.
            if (!chosen.isValid())
                return;
            m_parts.settingsEditor.setBandColour(slot, fromQColor(chosen));
            box->showColour(m_parts.settings.bandFontColours[size_t(slot)]);
        });
        // refresh() reads the slot back from here, so a box need not stand at its slot's place in
        // m_bandColours.
        box->setProperty("slot", slot);
        coloursLayout->addWidget(box);
        m_bandColours << box;
    }
    auto *randomize = new QPushButton(QStringLiteral("Randomize"));
    randomize->setObjectName(QStringLiteral("randomizeColours"));
    randomize->setToolTip(QStringLiteral("Random colour mix"));
    connect(randomize, &QPushButton::clicked, this, [this] { m_parts.settingsEditor.randomizeBandColours(QPalette()); });
    coloursLayout->addWidget(randomize);
    layout->addWidget(colours);

    // refresh() builds the whole table anew, so it is run for these four effects and not for the
    // others.
    connect(&m_parts.settingsEditor, &SettingsEditor::changed, this, [this](SettingsEditor::Effect effect) {
        if (effect == SettingsEditor::Effect::BandGrid || effect == SettingsEditor::Effect::DigitalMode
            || effect == SettingsEditor::Effect::Colours || effect == SettingsEditor::Effect::BandColours)
            refresh();
    });
    loadBandFlags();
}

void BandGridPage::loadBandFlags()
{
    const QList<QStringList> rows = m_parts.settingsEditor.bandGridRows();
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // A row may have fewer than four texts; showBandRows() passes over cells without an item.
        // setItem() takes ownership and deletes the item that stood there.
        for (int column = 0; column < 4 && column < rows[r].size(); ++column) {
            auto *item = new QTableWidgetItem(rows[r][column]);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            m_grid->setItem(r, column, item);
        }
    }
    showBandRows();
}

void BandGridPage::showBandRows()
{
    const QString &current = m_parts.criteria.currentBand;
    const QPalette palette;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const bool currentRow = r > 0 && m_grid->item(r, 0) && m_grid->item(r, 0)->text() == current;
        for (int column = 0; column < m_grid->columnCount(); ++column) {
            QTableWidgetItem *item = m_grid->item(r, column);
            if (!item)
                continue;
            // The heading row and the name column stay silver even for the current band. With the
            // current band "20M", the row whose first cell reads "20M" is yellow in columns 1 to
            // 3.
            const Colour background = r == 0 || column == 0 ? clSilver : currentRow ? clYellow : clWindow;
            item->setBackground(toQColor(background, palette));
            const QString text = item->text();
            item->setForeground(text == u"Y" ? QColor(Qt::darkGreen) : text == u"N" ? QColor(Qt::red) : palette.color(QPalette::Text));
        }
    }
}

void BandGridPage::refresh()
{
    m_file->setText(m_parts.settingsEditor.bandFileLoaded);
    loadBandFlags();
    const QStringList items = m_parts.settingsEditor.autoQsyItems();
    // button() gives null for an id that has no button, so autoQsyItems() may hold at most as many
    // entries as the constructor made buttons, fourteen.
    for (int item = 0; item < items.size(); ++item)
        m_autoQsy->button(item)->setText(items[item]);
    // An option outside 0 to 13 has no button, and the mark stays where it was.
    if (QAbstractButton *chosen = m_autoQsy->button(m_parts.criteria.autotuneoption))
        chosen->setChecked(true);
    // Without the blocker, setting the text would call setCurrentBand() from inside a refresh. A
    // text that already matches is left alone, which keeps the cursor in place while the user
    // types.
    if (m_currentBand->currentText() != m_parts.criteria.currentBand) {
        const QSignalBlocker quiet(m_currentBand);
        m_currentBand->setCurrentText(m_parts.criteria.currentBand);
    }
    for (ColourBox *box : std::as_const(m_bandColours))
        box->showColour(m_parts.settings.bandFontColours[size_t(box->property("slot").toInt())]);
}

} // namespace kyv
