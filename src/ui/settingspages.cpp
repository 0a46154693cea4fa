/*
 * Builds the Settings, Colours and Sounds pages and supplies helpers for making check boxes,
 * number boxes and form pages. Data takes two paths: an operator's input goes from the control's
 * signal to the SettingsEditor, and a stored value comes back through a shower, a function
 * appended to the context's list that the dialog runs when it shows its values. Showers run in the
 * order they were added, and some colour showers rely on the text shower before them. Controls are
 * also found by object name or dynamic property, so those strings tie the pages to the dialog's
 * code.
 */
#include "settingspages.h"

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

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QVBoxLayout>

#include <tuple>

namespace kyv {

namespace {
// Where each switch of the parts's table sits on the "Settings" page, with its hint.
using SwitchSetting = SettingsEditor::SwitchSetting;
using ColourSetting = SettingsEditor::ColourSetting;
// One check box on a page: the group it belongs to, the switch it works and its tooltip. Caption
// and object name are not here; addSwitches() takes them from SettingsEditor::switches(). An empty
// hint means no tooltip.
struct Placement
{
    const char *group;
    SwitchSetting setting;
    const char *hint;
};
// The order of rows within a group is the order of its check boxes from top to bottom. The group
// text must equal, character for character, the name a page passes to addSwitches(); a row that
// matches no call gets no check box.
const Placement kPlacements[] = {
    {"DXCluster", SwitchSetting::AutoConnect, "Connects automatically to DXCluster"},
    {"Sounds", SwitchSetting::SoundsEnabled, ""},
    {"Sounds", SwitchSetting::AlertCallSound, ""},
    {"Sounds", SwitchSetting::DigitalModeSound, ""},
    {"Sounds", SwitchSetting::WatchedBand1Sound, ""},
    {"Sounds", SwitchSetting::WatchedBand2Sound, ""},
    {"Sounds", SwitchSetting::DxPrefixSound, ""},
    {"Sounds", SwitchSetting::LookForSound, ""},
    {"Sounds", SwitchSetting::SpotterPrefixSound, ""},
    {"Sounds", SwitchSetting::CombinationSound, ""},
    {"Sounds", SwitchSetting::FrequencySound, ""},
    {"Sounds", SwitchSetting::DisconnectOverride, ""},
    {"DX Activity", SwitchSetting::SidePanelVisible, ""},
    {"DX Activity", SwitchSetting::SidePanelRight, ""},
    {"Controls", SwitchSetting::AllowLinkToDx, "Allows KYV Link to send a DX Alert"},
    {"Controls", SwitchSetting::AutoLogCheck, ""},
    {"Controls", SwitchSetting::IgnoreCall, "Shows spots of non calls as  crossed out text"},
    {"Controls", SwitchSetting::Debug, ""},
    {"Controls", SwitchSetting::DigitalMode, ""},
    {"Controls", SwitchSetting::SpotCounters, ""},
    {"Controls", SwitchSetting::ModeSubmode, ""},
    {"Controls", SwitchSetting::ToAndFromMe, ""},
    {"Controls", SwitchSetting::HistoryOnTabChange, "Scans from start when changing tab value"},
    {"Controls", SwitchSetting::AutoQsyToAlert, ""},
    {"Controls", SwitchSetting::AutosaveAll, "Saves data in all tabs when program exits"},
    {"DX Cluster timeout override", SwitchSetting::TimeoutOverride, ""},
    {"Look for text", SwitchSetting::LookForCase, ""},
    {"TEXT in DX call", SwitchSetting::MaritimeMobile, ""},
    {"UDP ports (change with care, close and reopen program)", SwitchSetting::SendEnabled, "Enable to communicate with other KYV packages"},
    {"Spots", SwitchSetting::MergeRepeats, "A call heard again on its band and frequency updates its row"},
    {"Spots", SwitchSetting::Backfill, "Asks the node for its latest spots after each login"},
};

// The page has no parent yet. Whoever receives it must place it in a widget that takes ownership,
// as the dialog does with its scroll area.
QWidget *newPage(const char *objectName)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(objectName));
    return page;
}

