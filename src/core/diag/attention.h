#pragma once

#include "base/colour.h"

#include <QObject>
#include <QString>

namespace kyv {

// Every question the program puts to the operator; the part that asked knows its answer by it.
enum class Question {
    ClearAll,
    FindText,
    RunWithoutListener,
    SetUpNow,
    Close,
    RandomBandColours,
    ResetSettings,
    OwnCall,
    OwnGrid,
    AlertFrequency,
    AlertCall,
    PageFile,
    Overwrite,
    SoundFile,
    HostFile,
    BandParametersFile,
    LogFile,
    PlaybackFile,
};

// How the operator answers.
enum class AnswerForm {
    Confirm, // the two buttons, OK and Cancel unless named
    Text,    // a line to type, offered filled in
    OpenFile,
    SaveFile,
};

struct Ask
{
    // Confirm, with OK and Cancel.
    static Ask confirm(Question question, const QString &caption, const QString &text, Colour colour)
    {
        return {question, AnswerForm::Confirm, caption, text, {}, {}, {}, {}, colour};
    }
    // Confirm, with two named choices; yes is the first.
    static Ask choice(Question question, const QString &caption, const QString &text, const QString &yes,
                      const QString &no, Colour colour)
    {
        return {question, AnswerForm::Confirm, caption, text, yes, no, {}, {}, colour};
    }
    static Ask typed(Question question, const QString &caption, const QString &offered, Colour colour)
    {
        return {question, AnswerForm::Text, caption, offered, {}, {}, {}, {}, colour};
    }
    static Ask openFile(Question question, const QString &caption, const QString &start, const QString &filters,
                        const QString &selectedFilter)
    {
        return {question, AnswerForm::OpenFile, caption, start, {}, {}, filters, selectedFilter, 0};
    }
    static Ask saveFile(Question question, const QString &proposed, const QString &filters)
    {
        return {question, AnswerForm::SaveFile, {}, proposed, {}, {}, filters, {}, 0};
    }

    Question question;
    AnswerForm form = AnswerForm::Confirm;
    QString caption;
    // Confirm: the message. Text: the answer offered. A file: where the dialog starts.
    QString text;
    QString yes; // the buttons' captions; empty for "OK" and "Cancel"
    QString no;
    QString filters; // a file's: "ADIF logs (*.adi);;All files (*)"
    QString selectedFilter;
    Colour colour = 0;
};

struct Answer
{
    Question question;
    bool yes = false;
    QString text; // the typed line or the file chosen
};

struct Message
{
    QString caption;
    QString text;
    Colour colour = 0;
};

// What needs the operator: errors to be seen, and questions whose answers come back later, from
// the event loop, so nothing in the program waits for a human. While received text or a
// datagram is handled nobody is there to click: an error is then a notice, and a question is
// answered no at once. So is a question while another waits, and every one once the program
// is ending.
class Attention : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Marks the handling of received input for as long as it lives.
    class Receiving
    {
    public:
        explicit Receiving(Attention &a)
            : m_a(a)
        {
            ++m_a.m_receiving;
        }
        ~Receiving() { --m_a.m_receiving; }
        Receiving(const Receiving &) = delete;
        Receiving &operator=(const Receiving &) = delete;

    private:
        Attention &m_a;
    };

    bool isReceiving() const { return m_receiving > 0; }
    bool isAsking() const { return m_open; }

    // An error of what the operator did, to be acknowledged; a notice while input is handled.
    void error(const QString &caption, const QString &text, Colour colour);
    // An error that waits for no one.
    void notice(const QString &caption, const QString &text, Colour colour);
    void ask(const Ask &ask);
    // The operator's answer to the question asked last; nothing when none is open.
    void answer(bool yes, const QString &text = QString());
    // The program is ending: the open question is answered no and no other is asked.
    void abandon();

Q_SIGNALS:
    void errorRaised(const Message &message);
    void noticeRaised(const Message &message);
    void asked(const Ask &ask);
    void answered(const Answer &answer);

private:
    void refuse(const Ask &ask);

    int m_receiving = 0;
    bool m_open = false;
    bool m_abandoned = false;
    Question m_question = Question::ClearAll;
};

} // namespace kyv
