#pragma once

#include <QtGlobal>

namespace kyv {

// The codes of the sound table: each names one entry of the settings' sound files, in the
// table's order.
enum class Sound : quint8 {
    Connected,
    Disconnected, // the alarm of a reconnect the watchdog forced
    Busy,
    Qtc,
    Digipeat,
    Combination,
    Page,
    Dx,
    Dupe,
    FileSent,
    LanLink,
    Event, // a timer ran out, or an over-long block arrived
    AlertCall,
    DxQsl,
    Worked,
    DxPrefix,
    BbsZappComplete,
    BbsZapp,
    ReplyCq,
    Cq,
    OwnCall,
    QslTnx,
    Qsl5930,
    CqContest,
    Aprs,
    SystemDing,
    LookFor,
    DigitalMode,
    SpotterPrefix,
    // The band sounds, copied into the watched bands' sounds when a band is chosen.
    Band70cm,
    Band2m,
    Band4m,
    Band6m,
    Band10m,
    Band12m,
    Band15m,
    Band17m,
    Band20m,
    Band30m,
    Band40m,
    Band60m,
    Band80m,
    Band160m,
    WatchedBand1,
    WatchedBand2,
    Frequency,
    Band8m,
};
constexpr int soundCount = int(Sound::Band8m) + 1;

} // namespace kyv
