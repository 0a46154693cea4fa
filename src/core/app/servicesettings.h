#pragma once

#include <QString>

namespace kyv {

class LogFile;
struct Settings;
class SpeechAlerts;
class SpotRelay;
class WsjtxLink;

// The settings of what runs beside the session and follows them at once: the operator's log,
// the WSJT-X link, the relay and the spoken alerts.
class ServiceSettings
{
public:
    struct Parts
    {
        Settings &settings;
        LogFile &log;
        WsjtxLink &wsjtx;
        SpotRelay &relay;
        SpeechAlerts &speech;
    };
    explicit ServiceSettings(Parts parts);

    // The operator's ADIF log and whether it is read again when it changes; read at once.
    void setLog(const QString &path, bool watch);
    // The WSJT-X link: on or off, the multicast group, which decodes are spots, the highlights.
    // It listens again at once.
    void setWsjtx(bool enabled, const QString &group, int spots, bool highlight);
    // The local node and the UDP spots: on or off, the port, who may connect and how many, the
    // page that feeds them, where the datagrams go. Both follow at once.
    struct Relay
    {
        bool enabled = false;
        int port = 7310;
        bool allAddresses = false;
        int clients = 8;
        int page = 1;
        QString udpSpots;
    };
    void setRelay(const Relay &relay);
    // Spoken alerts on or off, what is said (the names of SpeechAlerts::topics, a comma list),
    // how fast; and a test said at once.
    void setSpeech(bool enabled, const QString &what, int rate);
    void sayTest();

    // Each follows the settings again, after they changed together (a settings file loaded).
    void apply();

private:
    Parts m_parts;
};

} // namespace kyv