// Makes a titled box that is at once a child of the page, so page.findChild() can find it before
// it is in a layout. The object name falls back to the title, which buildSettingsPage() uses to
// find the microwave boxes. The vertical layout is installed here because callers add to
// box->layout() straight away.
QGroupBox *group(QWidget &page, const QString &title, const QString &objectName = QString())
{
    auto *box = new QGroupBox(title, &page);
    box->setObjectName(objectName.isEmpty() ? title : objectName);
    new QVBoxLayout(box);
    return box;
}

// Adds a text box that shows value() and passes typing to take(). It listens to textEdited, which
// setText() does not emit, so showing a stored value never writes it back. An empty take connects
// nothing; callers that need the result of the write, or a step after it, connect their own
// handler to the returned box.
QLineEdit *textBox(SettingsPageContext &c, QLayout &layout, const char *objectName, std::function<QString()> value,
                   std::function<void(const QString &)> take)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(objectName));
    if (take)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [take](const QString &text) { take(text); });
    // Showing again while the operator types must not move the cursor.
    c.showers << [edit, value] {
        if (const QString text = value(); text != edit->text())
            edit->setText(text);
    };
    layout.addWidget(edit);
    return edit;
}

} // namespace

// Adds a check box for each kPlacements row of the named group. It listens to clicked, which
// setChecked() does not emit, so the shower can set the state without writing the switch again.
void addSwitches(SettingsPageContext &c, QGroupBox &box, const char *groupName)
{
    for (const Placement &p : kPlacements) {
        if (qstrcmp(p.group, groupName) != 0)
            continue;
        const auto rows = SettingsEditor::switches();
        // The row found is used at once without a test for the end, so each setting placed in
        // kPlacements must have its row in switches().
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.key == p.setting; });
        auto *check = new QCheckBox(QString::fromLatin1(row->caption));
        check->setObjectName(QString::fromLatin1(row->objectName));
        check->setToolTip(QString::fromLatin1(p.hint));
        const SwitchSetting which = p.setting;
        // The capture names the parts and not c, because the context is a local of the dialog's
        // constructor and is gone by the time of a click.
        QObject::connect(check, &QCheckBox::clicked, &box, [&parts = c.parts, which](bool on) { parts.settingsEditor.setSwitch(which, on); });
        c.showers << [check, &parts = c.parts, which] { check->setChecked(parts.settingsEditor.switchState(which)); };
        box.layout()->addWidget(check);
    }
}

// Adds a number box limited to low and high that writes each change through take() and then reads
// the setting back with value(). Both functions are copied into the lambdas, so the caller's may
// be temporaries.
QSpinBox *spinBox(SettingsPageContext &c, QLayout &layout, const char *objectName, int low, int high,
                  std::function<int()> value, std::function<void(int)> take)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(QString::fromLatin1(objectName));
    spin->setRange(low, high);
    // valueChanged also fires for setValue(), so a refused number causes one nested call. If the
    // setting holds 50 and keeps it when -5 is entered, the box is put back to 50, take(50) runs,
    // value() now equals v and the chain ends. A value() that never settled on what take() was
    // given would keep it going.
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [spin, take, value](int v) {
        take(v);
        // The setting may refuse a value (below 0): the box shows what was kept.
        if (value() != v)
            spin->setValue(value());
    });
    c.showers << [spin, value] {
        // Without the blocker, showing the stored value would emit valueChanged and write the
        // setting again. It would also write a changed number if the stored one lay outside the
        // range, since setValue() clamps to it.
        const QSignalBlocker quiet(spin);
        spin->setValue(value());
    };
    layout.addWidget(spin);
    return spin;
}
// Makes a page with a single titled group and hands back the page, the group and the empty form
// layout for the caller to fill. The stretch below the group keeps it at the top at its natural
// height.
FormPage formPage(const char *pageName, const QString &title, const char *groupName)
{
    QWidget *page = newPage(pageName);
    auto *layout = new QVBoxLayout(page);
    auto *box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(groupName));
    layout->addWidget(box);
    layout->addStretch(1);
    return {.page = page, .group = box, .form = new QFormLayout(box)};
}

