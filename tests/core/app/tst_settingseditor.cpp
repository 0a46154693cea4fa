/*
 * Tests the settings editor by making edits through it and reading the result back from wherever
 * it lands: settings, criteria, bands, tabs, controls, the saved file, the prompts or the messages
 * sent. A test that needs a core builds its own link fixture and takes the editor from it, so no
 * state passes from one test to the next. Tests with many cases get their rows from the _data slot
 * of the same name, which Qt Test runs first. Where an edit must leave things alone, copies of the
 * settings and criteria are taken beforehand and compared afterwards.
 */
#include "../link/linkfixture.h"

#include <QFile>
#include <QMetaEnum>
#include <QSignalSpy>

using namespace kyv;
using Effect = SettingsEditor::Effect;

namespace {
// "section/key" -> value of a settings file's text.
QHash<QString, QString> iniValues(const QString &text)
{
    // Builds one flat table, so that two saved files can be compared key by key. The lines
    // "[Sounds]" and "Active=1" become "Sounds/Active" with the value "1". A key that occurs twice
    // in a section keeps its last value.
    QHash<QString, QString> out;
    QString section;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        // The header test comes before the search for "=", so a section name that contains one is
        // still a header. Lines with no "=", or with nothing before it, are skipped.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            out.insert(section + u'/' + line.left(eq), line.mid(eq + 1));
    }
    return out;
}
} // namespace

namespace {
using SwitchSetting = SettingsEditor::SwitchSetting;
using ColourSetting = SettingsEditor::ColourSetting;

// The switch whose dialog box has this name.
SwitchSetting switchNamed(const QByteArray &objectName)
{
    // The list is held in a local variable so that begin and end belong to the same object.
    const auto rows = SettingsEditor::switches();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return objectName == r.objectName; });
    // A wrong name is a mistake in a test table, so the run stops here. QVERIFY is no help in this
    // function, because it returns without a value.
    if (row == rows.end())
        qFatal("no switch named %s", objectName.constData());
    return row->key;
}
} // namespace

