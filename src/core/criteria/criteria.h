#pragma once

#include "alertcalllist.h"

#include <QString>
#include <QStringList>

namespace kyv {

// The tick boxes of the combination panel, in the order the combination holds them.
enum class ComboTick : quint8 {
    DigitalMode,
    AlertCall,
    WatchedBand1,
    WatchedBand2,
    LookFor,
    DxPrefix,
    SpotterCall,
    SpotterPrefix,
};
constexpr int comboTickCount = int(ComboTick::SpotterPrefix) + 1;

// The combination panel: the criteria that take part in the combination search.
struct Combination
{
    bool digitalMode = false;   // "Digital mode"
    bool alertCall = false;     // "Alert call"
    bool filtered1 = false;     // "Filtered-1"
    bool filtered2 = false;     // "Filtered-2"
    bool lookFor = false;       // "Look for"
    bool dxPrefix = false;      // "DX px", also "Auto alert" of the beacons
    bool spotterCall = false;   // "Spotter call"
    bool spotterPrefix = false; // "Spotter px"
    bool needed = false;        // "Needed": marked NEW, BAND, MODE or UNCNF by the operator's log

    bool &ticked(ComboTick tick) { return this->*kTicks[int(tick)]; }
    bool ticked(ComboTick tick) const { return this->*kTicks[int(tick)]; }
    bool operator==(const Combination &) const = default;

private:
    // The box of each tick, in the ticks' order.
    static constexpr bool Combination::*kTicks[comboTickCount] = {
        &Combination::digitalMode, &Combination::alertCall, &Combination::filtered1,   &Combination::filtered2,
        &Combination::lookFor,     &Combination::dxPrefix,  &Combination::spotterCall, &Combination::spotterPrefix};
};

// The auto-QSY choices: which spots tune the radio. The settings keep the number.
enum class AutoTune : int {
    None = -1,
    EverySpot = 0,
    DigitalMode = 1,
    AlertCall = 2,
    WatchedBand1 = 3,
    WatchedBand2 = 4,
    LookFor = 5,
    DxPrefix = 6,
    SpotterPrefix = 7,
    SpotterCall = 8,
    Combination = 9,
    Frequency = 10,
    LowMode = 11,  // the spot's mode is the one below the bands' limits (CW)
    HighMode = 12, // the one above (SSB)
    CurrentBand = 13,
};

// Everything a spot is tested against: the texts and lists of the criterion boxes, the watched
// bands, the combination panel and the options that steer the tests.
struct Criteria
{
    // Box texts as typed; the criteria below are taken from them.
    QString ignoredSpotterText;
    QString frequencyText;
    // The lists of the other boxes with one, for as long as the program runs.
    QStringList lookForItems;           // sorted
    QStringList frequencyItems; // sorted
    QStringList ignoredSpotterItems;    // in the order of addition

    QString ignoredSpotter;
    bool ignoreSpotsWithoutCall = false;
    QString alertCall = QStringLiteral("N0CALL");
    AlertCallList alertCalls; // the items of the alert-call box
    bool maritimeMobileAlert = true;
    QString maritimeMobileText = QStringLiteral("/MM");
    QString watchedFrequency;
    int frequencyWidth = 5;
    QString spotterCall;
    QString myRootCall = QStringLiteral("CALLSIGN");
    bool toAndFromMe = true;
    QString dxPrefix;
    QString spotterPrefix;
    QString lookFor = QStringLiteral("CQ");
    bool lookForCase = true;
    QString commentWords;

    // The watched bands of pages 4 and 5: the selector items, their band keys and key texts,
    // and the pages' "Reset" and "Clear" boxes.
    int filtered1BandItem = 8;  // "17M"
    int filtered2BandItem = 10; // "30M"
    int watchedBand1Key = 0;
    int watchedBand2Key = 0;
    QString watchedBand1KeyText;
    QString watchedBand2KeyText;
    bool filtered1Reset = false; // Filtered-1 "Reset"
    bool filtered2Reset = false; // Filtered-2 "Reset"
    bool filtered1Clear = false; // Filtered-1 "Clear"
    bool filtered2Clear = false; // Filtered-2 "Clear"

    Combination combination;
    int autotuneoption = 0; // an AutoTune, as stored
    AutoTune autoTune() const { return AutoTune(autotuneoption); }
    QString currentBand;
    bool historyOnTabChange = true;
    bool showAppliedPage = false; // applying a criterion brings its page to the front

    // Back to the built-in defaults of the options; what the boxes, the band selectors and the
    // combination panel hold stays, as the controls themselves do.
    void resetOptions();

    bool operator==(const Criteria &) const = default;
};

} // namespace kyv