// Creates the groups first and sorts them into three columns at the end, so the order of creation
// here does not decide where a group stands. It does decide the order of the showers.
QWidget *buildSettingsPage(SettingsPageContext &c)
{
    SettingsParts &parts = c.parts;
    SettingsEditor &e = parts.settingsEditor;
    QWidget *page = newPage("settingsPage");
    auto *grid = new QGridLayout(page);

    QGroupBox *station = group(*page, QStringLiteral("My station"));
    station->layout()->addWidget(new QLabel(QStringLiteral("My call")));
    auto *call = textBox(c, *station->layout(), "myCall", [&parts] { return parts.settings.myCall; },
                         [&e](const QString &t) { e.setMycall(t); });
    // Typing "dl1" turns into "DL1". setText() emits no textEdited, so this does not call itself,
    // and the comparison leaves text already in capitals alone, which spares the cursor a jump to
    // the end.
    QObject::connect(call, &QLineEdit::textEdited, call, [call](const QString &t) {
        if (t != t.toUpper())
            call->setText(t.toUpper());
    });
    station->layout()->addWidget(new QLabel(QStringLiteral("My grid")));
    textBox(c, *station->layout(), "myGrid", [&parts] { return parts.settings.myGrid; }, [&e](const QString &t) { e.setMygrid(t); });
    QGroupBox *cluster = group(*page, QStringLiteral("DXCluster"));
    auto *connectText = textBox(c, *cluster->layout(), "connectedText", [&parts] { return parts.settings.connectedText; },
                                [&e](const QString &t) { e.setConnectText(t); });
    connectText->setToolTip(QStringLiteral("Text at login"));
    connectText->setMaxLength(20);
    // What every login to the host in the host box is followed by.
    auto *commandsLabel = new QLabel;
    commandsLabel->setWordWrap(true);
    cluster->layout()->addWidget(commandsLabel);
    // The text belongs to the host now in the host box, so the same box shows different commands
    // when another host is chosen. The name is trimmed before the lookup, so blanks around it do
    // not matter.
    auto *commands = textBox(c, *cluster->layout(), "LoginCommands",
                             [&parts] { return parts.settings.loginCommands.value(parts.controls.chosenHost.trimmed()); },
                             [&e](const QString &t) { e.setLoginCommands(t); });
    commands->setPlaceholderText(QStringLiteral("set/skimmer;set/noft8"));
    commands->setToolTip(QStringLiteral("Sent one by one after each login to this host, separated by \";\""));
    // The ampersand in the label's text makes Alt+C a shortcut, and the buddy is the box that then
    // gets the focus.
    commandsLabel->setBuddy(commands);
    // The label is filled at each showing and not just once, because it names the host that was
    // chosen last.
    c.showers << [&parts, commandsLabel] {
        const QString host = parts.controls.chosenHost.trimmed();
        commandsLabel->setText(host.isEmpty() ? QStringLiteral("Login &commands (choose a host first)")
                                              : QStringLiteral("Login &commands for ") + host);
    };
    addSwitches(c, *cluster, "DXCluster");
    QGroupBox *sounds = group(*page, QStringLiteral("Sounds"));
    addSwitches(c, *sounds, "Sounds");
    QGroupBox *activity = group(*page, QStringLiteral("DX Activity"));
    addSwitches(c, *activity, "DX Activity");
    QGroupBox *controls = group(*page, QStringLiteral("Controls"));
    addSwitches(c, *controls, "Controls");

    // The object name differs from the title here, so a lookup must use "fontChoice".
    auto *fonts = group(*page, QStringLiteral("Fonts"), QStringLiteral("fontChoice"));
    fonts->setToolTip(QStringLiteral("Click to change font"));
    auto *fontChoice = new QButtonGroup(fonts);
    for (const char *item : {"Grids", "Memos"}) {
        auto *radio = new QRadioButton(QString::fromLatin1(item));
        // The count is taken before the button joins, so Grids gets id 0 and Memos id 1. The click
        // handler relies on this when it reads 0 as the grids; a new item placed ahead of Grids
        // would change the meaning.
        fontChoice->addButton(radio, fontChoice->buttons().size());
        fonts->layout()->addWidget(radio);
    }
    QObject::connect(fontChoice, &QButtonGroup::idClicked, fonts, [&parts, &dialog = c.dialog, fontChoice](int id) {
        const bool grids = id == 0;
        // A copy of the present font, used twice: to preset the font dialog and as the second
        // argument when the choice is turned back into a setting.
        const FontSetting old = grids ? parts.controls.gridFont : parts.controls.terminalFont;
        bool ok = false;
        // The grid font is measured in points and the terminal font in pixels, hence the different
        // unit. Cancelling leaves ok false and nothing is stored.
        const QFont font = QFontDialog::getFont(&ok, toQFont(old, grids ? FontSize::Points : FontSize::Pixels), &dialog);
        if (ok)
            grids ? parts.settingsEditor.setGridFont(fromQFont(font, old)) : parts.settingsEditor.setTerminalFont(fromQFont(font, old));
        // Choosing the same item again asks again.
        fontChoice->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is off
        // around this step. With neither item checked, the next click on either one starts afresh.
        fontChoice->button(id)->setChecked(false);
        fontChoice->setExclusive(true);
    });

    QGroupBox *timeout = group(*page, QStringLiteral("DX Cluster timeout override"));
    timeout->setToolTip(QStringLiteral("Reconnects after DXCluster time out"));
    addSwitches(c, *timeout, "DX Cluster timeout override");
    spinBox(c, *timeout->layout(), "timeoutMinutes", 1, 100, [&parts] { return parts.settings.timeoutMinutes; },
            [&e](int v) { e.setDxtimeoutminutes(v); });
    timeout->layout()->addWidget(new QLabel(QStringLiteral("Minutes")));
    QGroupBox *lookFor = group(*page, QStringLiteral("Look for text"), QStringLiteral("lookForGroup"));
    lookFor->setToolTip(QStringLiteral("Makes look for text case sensistive"));
    addSwitches(c, *lookFor, "Look for text");
    QGroupBox *comments = group(*page, QStringLiteral("Search comments for"));
    auto *commentBox = textBox(c, *comments->layout(), "editcomments", [&parts] { return parts.criteria.commentWords; },
                               [&e](const QString &t) { e.setCheckcommentstext(t); });
    commentBox->setToolTip(QStringLiteral("Automatic if not empty, use '*' for every comment"));
    // A watched comment seen colours the box until the watch is acknowledged.
    const auto showMark = [&parts, commentBox] {
        // The background comes from the mark's present colour and not from a stored setting, so
        // the same lambda serves both the shower and the colourChanged signal below.
        applyViewColours(*commentBox, parts.marks.colour(CriterionBox::CommentWords), clWindowText);
    };
    c.showers << showMark;
    // The mark can change while the dialog stands open, when no shower need run. The box is the
    // connection's context, so the connection ends with it.
    QObject::connect(&parts.marks, &CriterionMarks::colourChanged, commentBox, [showMark](CriterionBox box) {
        if (box == CriterionBox::CommentWords)
            showMark();
    });
    // The dialog's eventFilter() looks for this property at a mouse press and sets the mark back
    // to the window colour; the press itself still reaches the box.
    commentBox->setProperty("acknowledgesMark", true);
    commentBox->installEventFilter(&c.dialog);
    QGroupBox *mm = group(*page, QStringLiteral("TEXT in DX call"));
    addSwitches(c, *mm, "TEXT in DX call");
    textBox(c, *mm->layout(), "maritimeMobileText", [&parts] { return parts.criteria.maritimeMobileText; }, [&e](const QString &t) { e.setMmtext(t); });
    // Low is made on the first pass and high on the second; the flag is captured by value so that
    // each box keeps its own limit.
    for (const bool high : {false, true}) {
        QGroupBox *micro = group(*page, high ? QStringLiteral("Microwave High") : QStringLiteral("Microwave Low"));
        // Fifteen significant digits keep large frequencies readable: 10368000.5 appears in full,
        // where the default of six would give 1.0368e+07. The empty take leaves writing to the
        // handler below, which needs the result of setMicrowave() to pick the colour.
        auto *box = textBox(c, *micro->layout(), high ? "microwaveHigh" : "microwaveLow",
                            [&parts, high] { return QString::number(high ? parts.bands.microwaveHighKhz : parts.bands.microwaveLowKhz, 'g', 15); },
                            {});
        QObject::connect(box, &QLineEdit::textEdited, box, [box, &parts, high](const QString &t) {
            // A text that is no number keeps the setting and says so by its colour.
            applyViewColours(*box, parts.settingsEditor.setMicrowave(high, t) ? clWindow : parts.settings.errorColour, clWindowText);
        });
        // Runs after the shower textBox() added, which has already put the stored number back, so
        // an error colour left by a refused text can go.
        c.showers << [box] { applyViewColours(*box, clWindow, clWindowText); };
        micro->layout()->addWidget(new QLabel(QStringLiteral("kHz")));
    }
    QGroupBox *band = group(*page, QStringLiteral("FreqBand (kHz)"));
    // The range reaches below zero, so a negative entry does get to setFreqbandwidth(); spinBox()
    // then shows whatever the setting holds.
    spinBox(c, *band->layout(), "frequencyBandwidth", -1000, 100000, [&parts] { return parts.criteria.frequencyWidth; },
            [&e](int v) { e.setFreqbandwidth(v); });
    QGroupBox *hosts = group(*page, QStringLiteral("DXCluster Host file"));
    auto *hostsBox = textBox(c, *hosts->layout(), "hostsFile", [&parts] { return parts.settings.hostsFile; },
                             [&e](const QString &t) { e.setHostsini(t); });
    hostsBox->installEventFilter(&c.dialog);
    // A mouse press on this box makes the dialog ask for a file and goes no further, while text
    // typed after reaching it by keyboard still goes to setHostsini().
    hostsBox->setProperty("choosesHostsFile", true);

    const QList<QGroupBox *> left{station, cluster, sounds, activity};
    const QList<QGroupBox *> middle{controls, fonts, timeout, lookFor};
    const QList<QGroupBox *> right{comments, mm, band, hosts};
    for (int column = 0; column < 3; ++column) {
        const QList<QGroupBox *> &boxes = column == 0 ? left : column == 1 ? middle : right;
        auto *stack = new QVBoxLayout;
        for (QGroupBox *b : boxes)
            stack->addWidget(b);
        // The two microwave boxes were local to the loop above, so they are fetched by object
        // name, which group() set to their titles. They close the right column, low above high.
        if (column == 2)
            stack->addWidget(page->findChild<QGroupBox *>(QStringLiteral("Microwave Low")));
        if (column == 2)
            stack->addWidget(page->findChild<QGroupBox *>(QStringLiteral("Microwave High")));
        stack->addStretch(1);
        grid->addLayout(stack, 0, column);
    }
    return page;
}