// Qt Test calls the private slots as tests, and a slot whose name ends in _data fills the table
// for the test before the suffix. QFETCH finds a column by its name and exact type, so the two
// slots of a pair have to agree on both.
class TestSettingsEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Whatever the dialog shows, showing it changes nothing.
    void showingChangesNoSetting()
    {
        // Reads the caption, the shown captions, the band items and the switch states, then
        // compares settings and criteria with copies taken before the first read.
        test::LinkFixture f;
        const Settings settings = f.core.settings();
        const Criteria criteria = f.core.criteria();
        SettingsEditor &e = f.core.settingsEditor();
        QCOMPARE(e.caption(), QStringLiteral("CALLSIGN's KYV Cluster Settings v  6.3.3"));
        const QHash<QString, QString> captions = e.shownCaptions();
        QCOMPARE(captions.value("lookForSound"), QStringLiteral("CQ spotted"));
        QCOMPARE(captions.value("lookForSoundFile"), QStringLiteral("CQ spotted"));
        QCOMPARE(captions.value("toAndFromMe"), QStringLiteral("To and from CALLSIGN"));
        QCOMPARE(captions.value("alertCallColour"), QStringLiteral("N0CALL"));
        // The last of the 14 items follows the current band: "40" is shown as "40M". The band is
        // an edit made by the test itself, so it is cleared again before the criteria are compared
        // with their copy.
        f.core.criteria().currentBand = QStringLiteral("40");
        const QStringList items = e.autoQsyItems();
        QCOMPARE(items.size(), 14);
        QCOMPARE(items[0], QStringLiteral("All"));
        QCOMPARE(items[13], QStringLiteral("40M"));
        // Only the reading matters here. The returned states are ignored, and the comparisons
        // below show whether asking for them changed anything.
        for (const auto &row : SettingsEditor::switches())
            e.switchState(row.key);
        f.core.criteria().currentBand.clear();
        QVERIFY(f.core.settings() == settings);
        QVERIFY(f.core.criteria() == criteria);
    }

    // Each switch changes its own setting and nothing else: the settings file differs from
    // before in that one key ("" for the switches that last for the run only).
    void eachSwitchChangesItsOwnSetting_data()
    {
        // The name is the one switchNamed looks up, and the key is written as iniValues builds it,
        // section and key joined by a slash.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("key");
        const std::pair<const char *, const char *> rows[] = {
            {"soundsEnabled", "Sounds/Active"},
            {"alertCallSound", "Sounds/Alert call seen"},
            {"digitalModeSound", "Sounds/Digital mode seen"},
            {"watchedBand1Sound", "Sounds/Filtered-1 seen"},
            {"watchedBand2Sound", "Sounds/Filtered-2 seen"},
            {"dxPrefixSound", "Sounds/DX px seen"},
            {"lookForSound", "Sounds/Look for text seen"},
            {"spotterPrefixSound", "Sounds/Spotter PX call seen"},
            {"combinationSound", "Sounds/combo seen"},
            {"frequencySound", "Sounds/frequency seen"},
            {"disconnectOverride", "DXCluster/Disc override"},
            {"autoConnect", "DXCluster/Auto Connect"},
            {"sidePanelVisible", "Calls spotted/Visible"},
            {"sidePanelRight", "Calls spotted/Right"},
            {"allowLinkToDx", ""},
            {"autoLogCheck", "DXCluster/Auto log check"},
            {"ignoreCall", "DXCluster/Ignore spot"},
            {"debug", "Station/Debug"},
            {"digitalMode", ""},
            {"spotCounters", "DXCluster/Count spots"},
            {"modeSubmode", ""},
            {"toAndFromMe", ""},
            {"historyOnTabChange", ""},
            {"autoQsyToAlert", ""},
            {"autosaveAll", "Pages/Autosave all"},
            {"timeoutOverride", "DX Cluster/timeout overide"},
            {"lookForCase", "DX Alert line/Look for text case"},
            {"maritimeMobile", ""},
            {"sendEnabled", "UDP/Send enabled"},
            {"mergeRepeats", "Spots/Merge repeats"},
            {"backfill", "Spots/Backfill"},
        };
        // Ties the table to the editor's own list: a switch added there without a row here fails
        // at this line instead of going untested.
        QCOMPARE(qsizetype(std::size(rows)), qsizetype(SettingsEditor::switches().size()));
        for (const auto &[name, key] : rows)
            QTest::newRow(name) << QByteArray(name) << QString::fromLatin1(key);
    }
    void eachSwitchChangesItsOwnSetting()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, key);
        test::LinkFixture f;
        // Starts the send switch from off whatever the fixture set, so the flip in its own row
        // turns it on.
        f.core.settings().sendEnabled = false;
        SettingsEditor &e = f.core.settingsEditor();
        // Saves, then reads the file from disk, so the comparison covers what was really written.
        // A failed check in here leaves only the lambda; the test is marked as failed but its body
        // runs on.
        const auto written = [&](QHash<QString, QString> &values) {
            QVERIFY(f.core.saveSettings());
            QFile file(f.core.settingsFilePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            values = iniValues(QString::fromLatin1(file.readAll()));
        };
        QHash<QString, QString> before, after;
        written(before);
        const Settings settings = f.core.settings();
        const Criteria criteria = f.core.criteria();
        // This flag lives with the bands, outside both the settings and the criteria, so their
        // copies do not cover it and it needs its own.
        const bool digital = f.core.bands().digitalModeOn;
        const SwitchSetting which = switchNamed(name);
        const bool was = e.switchState(which);
        // Flips the switch from whatever state it had, so the test does not depend on the
        // defaults.
        e.setSwitch(which, !was);
        QCOMPARE(e.switchState(which), !was);
        written(after);
        QStringList changed;
        // Walks the keys of the later file. A key that is new there counts as changed unless its
        // value is empty, because a missing key reads as a null text and that equals an empty one.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) != it.value())
                changed << it.key();
        }
        // A hash has no fixed order, but at most one key is expected here, so the list needs no
        // sorting.
        QCOMPARE(changed, key.isEmpty() ? QStringList() : QStringList{key});
        // Flipping back must restore everything, including the switches that have no key in the
        // file and so cannot show a difference above.
        e.setSwitch(which, was);
        QVERIFY(f.core.settings() == settings);
        QVERIFY(f.core.criteria() == criteria);
        QCOMPARE(f.core.bands().digitalModeOn, digital);
    }

    // Some switches reach further: the link program hears about "Allow Link>DX", the digital
    // page takes its name, the debug columns follow.
    void switchesWithEffects_data()
    {
        // The column "seen" picks the place where the effect is looked up in the test body, and
        // "expected" is what stands there as text.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("seen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Allow Link>DX on") << QByteArray("allowLinkToDx") << true << QByteArray("link") << "KYVLink,2,X,OK";
        QTest::newRow("Allow Link>DX off") << QByteArray("allowLinkToDx") << false << QByteArray("link") << "KYVLink,2,X,NO";
        QTest::newRow("digital mode off") << QByteArray("digitalMode") << false << QByteArray("digital page")
                                          << "Digital mode";
        QTest::newRow("digital mode on") << QByteArray("digitalMode") << true << QByteArray("digital page") << "FT8";
        QTest::newRow("debug") << QByteArray("debug") << true << QByteArray("effects") << "Debug";
        QTest::newRow("sounds") << QByteArray("soundsEnabled") << true << QByteArray("sound flag") << "1";
    }
    void switchesWithEffects()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, on);
        QFETCH(QByteArray, seen);
        QFETCH(QString, expected);
        test::LinkFixture f;
        SettingsEditor &e = f.core.settingsEditor();
        // The spy has to exist before the switch is set, since it records only signals sent after
        // its construction.
        QSignalSpy changed(&e, &SettingsEditor::changed);
        e.setSwitch(switchNamed(name), on);
        QString actual;
        if (seen == "link") {
            // With nothing sent, value(0) gives an empty text, so the row fails in the comparison
            // below and not on an index out of range.
            actual = f.sent(1).value(0);
        } else if (seen == "digital page") {
            actual = f.core.tabs().tabCaptions[int(Page::DigitalMode)];
        } else if (seen == "effects") {
            // The effect names are joined without a separator, so the expected "Debug" also means
            // exactly one signal. A second one of the same kind would give "DebugDebug".
            for (const QVariantList &signal : changed)
                actual += QString::fromLatin1(QMetaEnum::fromType<Effect>().valueToKey(int(signal.at(0).value<Effect>())));
        } else if (seen == "sound flag") {
            actual = QString::number(f.core.settings().soundsOn);
        }
        QCOMPARE(actual, expected);
        // Checked for each row: none of these switches may move the side panel as a by-product.
        QVERIFY(f.core.settings().sidePanelRight);
    }

    void textsAndNumbers_data()
    {
        // The column "edit" selects the setter in the test body. Results are compared as text, so
        // numbers and ticks are converted first.
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("callsign in capitals") << QByteArray("Mycall") << "N0CALL-7";
        QTest::newRow("the root call names the My Call page") << QByteArray("Mycall page") << "N0CALL";
        QTest::newRow("no negative band width") << QByteArray("Freqbandwidth") << "0";
        QTest::newRow("connect text of 20 at most") << QByteArray("ConnectText") << "20";
        QTest::newRow("a short port is kept") << QByteArray("Port") << "223";
        QTest::newRow("comment watch ticks the alert") << QByteArray("Checkcommentstext") << "1";
        QTest::newRow("no comment watch unticks it") << QByteArray("Checkcommentstext empty") << "0";
    }
    void textsAndNumbers()
    {
        QFETCH(QByteArray, edit);
        QFETCH(QString, expected);
        test::LinkFixture f;
        SettingsEditor &e = f.core.settingsEditor();
        // This is a reference and not a copy, so the reads further down see the values after the
        // edit.
        const Settings &st = f.core.settings();
        QString actual;
        // Both rows make the same edit and look at different results. "n0call-7" is stored as
        // "N0CALL-7", while the page caption drops the suffix and reads "N0CALL".
        if (edit.startsWith("Mycall")) {
            e.setMycall(QStringLiteral("n0call-7"));
            actual = edit == "Mycall" ? st.myCall : f.core.tabs().tabCaptions[int(Page::Spottedme)];
        } else if (edit == "Freqbandwidth") {
            e.setFreqbandwidth(-3);
            actual = QString::number(f.core.criteria().frequencyWidth);
        } else if (edit == "ConnectText") {
            e.setConnectText(QString(30, u'x'));
            actual = QString::number(st.connectedText.size());
        } else if (edit == "Port") {
            // The three-digit port is stored as typed. The length check is a separate function
            // that the editor's caller can ask, tested in shortPortsShowTheError.
            e.setPort(SettingsEditor::PortSetting::Wsjt, QStringLiteral("223"));
            actual = st.wsjtPort;
        } else if (edit.startsWith("Checkcommentstext")) {
            // The empty row first sets a text and then clears it, so its "0" comes from unticking
            // and not from a box that was never ticked.
            e.setCheckcommentstext(QStringLiteral("POTA"));
            if (edit.endsWith("empty"))
                e.setCheckcommentstext(QString());
            actual = QString::number(f.core.controls().wwffAlert);
        }
        QCOMPARE(actual, expected);
    }

    void shortPortsShowTheError()
    {
        // The limit lies between these two: three characters are too short, four are enough.
        QVERIFY(SettingsEditor::portTooShort(QStringLiteral("223")));
        QVERIFY(!SettingsEditor::portTooShort(QStringLiteral("2237")));
    }

    // A sound box's chooser starts with its title on the slot's file; Cancel keeps the slot.
    void soundAndHostFilesAreChosen()
    {
        test::LinkFixture f;
        SettingsEditor &e = f.core.settingsEditor();
        // The reference points into the list of sounds, and begin and end come from two calls, so
        // sounds() has to give the same lasting list each time. The row for the event sound has to
        // exist, as the result is used without a check.
        const auto &alarm = *std::find_if(SettingsEditor::sounds().begin(), SettingsEditor::sounds().end(),
                                          [](const auto &r) { return r.sound == Sound::Event; });
        // Slot 11 holds the file of the event alarm. The first call is made before the test names
        // a file, and the slot must come out unchanged; the prompt still records the question that
        // was asked.
        const QString before = f.core.settings().soundFiles[11];
        e.chooseSoundFile(alarm);
        QCOMPARE(f.core.settings().soundFiles[11], before);
        QCOMPARE(f.prompt.files.last().Question, QStringLiteral("Select event alarm sound file ?"));
        f.prompt.chosenFile = f.dir.filePath(QStringLiteral("bell.mp3"));
        e.chooseSoundFile(alarm);
        QCOMPARE(f.core.settings().soundFiles[11], f.prompt.chosenFile);
        f.prompt.chosenFile = f.dir.filePath(QStringLiteral("nodes.ini"));
        e.chooseHostsFile();
        QCOMPARE(f.prompt.files.last().Question, QStringLiteral("Select host file ?"));
        QCOMPARE(f.core.settings().hostsFile, f.prompt.chosenFile);
    }

    void microwaveLimits_data()
    {
        // "taken" is the return value and "low" the limit afterwards. Blank text counts as
        // accepted although it changes nothing, while "abc" is refused; both leave the limit at
        // 144000.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("low");
        QTest::newRow("number") << "430000" << true << 430000.0;
        QTest::newRow("blank keeps") << "  " << true << 144000.0;
        QTest::newRow("no number keeps") << "abc" << false << 144000.0;
    }
    void microwaveLimits()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(double, low);
        test::LinkFixture f;
        // Passing false addresses the lower of the two limits, which is the one read back on the
        // next line.
        QCOMPARE(f.core.settingsEditor().setMicrowave(false, text), taken);
        QCOMPARE(f.core.bands().microwaveLowKhz, low);
    }

    void coloursAndRandomize()
    {
        test::LinkFixture f;
        SettingsEditor &e = f.core.settingsEditor();
        QSignalSpy changed(&e, &SettingsEditor::changed);
        e.setColour(ColourSetting::Incoming, clYellow);
        QCOMPARE(f.core.settings().incomingColour, clYellow);
        // takeLast removes the signal it returns, so the check after the next edit looks at that
        // edit's own signal.
        QCOMPARE(changed.takeLast().at(0).value<Effect>(), Effect::Colours);
        e.setColour(ColourSetting::SearchFound, clRed);
        QCOMPARE(f.core.settings().searchFoundColour, clRed);
        QCOMPARE(changed.takeLast().at(0).value<Effect>(), Effect::None);
        // The editor does not take a colour for the spotters: after this call the setting still
        // holds clWindow and not clRed.
        e.setColour(ColourSetting::DxSpotters, clRed);
        QCOMPARE(f.core.settings().callsSpottedColour, clWindow);
        e.tellSpottersHaveNoColour();
        QCOMPARE(f.prompt.errors.last().prompt, QStringLiteral("Function not ready"));

        // The prompt now answers no, so randomizing must leave the band colours as they were.
        f.prompt.answer = false;
        e.randomizeBandColours(QPalette());
        QCOMPARE(f.core.settings().bandFontColours[1], clWindow);
    }

    // Random band colours always stand out from the grid they colour, whatever its background.
    void randomBandColoursStandOut_data()
    {
        // clWindow has no fixed colour and is resolved through the palette, hence its two rows
        // with a light and a dark desktop. The fixed colours hold red in the lowest byte: 0x80FFFF
        // is full red, full green and half blue, a light yellow.
        QTest::addColumn<Colour>("background");
        QTest::addColumn<QColor>("window"); // the desktop's window colour
        QTest::newRow("desktop white") << clWindow << QColor(Qt::white);
        QTest::newRow("desktop dark") << clWindow << QColor(25, 25, 25);
        QTest::newRow("mid grey") << Colour(0x808080) << QColor(Qt::white);
        QTest::newRow("light yellow") << Colour(0x80FFFF) << QColor(Qt::white);
    }

    void randomBandColoursStandOut()
    {
        QFETCH(Colour, background);
        QFETCH(QColor, window);
        test::LinkFixture f;
        f.core.settings().incomingColour = background;
        QPalette palette;
        palette.setColor(QPalette::Base, window);
        f.prompt.answer = true;
        for (int run = 0; run < 5; ++run) {
            // Moves the clock on by 1000 to 1004 ms, so no two of the five draws happen at the
            // same time.
            f.clock.now = f.clock.now.addMSecs(1000 + run);
            f.core.settingsEditor().randomizeBandColours(palette);
            const QColor grid = toQColor(background, palette);
            for (size_t slot = 1; slot < 18; ++slot) {
                const Colour colour = f.core.settings().bandFontColours[slot];
                // The bound is 0xFFFFF7, which keeps each drawn colour a plain value of three
                // bytes. The ratio of 4.5 below is the usual minimum of WCAG for normal text, and
                // a failure prints the colour in hex.
                QVERIFY(colour <= 16777207);
                QVERIFY2(contrastRatio(toQColor(colour, palette), grid) >= 4.5, qPrintable(QString::number(colour, 16)));
            }
            QVERIFY(f.core.settings().bandFontColours[1] != f.core.settings().bandFontColours[2]);
        }
    }

    // The light scheme reads with black text, the dark one with white; the built-in one brings
    // back the desktop's colours exactly.
    void colourSchemes()
    {
        test::LinkFixture f;
        SettingsEditor &e = f.core.settingsEditor();
        QSignalSpy changed(&e, &SettingsEditor::changed);
        const Settings before = f.core.settings();
        // The last check expects the built-in scheme to bring back this copy, which can only hold
        // if the fixture starts with the built-in colours. These two lines make sure of that
        // first.
        QCOMPARE(before.bandFontColours, Settings().bandFontColours);
        QCOMPARE(before.dxCallColour, Settings().dxCallColour);
        const std::pair<SettingsEditor::Scheme, QColor> readable[] = {{SettingsEditor::Scheme::Light, Qt::black},
                                                                      {SettingsEditor::Scheme::Dark, Qt::white}};
        // Dark is applied on top of light with no reset between them, so a colour that the dark
        // scheme forgot to set would still be light and fail against white text.
        for (const auto &[scheme, text] : readable) {
            e.applyScheme(scheme);
            QCOMPARE(changed.takeLast().at(0).value<Effect>(), Effect::Colours);
            const Settings &s = f.core.settings();
            const Colour backgrounds[] = {s.incomingColour, s.outgoingColour, s.dxDeColour, s.dxCallColour, s.alertCallBoxColour,
                                          s.lookForColour, s.commentsColour, s.timeColour, s.gridColour, s.callsSpottedColour};
            for (const Colour colour : backgrounds) {
                // A scheme has to set fixed colours. clWindow would follow the desktop and could
                // clash with the scheme's text.
                QVERIFY(colour != clWindow);
                QVERIFY2(contrastRatio(toQColor(colour, QPalette()), text) >= 7, qPrintable(QString::number(colour, 16)));
            }
            for (size_t slot = 1; slot < 18; ++slot)
                QVERIFY(contrastRatio(toQColor(s.bandFontColours[slot], QPalette()), text) >= 4.5);
            QVERIFY(s.bandFontColours[6] != s.bandFontColours[4]);
        }
        // The dark scheme is still in force after the loop, so black hardly shows on the incoming
        // background. This proves that the step back to the defaults has something to undo.
        QVERIFY(contrastRatio(toQColor(f.core.settings().incomingColour, QPalette()), Qt::black) < 2);
        e.applyScheme(SettingsEditor::Scheme::Defaults);
        QVERIFY(f.core.settings() == before);
    }

    // The band grid shows the table; a band parameters file replaces what it names and renames
    // the digital page.
    void bandGridAndBandFlags()
    {
        test::LinkFixture f;
        SettingsEditor &e = f.core.settingsEditor();
        QList<QStringList> rows = e.bandGridRows();
        // One header row and 14 bands. Frequencies are shown in MHz with three decimals.
        QCOMPARE(rows.size(), 15);
        QCOMPARE(rows[0], (QStringList{"Band", "Limit", "Lower", "Upper"}));
        QCOMPARE(rows[1], (QStringList{"2", "144.200", "144.174", "144.176"}));
        e.chooseBandFlagsFile();
        const QString file = f.dir.filePath(QStringLiteral("JT65.ini"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Names only the 20 m band, as band, limit, lower and upper edge. The other bands must
        // keep their values, which the check of row 8 samples below.
        ini.write("[DX Alert]\r\nDefault Digital mode=JT65\r\n20m Band Information=20,14.15,14.074,14.075\r\n");
        // Closing writes the buffered text to disk; the editor opens the file by its path and
        // would otherwise find it incomplete.
        ini.close();
        f.prompt.chosenFile = file;
        // The spot must arrive before the file is loaded. 14076.0 kHz lies above the new upper
        // edge of 14.075 MHz, so loading the file takes exactly this one row off the digital page.
        f.core.intake().takeBytes(
            "DX de G0TST:     14076.0  K1ABC        JT65                           1038Z\r\n");
        // The spot leaves the digital page once the sub-band no longer holds it.
        const int digitalRows = f.core.grids().digitalModeGrid.rowCount();
        e.chooseBandFlagsFile();
        QCOMPARE(f.prompt.files.last().Question, QStringLiteral("Band parameters file ?"));
        QCOMPARE(e.bandFileLoaded, file);
        rows = e.bandGridRows();
        QCOMPARE(rows[9], (QStringList{"20", "14.150", "14.074", "14.075"}));
        QCOMPARE(rows[8][3], QStringLiteral("18.102"));
        QCOMPARE(f.core.tabs().tabCaptions[int(Page::DigitalMode)], QStringLiteral("JT65"));
        QCOMPARE(f.core.grids().digitalModeGrid.rowCount(), digitalRows - 1);
        e.setCurrentBand(QStringLiteral("40"));
        QCOMPARE(e.autoQsyItems()[13], QStringLiteral("40M"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestSettingsEditor)
#include "tst_settingseditor.moc"