// Lays out the colour boxes in four columns with the scheme buttons beneath, and the UDP ports to
// their right. The editor's table supplies the colour rows, while the column limits are set here.
QWidget *buildColoursPage(SettingsPageContext &c)
{
    SettingsParts &parts = c.parts;
    QWidget *page = newPage("coloursPage");
    auto *layout = new QHBoxLayout(page);
    auto *colours = new QGroupBox(QStringLiteral("Colours"));
    auto *columns = new QHBoxLayout(colours);
    // Columns in the parts table's order: backgrounds, the DX alert line, incoming lines, and
    // the calls by the operator's log.
    const auto rows = SettingsEditor::colours();
    // NeedNew must be the first of the need marks in the table, because the last column starts at
    // its row and runs to the end.
    const auto needs = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.key == ColourSetting::NeedNew; });
    // Each entry is a column's first row and the next entry its end: the first column takes rows 0
    // to 7, the second 8 to 14, the third 15 up to NeedNew. Inserting a row early in the editor's
    // table shifts later ones into the wrong column unless 8 and 15 move too.
    const int firsts[] = {0, 8, 15, int(needs - rows.begin())};
    const char *titles[] = {"Backgrounds", "DX alert line", "Incoming lines", "Need marks"};
    for (int col = 0; col < 4; ++col) {
        auto *column = new QGroupBox(QString::fromLatin1(titles[col]));
        auto *stack = new QVBoxLayout(column);
        const int end = col < 3 ? firsts[col + 1] : int(rows.size());
        for (int i = firsts[col]; i < end; ++i) {
            const auto &row = rows[size_t(i)];
            auto *box = new ColourBox(QString::fromLatin1(row.objectName), QString::fromLatin1(row.caption));
            const ColourSetting name = row.key;
            if (name == ColourSetting::SearchFound)
                box->setToolTip(QStringLiteral("Colour of call font when found in search"));
            QObject::connect(box, &ColourBox::clicked, box, [&parts, &dialog = c.dialog, box, name] {
                // This row has a box like the others but leads to a message instead of the colour
                // picker, and its setting stays as it is.
                if (name == ColourSetting::DxSpotters) {
                    parts.settingsEditor.tellSpottersHaveNoColour();
                    return;
                }
                const QColor chosen = QColorDialog::getColor(toQColor(parts.settingsEditor.colour(name), QPalette()), &dialog);
                // A cancelled picker returns an invalid colour, which must not be stored.
                if (!chosen.isValid())
                    return;
                parts.settingsEditor.setColour(name, fromQColor(chosen));
                // Read back from the editor, so the box shows what the setting now holds and not
                // merely what was picked.
                box->showColour(parts.settingsEditor.colour(name));
            });
            c.showers << [&parts, box, name] { box->showColour(parts.settingsEditor.colour(name)); };
            // The timer colour gets a titled group of its own inside the column; its place in the
            // order stays the same.
            if (name == ColourSetting::Timer) {
                auto *timers = new QGroupBox(QStringLiteral("Events/timers"));
                (new QVBoxLayout(timers))->addWidget(box);
                stack->addWidget(timers);
            } else {
                stack->addWidget(box);
            }
        }
        stack->addStretch(1);
        columns->addWidget(column);
    }
    auto *left = new QVBoxLayout;
    left->addWidget(colours);
    auto *schemes = new QGroupBox(QStringLiteral("Colour scheme"));
    schemes->setToolTip(QStringLiteral("Sets every background and band colour at once"));
    auto *schemeRow = new QHBoxLayout(schemes);
    using Scheme = SettingsEditor::Scheme;
    // A local table, so the click handler below copies the scheme out of it and does not refer to
    // a row that is gone when the page is built.
    const std::tuple<const char *, const char *, Scheme, const char *> kSchemeButtons[] = {
        {"Built-in", "SchemeDefaults", Scheme::Defaults, "The desktop's window colour everywhere"},
        {"Light", "SchemeLight", Scheme::Light, "Pale colours on white"},
        {"Dark", "SchemeDark", Scheme::Dark, "Muted colours on near-black"},
    };
    for (const auto &[caption, name, scheme, hint] : kSchemeButtons) {
        auto *button = new QPushButton(QString::fromLatin1(caption));
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(hint));
        button->setAutoDefault(false);
        // A scheme changes many colours at once, so the whole list of showers runs again. The list
        // is captured by reference and is complete by the time of a click, including showers of
        // pages built after this one.
        QObject::connect(button, &QPushButton::clicked, button, [&parts, &showers = c.showers, scheme = scheme] {
            parts.settingsEditor.applyScheme(scheme);
            for (const auto &show : std::as_const(showers))
                show();
        });
        schemeRow->addWidget(button);
    }
    schemeRow->addStretch(1);
    left->addWidget(schemes);
    layout->addLayout(left);

    auto *ports = new QGroupBox(QStringLiteral("UDP ports (change with care, close and reopen program)"));
    ports->setToolTip(QStringLiteral("Change (at your own risk), close and reopen software to take into effect"));
    new QVBoxLayout(ports);
    // The long title doubles as the group key in kPlacements, so changing its wording means
    // changing it in both places.
    addSwitches(c, *ports, "UDP ports (change with care, close and reopen program)");
    // The name comes from the editor's switch table. If no check box has it, the page is built the
    // same with no bold caption.
    if (auto *send = ports->findChild<QCheckBox *>(QStringLiteral("sendEnabled"))) {
        QFont bold = send->font();
        bold.setBold(true);
        send->setFont(bold);
    }
    for (const auto &row : SettingsEditor::ports()) {
        ports->layout()->addWidget(new QLabel(QString::fromLatin1(row.group)));
        const SettingsEditor::PortSetting name = row.key;
        // No take is given, because the handler below must store the text and then recolour the
        // box in one go.
        auto *box = textBox(c, *ports->layout(), row.objectName, [&parts, name] { return parts.settingsEditor.port(name); }, {});
        // Judges the text in the box at the moment of the call, so it must run after the text has
        // been set or typed.
        const auto colour = [&parts, box] {
            applyViewColours(*box, SettingsEditor::portTooShort(box->text()) ? parts.settings.errorColour : clWindow, clWindowText);
        };
        QObject::connect(box, &QLineEdit::textEdited, box, [&parts, name, colour](const QString &t) {
            // The text is handed over whatever its length; the error colour only marks a short one
            // and does not hold it back.
            parts.settingsEditor.setPort(name, t);
            colour();
        });
        // Added after the text shower from textBox(), so the colour is judged on the text just put
        // in.
        c.showers << colour;
    }
    layout->addWidget(ports);
    return page;
}

// Makes one group with a text box for each row of the sound table, two groups to a line. A mouse
// press on a box leads through the dialog's event filter to the choice of a file; typed text goes
// straight to setSoundFile().
QWidget *buildSoundsPage(SettingsPageContext &c)
{
    SettingsParts &parts = c.parts;
    QWidget *page = newPage("soundsPage");
    auto *outer = new QVBoxLayout(page);
    auto *files = new QGroupBox(QStringLiteral("Sound files"));
    auto *grid = new QGridLayout(files);
    int n = 0;
    for (const auto &row : SettingsEditor::sounds()) {
        auto *box = new QGroupBox(QString::fromLatin1(row.group));
        // The text box has the plain object name, so the group needs another. The dialog's
        // showValues() appends the same "Group" to find the title it must change.
        box->setObjectName(QString::fromLatin1(row.objectName) + QStringLiteral("Group"));
        auto *layout = new QVBoxLayout(box);
        const Sound sound = row.sound;
        auto *edit = textBox(c, *layout, row.objectName, [&parts, sound] { return parts.settings.soundFile(sound); },
                             [&parts, sound](const QString &t) { parts.settingsEditor.setSoundFile(sound, t); });
        edit->installEventFilter(&c.dialog);
        edit->setProperty("soundRow", n);
        grid->addWidget(box, n / 2, n % 2);
        ++n;
    }
    outer->addWidget(files);
    outer->addStretch(1);
    return page;
}

} // namespace kyv
